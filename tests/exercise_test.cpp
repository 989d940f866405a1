// New exercises: each one answered by the section's own rules, the same seed
// the same exercises, and each level within its bounds.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "practice/exercise.h"
#include "practice/exercise_answer.h"

namespace numlark::practice {
namespace {

constexpr int kSeeds = 300;

std::string Named(const Exercise& exercise) {
  std::string text = std::to_string(static_cast<int>(exercise.question)) + ":";
  for (const std::string& part : exercise.texts) text += " " + part;
  return text + " op " + std::to_string(static_cast<int>(exercise.operation));
}

// Every exercise of every kind and level drawn from many seeds, several
// from each: what the property tests look at.
std::vector<Exercise> Drawn(Question question, Level level) {
  std::vector<Exercise> drawn;
  for (std::uint64_t seed = 0; seed < kSeeds; ++seed) {
    ExerciseGenerator generator(seed);
    for (int i = 0; i < 3; ++i) drawn.push_back(generator.Next(question, level));
  }
  return drawn;
}

TEST(NewExercises, EveryOneIsAnsweredByTheSectionsOwnRules) {
  for (const Level level : kLevels)
    for (const Question question : AllQuestions())
      for (const Exercise& exercise : Drawn(question, level))
        EXPECT_TRUE(AnswerOf(exercise).has_value()) << "level " << static_cast<int>(level) << ", " << Named(exercise);
}

TEST(NewExercises, TheSameSeedGivesTheSameExercisesAndAnotherSeedOthers) {
  const auto sequence = [](std::uint64_t seed) {
    ExerciseGenerator generator(seed);
    std::vector<Exercise> exercises;
    for (const Level level : kLevels)
      for (const Question question : AllQuestions()) exercises.push_back(generator.Next(question, level));
    return exercises;
  };
  EXPECT_EQ(sequence(7), sequence(7));
  EXPECT_NE(sequence(7), sequence(8));
}

// The draws are fixed by the engine's defined output, not by the standard
// library's distributions, so the page, built with another library, draws
// the same exercises from a seed as the window: this runs in both builds.
TEST(NewExercises, ASeedsExercisesAreTheSameOnEveryComputer) {
  ExerciseGenerator generator(42);
  std::vector<Exercise> drawn;
  for (const Level level : kLevels)
    for (const Question question : {Question::Arithmetic, Question::DecimalToFraction}) drawn.push_back(generator.Next(question, level));
  const std::vector<Exercise> expected{
      {Question::Arithmetic, {"0", "3", "5", "0", "1", "5"}, Operation::Plus},
      {Question::DecimalToFraction, {"0.5"}},
      {Question::Arithmetic, {"1", "1", "8", "0", "1", "2"}, Operation::Minus},
      {Question::DecimalToFraction, {"0.93"}},
      {Question::Arithmetic, {"-13", "11", "18", "12", "2", "9"}, Operation::Divide},
      {Question::DecimalToFraction, {"-4.322"}},
  };
  EXPECT_EQ(drawn, expected);
}

std::int64_t Number(const std::string& text) { return std::llabs(std::strtoll(text.c_str(), nullptr, 10)); }

bool HasMinus(const Exercise& exercise) {
  return std::any_of(exercise.texts.begin(), exercise.texts.end(), [](const std::string& text) { return text.starts_with('-'); });
}

// The largest number written in the exercise (a decimal number's digits
// read without its point).
std::int64_t Largest(const Exercise& exercise) {
  std::int64_t largest = 0;
  for (std::string text : exercise.texts) {
    std::erase(text, '.');
    largest = std::max(largest, Number(text));
  }
  return largest;
}

struct Bounds {
  const char* name;
  Question question;
  Level level;
  std::int64_t largest;       // no number written is larger
  bool negatives;             // some exercise has a negative number (else none has)
};

const Bounds kBounds[] = {
    {"MixedNumberLevel1", Question::MixedToImproper, Level::LikeDenominators, 10, false},
    {"MixedNumberLevel2", Question::MixedToImproper, Level::UnlikeDenominators, 12, false},
    {"MixedNumberLevel3", Question::MixedToImproper, Level::NegativesAndLarger, 20, true},
    {"LowestTermsLevel1", Question::LowestTerms, Level::LikeDenominators, 10, false},
    {"LowestTermsLevel2", Question::LowestTerms, Level::UnlikeDenominators, 24, false},
    {"LowestTermsLevel3", Question::LowestTerms, Level::NegativesAndLarger, 192, true},
    {"DecimalValueLevel1", Question::DecimalValue, Level::LikeDenominators, 10, false},
    {"DecimalValueLevel2", Question::DecimalValue, Level::UnlikeDenominators, 30, false},
    {"DecimalValueLevel3", Question::DecimalValue, Level::NegativesAndLarger, 375, true},
    {"DecimalNumberLevel1", Question::DecimalToFraction, Level::LikeDenominators, 9, false},       // tenths
    {"DecimalNumberLevel2", Question::DecimalToFraction, Level::UnlikeDenominators, 599, false},   // hundredths
    {"DecimalNumberLevel3", Question::DecimalToFraction, Level::NegativesAndLarger, 20999, true},  // thousandths
    {"FractionToMixedLevel1", Question::FractionToMixed, Level::LikeDenominators, 30, false},
    {"FractionToMixedLevel2", Question::FractionToMixed, Level::UnlikeDenominators, 72, false},
    {"FractionToMixedLevel3", Question::FractionToMixed, Level::NegativesAndLarger, 200, true},
    {"FactorsLevel1", Question::Factors, Level::LikeDenominators, 30, false},
    {"FactorsLevel3", Question::Factors, Level::NegativesAndLarger, 200, false},
    {"PrimeFactorsLevel1", Question::PrimeFactors, Level::LikeDenominators, 30, false},
    {"PrimeFactorsLevel3", Question::PrimeFactors, Level::NegativesAndLarger, 1000, false},
    {"MultipleLevel1", Question::LowestCommonMultiple, Level::LikeDenominators, 10, false},
    {"MultipleLevel2", Question::LowestCommonMultiple, Level::UnlikeDenominators, 12, false},
    {"FactorLevel1", Question::HighestCommonFactor, Level::LikeDenominators, 25, false},
    {"FactorLevel3", Question::HighestCommonFactor, Level::NegativesAndLarger, 180, false},
    {"ArithmeticLevel1", Question::Arithmetic, Level::LikeDenominators, 10, false},
    {"ArithmeticLevel2", Question::Arithmetic, Level::UnlikeDenominators, 12, false},
    {"ArithmeticLevel3", Question::Arithmetic, Level::NegativesAndLarger, 20, true},
};

class LevelBounds : public ::testing::TestWithParam<Bounds> {};

TEST_P(LevelBounds, NoNumberIsLargerAndNegativesComeOnlyAtTheLastLevel) {
  const Bounds& bounds = GetParam();
  bool negative = false;
  for (const Exercise& exercise : Drawn(bounds.question, bounds.level)) {
    EXPECT_LE(Largest(exercise), bounds.largest) << Named(exercise);
    negative = negative || HasMinus(exercise);
  }
  EXPECT_EQ(negative, bounds.negatives);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelBounds, ::testing::ValuesIn(kBounds), [](const auto& info) { return std::string(info.param.name); });

// The arithmetic row at the first level adds and subtracts over one
// denominator; later the denominators differ, and mixed numbers come.
TEST(NewExercises, TheArithmeticRowsDenominatorsAreLikeAtTheFirstLevelAndUnlikeAfter) {
  for (const Exercise& exercise : Drawn(Question::Arithmetic, Level::LikeDenominators)) {
    EXPECT_EQ(exercise.texts[2], exercise.texts[5]) << Named(exercise);
    EXPECT_TRUE(exercise.operation == Operation::Plus || exercise.operation == Operation::Minus) << Named(exercise);
  }
  bool mixed = false;
  for (const Exercise& exercise : Drawn(Question::Arithmetic, Level::UnlikeDenominators)) {
    EXPECT_NE(exercise.texts[2], exercise.texts[5]) << Named(exercise);
    mixed = mixed || exercise.texts[0] != "0";
  }
  EXPECT_TRUE(mixed);
}

// Below the last level no answer is negative: a difference has its larger
// number first.
TEST(NewExercises, NoAnswerIsNegativeBeforeTheLastLevel) {
  for (const Level level : {Level::LikeDenominators, Level::UnlikeDenominators})
    for (const Exercise& exercise : Drawn(Question::Arithmetic, level))
      EXPECT_FALSE(AnswerOf(exercise)->texts[0].starts_with('-')) << Named(exercise);
}

// A fraction to reduce can be reduced, and a mixed number's fraction is
// below 1: the exercise asks something.
TEST(NewExercises, EachExerciseHasSomethingToDo) {
  for (const Level level : kLevels) {
    for (const Exercise& exercise : Drawn(Question::LowestTerms, level))
      EXPECT_NE(AnswerOf(exercise)->texts[1], exercise.texts[1]) << Named(exercise);
    for (const Exercise& exercise : Drawn(Question::FractionToMixed, level)) {
      const std::vector<std::string> mixed = AnswerOf(exercise)->texts;
      EXPECT_NE(mixed[0], "0") << Named(exercise);
      EXPECT_NE(mixed[1], "0") << Named(exercise);
    }
  }
}

}  // namespace
}  // namespace numlark::practice
