#pragma once

#include <optional>
#include <string>
#include <vector>

#include "practice/exercise.h"
#include "sections/working.h"

namespace numlark::practice {

// An exercise as the section's own rules answer it: the texts of the
// answer, in the order a pupil reads them, and its working when asked for.
//
//   MixedToImproper, LowestTerms, DecimalToFraction   numerator, denominator
//   DecimalValue                                      the decimal number
//   FractionToMixed                                   whole part, numerator, denominator
//   Factors, PrimeFactors, LowestCommonMultiple,
//   HighestCommonFactor                               the answer's line
//   Arithmetic                                        the reduced result's numerator, denominator
struct ExerciseAnswer {
  std::vector<std::string> texts;
  Working working;
  bool operator==(const ExerciseAnswer&) const = default;
};

// None when the section's rules would fail or wait on the exercise, or
// answer it in words (a division by 0): it is no exercise a pupil can do.
// The arithmetic row must end within a small budget of search steps, so
// that the pupil never waits for its answer.
std::optional<ExerciseAnswer> AnswerOf(const Exercise& exercise, bool withWorking = false);

}  // namespace numlark::practice
