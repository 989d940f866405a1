#pragma once

#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "practice/question.h"
#include "sections/arithmetic_row.h"

namespace numlark::practice {

// One exercise: the question's texts as a pupil would type them into its
// fields, in the order of those fields ("." as the decimal sign), and for
// the arithmetic row its operation.
//
//   MixedToImproper       whole part, numerator, denominator
//   LowestTerms           numerator, denominator
//   DecimalValue          numerator, denominator (in lowest terms)
//   DecimalToFraction     the decimal number
//   FractionToMixed       numerator, denominator
//   Factors, PrimeFactors the number
//   LowestCommonMultiple, HighestCommonFactor   the two numbers
//   Arithmetic            first whole part, numerator, denominator, then the second's
struct Exercise {
  Question question = Question::Arithmetic;
  std::vector<std::string> texts;
  Operation operation = Operation::Plus;
  bool operator==(const Exercise&) const = default;
};

// An exercise's text with the decimal sign given in place of its ".".
std::string WithDecimalSign(std::string text, std::string_view separator);

// A whole number, a fraction or a mixed number from its whole part,
// numerator and denominator, as a pupil writes it: "2", "3/4", "2 3/4".
std::string MixedNumberText(const std::string& whole, const std::string& numerator, const std::string& denominator);

// How hard a new exercise is.
//   1: like denominators up to 10, whole parts up to 5, no negative number;
//   2: unlike denominators up to 12, mixed numbers, still no negatives;
//   3: negative numbers, denominators up to 20 (fractions to be reduced up
//      to 96), whole parts up to 20, numbers to factorise up to 1000.
enum class Level { LikeDenominators = 1, UnlikeDenominators = 2, NegativesAndLarger = 3 };

inline constexpr Level kLevels[] = {Level::LikeDenominators, Level::UnlikeDenominators, Level::NegativesAndLarger};

// Every kind of question, in the order of the tick.
std::span<const Question> AllQuestions();

// New exercises, drawn from a seed: the same seed, asked for the same kinds
// and levels in the same order, gives the same exercises on every computer
// and in the page (the engine's output is fixed by the standard, and the
// draws do not use the library's distributions, which differ).
class ExerciseGenerator {
 public:
  explicit ExerciseGenerator(std::uint64_t seed) : engine_(seed) {}

  Exercise Next(Question question, Level level);

 private:
  // A whole number from low to high, both included.
  std::int64_t Draw(std::int64_t low, std::int64_t high);
  bool Chance() { return Draw(0, 1) == 1; }

  Exercise MixedToImproper(Level level);
  Exercise LowestTerms(Level level);
  Exercise DecimalValue(Level level);
  Exercise DecimalToFraction(Level level);
  Exercise FractionToMixed(Level level);
  Exercise Factors(Level level);
  Exercise PrimeFactors(Level level);
  Exercise LowestCommonMultiple(Level level);
  Exercise HighestCommonFactor(Level level);
  Exercise Arithmetic(Level level);
  // A numerator from 1 to high that shares no factor with the denominator.
  std::int64_t CoprimeNumerator(std::int64_t high, std::int64_t denominator);

  std::mt19937_64 engine_;
};

}  // namespace numlark::practice
