// A teacher's set: every kind of exercise read from its short text, and each
// part that cannot be read named with its number and its text.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "practice/exercise.h"
#include "practice/teacher_set.h"

namespace numlark::practice {
namespace {

using enum Question;

}  // namespace

// Failures name the exercise or error, not its bytes.
void PrintTo(const SetError& error, std::ostream* out) {
  *out << "{error " << static_cast<int>(error.id) << ", exercise " << error.exercise << ", '" << error.quoted << "'}";
}
// Stands outside the unnamed namespace on purpose: gtest finds PrintTo by argument-dependent
// lookup in the namespace of Exercise itself, and that lookup does not see into an unnamed
// namespace nested there.
void PrintTo(const Exercise& exercise, std::ostream* out) { *out << "{" << SetText(exercise) << "}"; }

namespace {

// One readable set and the exercises expected from it, in the order of the text. The name becomes
// part of the test's name, so it must be unique in its table and hold just letters, digits or
// underscores.
struct GoodSet {
  const char* name;
  const char* text;
  std::vector<Exercise> exercises;
};

// An arithmetic exercise holds six texts, whole part, numerator and denominator for each operand,
// with the missing ones filled in: 1/2 is 0, 1, 2 and the whole number 2 is 2, 0, 1. The sign
// stays on the part where it was typed, so -2 1/3 gives -2, 1, 3 but -1/4 gives 0, -1, 4. A slash
// with spaces around it divides, and a decimal comma is stored as a point.
const GoodSet kGoodSets[] = {
    {"TheFourExamples", "1/2 + 1/3; 2 3/4 improper; 0.35 fraction; lcm 8 12",
     {{Arithmetic, {"0", "1", "2", "0", "1", "3"}, Operation::Plus},
      {MixedToImproper, {"2", "3", "4"}},
      {DecimalToFraction, {"0.35"}},
      {LowestCommonMultiple, {"8", "12"}}}},
    {"EveryKindOneALine", "6/8 lowest\n3/8 decimal\n11/4 mixed\nfactors 24\nprimes 60\nhcf 12 18\n",
     {{LowestTerms, {"6", "8"}},
      {DecimalValue, {"3", "8"}},
      {FractionToMixed, {"11", "4"}},
      {Factors, {"24"}},
      {PrimeFactors, {"60"}},
      {HighestCommonFactor, {"12", "18"}}}},
    {"OtherWordsCapitalsAndTheWordFirst", "SIMPLIFY 6/8; prime factors 60; gcd 4 6; Improper 1 1/2",
     {{LowestTerms, {"6", "8"}}, {PrimeFactors, {"60"}}, {HighestCommonFactor, {"4", "6"}}, {MixedToImproper, {"1", "1", "2"}}}},
    {"TheFourOperationsWithEverySign", "1/2+1/3; 3/4 - 1/2; 2/3 × 1/3; 2/3 x 1/3; 2/3*1/3; 1/2 ÷ 1/3; 1/2 : 1/3; 1/2 / 1/3; 3/4 − 1/2",
     {{Arithmetic, {"0", "1", "2", "0", "1", "3"}, Operation::Plus},
      {Arithmetic, {"0", "3", "4", "0", "1", "2"}, Operation::Minus},
      {Arithmetic, {"0", "2", "3", "0", "1", "3"}, Operation::Multiply},
      {Arithmetic, {"0", "2", "3", "0", "1", "3"}, Operation::Multiply},
      {Arithmetic, {"0", "2", "3", "0", "1", "3"}, Operation::Multiply},
      {Arithmetic, {"0", "1", "2", "0", "1", "3"}, Operation::Divide},
      {Arithmetic, {"0", "1", "2", "0", "1", "3"}, Operation::Divide},
      {Arithmetic, {"0", "1", "2", "0", "1", "3"}, Operation::Divide},
      {Arithmetic, {"0", "3", "4", "0", "1", "2"}, Operation::Minus}}},
    {"MixedAndWholeNumbersAndNegatives", "2 1/2 × 3 1/4; -2 1/3 - -1/4; 2 - 1/4; 1/4-1/2; -2 3/4 improper; -6/8 lowest; -0,35 fraction",
     {{Arithmetic, {"2", "1", "2", "3", "1", "4"}, Operation::Multiply},
      {Arithmetic, {"-2", "1", "3", "0", "-1", "4"}, Operation::Minus},
      {Arithmetic, {"2", "0", "1", "0", "1", "4"}, Operation::Minus},
      {Arithmetic, {"0", "1", "4", "0", "1", "2"}, Operation::Minus},
      {MixedToImproper, {"-2", "3", "4"}},
      {LowestTerms, {"-6", "8"}},
      {DecimalToFraction, {"-0.35"}}}},
    {"EmptyPartsAndSpacesLeftOut", " ;; 1/2 + 1/3 ;\r\n\n  factors 12  ;", {{Arithmetic, {"0", "1", "2", "0", "1", "3"}, Operation::Plus}, {Factors, {"12"}}}},
};

// GoodSet lives in the unnamed namespace, so its printer has to be here too for gtest to find it.
void PrintTo(const GoodSet& set, std::ostream* out) { *out << set.name; }

class GoodSets : public ::testing::TestWithParam<GoodSet> {};

TEST_P(GoodSets, AreReadExerciseByExercise) {
  const TeacherSet set = ReadTeacherSet(GetParam().text);
  EXPECT_EQ(set.errors, std::vector<SetError>{});
  // Vector equality also compares length and order, so a part dropped, doubled or moved fails as
  // well as a wrong text.
  EXPECT_EQ(set.exercises, GetParam().exercises);
}

INSTANTIATE_TEST_SUITE_P(TeacherSet, GoodSets, ::testing::ValuesIn(kGoodSets), [](const auto& info) { return std::string(info.param.name); });

// A set with at least one unreadable part. One bad part does not stop the reading: errors lists
// each in text order, and exercisesRead counts the parts that were still read.
struct BadSet {
  const char* name;
  const char* text;
  std::vector<SetError> errors;
  std::size_t exercisesRead;
};

// Exercises are numbered from 1, and 0 stands for the set as a whole when it holds none.
// NotAnExercise and NoAnswer quote the whole part, while the other errors quote just the piece at
// fault: "lcm 8 12x" gives "12x". A zero denominator is therefore not NotAFraction: "1/0 lowest"
// has the right form and fails with NoAnswer.
const BadSet kBadSets[] = {
    {"Empty", " ; \n", {{SetErrorId::NoExercises, 0, ""}}, 0},
    {"NoKindOfExercise", "1/2 + 1/3; hello 12", {{SetErrorId::NotAnExercise, 2, "hello 12"}}, 1},
    {"NoSignBetweenTheNumbers", "1/2 1/3", {{SetErrorId::NotAnExercise, 1, "1/2 1/3"}}, 0},
    {"ANumberMissing", "1/2 +; lcm 8; factors", {{SetErrorId::NotAnExercise, 1, "1/2 +"}, {SetErrorId::NotAnExercise, 2, "lcm 8"}, {SetErrorId::NotAnExercise, 3, "factors"}}, 0},
    {"NotAWholeNumber", "factors 1.5; lcm 8 12x; hcf -4 6", {{SetErrorId::NotAWholeNumber, 1, "1.5"}, {SetErrorId::NotAWholeNumber, 2, "12x"}, {SetErrorId::NotAWholeNumber, 3, "-4"}}, 0},
    {"NotAFraction", "0.75 lowest; 3 mixed; 2 3/-4 improper", {{SetErrorId::NotAFraction, 1, "0.75"}, {SetErrorId::NotAFraction, 2, "3"}, {SetErrorId::NotAFraction, 3, "3/-4"}}, 0},
    {"NotAMixedNumber", "1/2 + a/3; half improper", {{SetErrorId::NotAMixedNumber, 1, "a/3"}, {SetErrorId::NotAMixedNumber, 2, "half"}}, 0},
    {"NotADecimalNumber", "0.3.5 fraction; . fraction; 1/2 fraction", {{SetErrorId::NotADecimalNumber, 1, "0.3.5"}, {SetErrorId::NotADecimalNumber, 2, "."}, {SetErrorId::NotADecimalNumber, 3, "1/2"}}, 0},
    {"NoAnswerByTheSectionsRules", "1/0 lowest; 1/2 ÷ 0/3; 3/0 + 1/2; 1 2/0 improper; factors 0",
     {{SetErrorId::NoAnswer, 1, "1/0 lowest"}, {SetErrorId::NoAnswer, 2, "1/2 ÷ 0/3"}, {SetErrorId::NoAnswer, 3, "3/0 + 1/2"},
      {SetErrorId::NoAnswer, 4, "1 2/0 improper"}, {SetErrorId::NoAnswer, 5, "factors 0"}}, 0},
};

void PrintTo(const BadSet& set, std::ostream* out) { *out << set.name; }

class BadSets : public ::testing::TestWithParam<BadSet> {};

TEST_P(BadSets, NameEachPartThatCannotBeReadByItsNumberAndText) {
  const TeacherSet set = ReadTeacherSet(GetParam().text);
  EXPECT_EQ(set.errors, GetParam().errors);
  // Just the count is compared, as the contents of exercises are covered by the readable sets.
  EXPECT_EQ(set.exercises.size(), GetParam().exercisesRead);
}

INSTANTIATE_TEST_SUITE_P(TeacherSet, BadSets, ::testing::ValuesIn(kBadSets), [](const auto& info) { return std::string(info.param.name); });

TEST(TeacherSet, AnErrorIsSaidWithTheExercisesNumberAndItsText) {
  // The error is built by hand, so this checks the wording apart from the reading.
  EXPECT_EQ(EnglishText(SentenceOf(SetError{SetErrorId::NotAFraction, 3, "0.75"})), "Exercise 3: '0.75' is not a fraction such as 3/4.");
}

TEST(TeacherSet, AVeryLongPartIsQuotedShortened) {
  // The closing x makes the number unreadable, as 12x is in the table above. That word alone has
  // 201 characters, so the limit of 100 below can't be met by quoting it in full.
  const std::string longPart = "factors " + std::string(200, '7') + "x";
  const TeacherSet set = ReadTeacherSet(longPart);
  // An assertion that ends the test, because errors[0] below must not be read from an empty list.
  ASSERT_EQ(set.errors.size(), 1u);
  EXPECT_LT(set.errors[0].quoted.size(), 100u);
}

// Every exercise the generator draws is written as a set and read back
// as it was: the worksheet's lines and a teacher's text are one notation.
TEST(TeacherSet, EveryNewExerciseIsReadBackFromItsSetText) {
  for (std::uint64_t seed = 0; seed < 100; ++seed) {
    // One generator serves every level and question of its seed, so an exercise can depend on
    // those drawn before it; changing the order of the loops may change what is tested.
    ExerciseGenerator generator(seed);
    for (const Level level : kLevels)
      for (const Question question : AllQuestions()) {
        const Exercise exercise = generator.Next(question, level);
        const TeacherSet set = ReadTeacherSet(SetText(exercise));
        EXPECT_EQ(set.errors, std::vector<SetError>{}) << SetText(exercise);
        // Compared with a list of exactly one, so a set text that the reader would split into two
        // exercises fails too.
        EXPECT_EQ(set.exercises, std::vector<Exercise>{exercise}) << SetText(exercise);
      }
  }
}

}  // namespace
}  // namespace numlark::practice
