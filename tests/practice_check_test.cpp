/*
 * Runs the answer checker over questions and answers given as the texts a learner would see and
 * type, and compares the verdicts it returns. Check() takes a question, its asked and answered
 * fields and an operation, and gives no verdict when the question itself cannot be worked.
 * Otherwise the verdict holds a kind and, where they apply, a misconception, a field and a number.
 * The later tests follow a misconception further: to its id and back, and to the step of a
 * section's working where the faulty rule departs from the right way.
 */
#include "practice/answer_check.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "practice/differing_step.h"
#include "sections/section_working.h"

namespace numlark::practice {
namespace {

using enum Question;

// One row of the table. The defaulted members stand for "nothing expected" and are still compared,
// so a row that stops after the kind demands a verdict without misconception, field or number.
struct Case {
  const char* name;
  Question question;
  std::vector<std::string> asked;
  std::vector<std::string> answered;
  VerdictKind kind;
  const char* misconception = "";  // its id; empty for none
  // Zero-based index into answered of the field the verdict points at, such as 1 for a denominator
  // that is no number.
  std::optional<std::size_t> field = std::nullopt;
  // The number the verdict singles out: 5 when 5 is left out of the factors of 10, or 6 when 6
  // stands among prime factors.
  std::optional<std::uint64_t> number = std::nullopt;
  // Comes last because the default plus serves most rows; a row with another operation has to
  // spell out the empty field and number before it.
  Operation operation = Operation::Plus;
};

// The arithmetic row's answer fields with only the result filled in.
std::vector<std::string> Result(std::string numerator, std::string denominator) {
  // The nine fields are, in order, the two converted fractions, the unreduced result, the reduced
  // result and its decimal. The result therefore sits at indexes 6 and 7, which is why an empty
  // numerator in it is reported as field 6 and a wrong decimal as field 8. Working left blank does
  // not count against a right result.
  return {"", "", "", "", "", "", std::move(numerator), std::move(denominator), ""};
}

// Short names keep each row of the table readable on a line. Plus needs none, being the default.
constexpr auto kRight = VerdictKind::Right;
constexpr auto kRightValue = VerdictKind::RightValue;
constexpr auto kWrong = VerdictKind::Wrong;
constexpr auto kIncomplete = VerdictKind::Incomplete;
constexpr auto kMinus = Operation::Minus;
constexpr auto kTimes = Operation::Multiply;
constexpr auto kDivide = Operation::Divide;

// The named mistakes can be traced by hand. For 1/2 + 1/3, adding across gives 2/5, and keeping
// the numerators over 6 gives 2/6. For 2 1/2 × 3 1/4, multiplying the parts separately gives 6 +
// 1/8 = 49/8 instead of 65/8. Taking 2 3/4 as (2 × 3 + 4)/4 gives 10/4. A decimal may be rounded
// but not cut off: 0.33 is right for 1/3, while 0.66 is wrong for 2/3, which rounds to 0.67.
const Case kCases[] = {
    // The mixed number as an improper fraction.
    {"ImproperRight", MixedToImproper, {"2", "3", "4"}, {"11", "4"}, kRight},
    {"ImproperEqualInValue", MixedToImproper, {"2", "3", "4"}, {"22", "8"}, kRight},
    {"ImproperNegativeRight", MixedToImproper, {"-2", "3", "4"}, {"-11", "4"}, kRight},
    {"WholeAddedToNumerator", MixedToImproper, {"2", "3", "4"}, {"5", "4"}, kWrong, "whole-added-to-numerator"},
    {"WholeAddedToNegative", MixedToImproper, {"-2", "3", "4"}, {"-5", "4"}, kWrong, "whole-added-to-numerator"},
    {"WholeTimesNumerator", MixedToImproper, {"2", "3", "4"}, {"10", "4"}, kWrong, "whole-times-numerator"},
    {"ImproperWrongUnnamed", MixedToImproper, {"2", "3", "4"}, {"7", "4"}, kWrong},
    {"ImproperNumeratorEmpty", MixedToImproper, {"2", "3", "4"}, {"", "4"}, kIncomplete, "", 0},
    {"ImproperDenominatorNoNumber", MixedToImproper, {"2", "3", "4"}, {"11", "four"}, kIncomplete, "", 1},
    {"ImproperDenominatorZero", MixedToImproper, {"2", "3", "4"}, {"11", "0"}, kIncomplete, "", 1},
    // In lowest terms.
    {"LowestTermsRight", LowestTerms, {"6", "8"}, {"3", "4"}, kRight},
    {"NotLowestTerms", LowestTerms, {"6", "8"}, {"6", "8"}, kRightValue, "not-lowest-terms"},
    {"HalfwayToLowestTerms", LowestTerms, {"12", "18"}, {"6", "9"}, kRightValue, "not-lowest-terms"},
    {"NumeratorOnlyDivided", LowestTerms, {"6", "8"}, {"3", "8"}, kWrong, "one-part-only"},
    {"DenominatorOnlyDivided", LowestTerms, {"6", "8"}, {"6", "4"}, kWrong, "one-part-only"},
    {"LowestTermsWrongUnnamed", LowestTerms, {"6", "8"}, {"5", "7"}, kWrong},
    {"LowestTermsNegative", LowestTerms, {"-6", "8"}, {"-3", "4"}, kRight},
    // As a decimal.
    {"DecimalValueRight", DecimalValue, {"3", "4"}, {"0.75"}, kRight},
    {"DecimalValueTenTimes", DecimalValue, {"3", "4"}, {"7.5"}, kWrong, "wrong-place-value"},
    {"DecimalValueTenthOf", DecimalValue, {"3", "4"}, {"0.075"}, kWrong, "wrong-place-value"},
    {"OneHalfAsPointTwo", DecimalValue, {"1", "2"}, {"0.2"}, kWrong, "digits-as-denominator"},
    {"OneThirdAsPointThree", DecimalValue, {"1", "3"}, {"0.3"}, kWrong, "digits-as-denominator"},
    {"OneThirdRoundedToTwoPlaces", DecimalValue, {"1", "3"}, {"0.33"}, kRight},
    {"OneThirdAsTheWindowWritesIt", DecimalValue, {"1", "3"}, {"0.333333333333333"}, kRight},
    {"TwoThirdsRoundedDown", DecimalValue, {"2", "3"}, {"0.66"}, kWrong},
    {"DecimalValueNoNumber", DecimalValue, {"3", "4"}, {"0.7.5"}, kIncomplete, "", 0},
    // The decimal number as a fraction.
    {"DecimalFractionRight", DecimalToFraction, {"0.14"}, {"7", "50"}, kRight},
    {"DecimalFractionNotLowest", DecimalToFraction, {"0.14"}, {"14", "100"}, kRightValue, "not-lowest-terms"},
    {"DecimalFractionPlaceValue", DecimalToFraction, {"0.14"}, {"14", "10"}, kWrong, "wrong-place-value"},
    {"DecimalFractionPlaceValueReduced", DecimalToFraction, {"0.14"}, {"7", "500"}, kWrong, "wrong-place-value"},
    {"PointTwoAsOneHalf", DecimalToFraction, {"0.2"}, {"1", "2"}, kWrong, "digits-as-denominator"},
    {"NegativeDecimalAsOneOver", DecimalToFraction, {"-0.25"}, {"-1", "25"}, kWrong, "digits-as-denominator"},
    {"DecimalFractionWithWholePart", DecimalToFraction, {"1.5"}, {"3", "2"}, kRight},
    // The fraction as a mixed number.
    {"MixedRight", FractionToMixed, {"7", "4"}, {"1", "3", "4"}, kRight},
    {"MixedBelowOneWholeLeftOut", FractionToMixed, {"3", "4"}, {"", "3", "4"}, kRight},
    {"MixedNegative", FractionToMixed, {"-7", "4"}, {"-1", "3", "4"}, kRight},
    {"MixedNumeratorNotBelowDenominator", FractionToMixed, {"7", "4"}, {"0", "7", "4"}, kRightValue},
    {"MixedWrong", FractionToMixed, {"7", "4"}, {"1", "1", "2"}, kWrong},
    {"MixedNumeratorEmpty", FractionToMixed, {"7", "4"}, {"1", "", "4"}, kIncomplete, "", 1},
    // Factors.
    {"FactorsRight", Factors, {"10"}, {"1, 2, 5, 10"}, kRight},
    {"FactorsAnyOrderAndSeparator", Factors, {"10"}, {"10 \xC3\x97 5 2,1"}, kRight},
    {"FactorLeftOut", Factors, {"10"}, {"1, 2, 10"}, kWrong, "missing-factor", std::nullopt, 5},
    {"NumberThatIsNoFactor", Factors, {"10"}, {"1, 2, 3, 5, 10"}, kWrong, "not-a-factor", std::nullopt, 3},
    {"FactorMissingAndStray", Factors, {"10"}, {"1, 3, 10"}, kWrong},
    {"FactorsEmpty", Factors, {"10"}, {""}, kIncomplete, "", 0},
    {"FactorsWithAWord", Factors, {"10"}, {"1, two"}, kIncomplete, "", 0},
    // Prime factors.
    {"PrimeFactorsRight", PrimeFactors, {"12"}, {"2, 2, 3"}, kRight},
    {"PrimeFactorsAsAProduct", PrimeFactors, {"12"}, {"3 x 2 x 2"}, kRight},
    {"FactorNotPrime", PrimeFactors, {"12"}, {"2, 6"}, kWrong, "not-prime", std::nullopt, 6},
    {"PrimesNotRepeated", PrimeFactors, {"12"}, {"2, 3"}, kWrong, "product-wrong"},
    {"PrimeRepeatedOnceTooOften", PrimeFactors, {"12"}, {"2, 2, 2, 3"}, kWrong, "product-wrong"},
    // Lowest common multiple and highest common factor.
    {"MultipleRight", LowestCommonMultiple, {"4", "6"}, {"12"}, kRight},
    {"ProductForMultiple", LowestCommonMultiple, {"4", "6"}, {"24"}, kWrong, "product-not-lowest"},
    {"FactorForMultiple", LowestCommonMultiple, {"4", "6"}, {"2"}, kWrong, "hcf-for-lcm"},
    {"MultipleNotLowestUnnamed", LowestCommonMultiple, {"4", "6"}, {"36"}, kWrong},
    {"FactorRight", HighestCommonFactor, {"12", "18"}, {"6"}, kRight},
    {"CommonNotHighest", HighestCommonFactor, {"12", "18"}, {"3"}, kWrong, "common-not-highest"},
    {"MultipleForFactor", HighestCommonFactor, {"4", "6"}, {"12"}, kWrong, "lcm-for-hcf"},
    {"FactorWrongUnnamed", HighestCommonFactor, {"12", "18"}, {"4"}, kWrong},
    {"FactorNoNumber", HighestCommonFactor, {"12", "18"}, {"6.0"}, kIncomplete, "", 0},
    // The arithmetic row.
    {"SumRight", Arithmetic, {"0", "1", "2", "0", "1", "3"}, Result("5", "6"), kRight},
    {"SumNotLowest", Arithmetic, {"0", "1", "2", "0", "1", "3"}, Result("10", "12"), kRightValue, "not-lowest-terms"},
    {"AddedAcross", Arithmetic, {"0", "1", "2", "0", "1", "3"}, Result("2", "5"), kWrong, "added-across"},
    {"SubtractedAcross", Arithmetic, {"0", "3", "4", "0", "1", "2"}, Result("2", "2"), kWrong, "added-across", std::nullopt, std::nullopt, kMinus},
    {"NumeratorsNotRenamed", Arithmetic, {"0", "1", "2", "0", "1", "3"}, Result("2", "6"), kWrong, "numerators-not-renamed"},
    {"NumeratorsNotRenamedOverLarger", Arithmetic, {"0", "4", "5", "0", "4", "10"}, Result("8", "10"), kWrong, "numerators-not-renamed"},
    {"SignLost", Arithmetic, {"0", "1", "4", "0", "1", "2"}, Result("1", "4"), kWrong, "sign-lost", std::nullopt, std::nullopt, kMinus},
    // Across and with the numerators kept, 1/4 - 1/2 is 0 both ways.
    {"ZeroByTwoRules", Arithmetic, {"0", "1", "4", "0", "1", "2"}, Result("0", "4"), kWrong, "", std::nullopt, std::nullopt, kMinus},
    {"KeptCommonDenominator", Arithmetic, {"0", "2", "3", "0", "1", "3"}, Result("2", "3"), kWrong, "kept-common-denominator", std::nullopt, std::nullopt, kTimes},
    {"WholePartsApart", Arithmetic, {"2", "1", "2", "3", "1", "4"}, Result("49", "8"), kWrong, "whole-parts-apart", std::nullopt, std::nullopt, kTimes},
    {"ProductRight", Arithmetic, {"2", "1", "2", "3", "1", "4"}, Result("65", "8"), kRight, "", std::nullopt, std::nullopt, kTimes},
    {"NoReciprocal", Arithmetic, {"0", "1", "2", "0", "1", "3"}, Result("1", "6"), kWrong, "no-reciprocal", std::nullopt, std::nullopt, kDivide},
    {"FlippedWrongFraction", Arithmetic, {"0", "1", "2", "0", "1", "3"}, Result("2", "3"), kWrong, "flipped-wrong-fraction", std::nullopt, std::nullopt, kDivide},
    {"QuotientRight", Arithmetic, {"0", "1", "2", "0", "1", "3"}, Result("3", "2"), kRight, "", std::nullopt, std::nullopt, kDivide},
    {"OperandWholeTimesNumerator", Arithmetic, {"2", "3", "4", "0", "1", "4"}, Result("11", "4"), kWrong, "whole-times-numerator"},
    // 2 3/4 + 1/4 as 5/4 + 1/4, or as 12/8 added across: both 3/2.
    {"OperandWholeAddedOrAddedAcross", Arithmetic, {"2", "3", "4", "0", "1", "4"}, Result("3", "2"), kWrong},
    {"UnreducedOnePartOnly", Arithmetic, {"0", "1", "2", "0", "1", "6"}, Result("4", "3"), kWrong, "one-part-only"},
    // 2/6 is the unreduced 4/6 halved on top, and 1/2 + 1/6 with the numerators kept.
    {"OnePartOrNotRenamed", Arithmetic, {"0", "1", "2", "0", "1", "6"}, Result("2", "6"), kWrong},
    {"ResultEmpty", Arithmetic, {"0", "1", "2", "0", "1", "3"}, Result("", "6"), kIncomplete, "", 6},
    {"WorkingHalfFilled", Arithmetic, {"0", "1", "2", "0", "1", "3"}, {"3", "", "", "", "", "", "5", "6", ""}, kIncomplete, "", 1},
    {"WorkingRight", Arithmetic, {"0", "1", "2", "0", "1", "3"}, {"3", "6", "2", "6", "5", "6", "5", "6", "0.83"}, kRight},
    {"WorkingOperandWrong", Arithmetic, {"0", "1", "2", "0", "1", "3"}, {"1", "6", "", "", "", "", "5", "6", ""}, kWrong, "", 0},
    {"DecimalOfResultWrong", Arithmetic, {"0", "1", "2", "0", "1", "3"}, {"", "", "", "", "", "", "5", "6", "0.5"}, kWrong, "", 8},
    {"NegativeOperandsRight", Arithmetic, {"-1", "1", "2", "0", "3", "4"}, Result("-3", "4"), kRight},
};

// GoogleTest finds this by its name and parameter type, so a failing row is reported by its name
// instead of a dump of the bytes of the struct.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// Needs no state of its own: a row carries its whole question, and Check() is a plain function
// call.
class Checking : public ::testing::TestWithParam<Case> {};

TEST_P(Checking, GivesTheVerdict) {
  const Case& c = GetParam();
  // The braces fill the attempt by position: question, asked, answered, operation. The decimal
  // separator is left at its default, so these rows write decimals with a point.
  const std::optional<Verdict> verdict = Check({c.question, c.asked, c.answered, c.operation});
  // Has to be an ASSERT, since the lines below dereference the verdict.
  ASSERT_TRUE(verdict.has_value());
  // Comparing ids instead of enumerators makes a mismatch print a readable word.
  EXPECT_EQ(IdOf(verdict->kind), IdOf(c.kind));
  // No misconception reads as an empty id, matching the default in Case. This matters for rows
  // that fit no single mistake: "1, 3, 10" for the factors of 10 both leaves factors out and adds
  // a stray 3, so a verdict naming just one of these would fail here.
  EXPECT_EQ(verdict->misconception ? IdOf(*verdict->misconception) : "", std::string_view(c.misconception));
  EXPECT_EQ(verdict->field, c.field);
  // Compared even when nothing is expected, so a number reported without cause fails the row too.
  EXPECT_EQ(verdict->number, c.number);
}

// The row's name becomes part of the test's name, so it must be unique in the table and made of
// letters and digits. These tests run under Table/Checking, apart from the plain tests below that
// share the suite name Checking.
INSTANTIATE_TEST_SUITE_P(Table, Checking, ::testing::ValuesIn(kCases), [](const auto& info) { return std::string(info.param.name); });

// A question the section itself waits on or refuses is none to check.
TEST(Checking, NeedsAQuestion) {
  // The answers are filled in with usable numbers, so a missing verdict can come only from the
  // question. Some questions are unfinished or no number; others have nothing to list, as 0 is
  // divisible by every positive whole number and 1 has no prime factors.
  const struct {
    Question question;
    std::vector<std::string> asked, answered;
  } cases[] = {
      {MixedToImproper, {"2", "3", ""}, {"1", "2"}},
      {MixedToImproper, {"2", "3", "0"}, {"1", "2"}},
      {LowestTerms, {"6", "x"}, {"3", "4"}},
      {DecimalToFraction, {""}, {"1", "2"}},
      {Factors, {"0"}, {"1"}},
      {PrimeFactors, {"1"}, {"1"}},
      {LowestCommonMultiple, {"4", "0"}, {"0"}},
      {Arithmetic, {"0", "1", "2", "0", "0", "3"}, Result("0", "1")},  // divides by 0 below
      {MixedToImproper, {"2", "3", "1234567890"}, {"1", "2"}},
  };
  for (const auto& c : cases) {
    // The arithmetic row asks about 1/2 and 0/3, which is an ordinary sum under plus. Division is
    // chosen so that the second operand, being 0, leaves no question to answer.
    const Operation operation = c.question == Arithmetic ? Operation::Divide : Operation::Plus;
    EXPECT_FALSE(Check({c.question, c.asked, c.answered, operation}).has_value()) << c.asked.front();
  }
}

TEST(Checking, ReadsTheFormsDecimalSeparator) {
  // The fifth member is the decimal separator. With it set to a comma, "0,75" has to be read as
  // 3/4.
  const Attempt comma{DecimalValue, {"3", "4"}, {"0,75"}, Operation::Plus, ","};
  ASSERT_TRUE(Check(comma).has_value());
  EXPECT_EQ(Check(comma)->kind, VerdictKind::Right);
  // Here the comma is in the question instead of the answer. 0,14 is 14/100, so 14/10 is ten times
  // too large, and the mistake must still be recognised by its name.
  const Attempt fraction{DecimalToFraction, {"0,14"}, {"14", "10"}, Operation::Plus, ","};
  ASSERT_TRUE(Check(fraction).has_value());
  EXPECT_EQ(Check(fraction)->misconception, Misconception::WrongPlaceValue);
}

// The hints show the section's own working of the question asked.
TEST(QuestionWorking, IsTheSectionsWorkingOfTheQuestion) {
  // The answer is left blank because the working depends on what was asked, so a hint can be shown
  // before anything is typed.
  EXPECT_EQ(QuestionWorking({Factors, {"10"}, {""}}), FactorsWorking(10));
  EXPECT_EQ(QuestionWorking({LowestTerms, {"6", "8"}, {"", ""}}), ReducedFractionWorking(6, 8));
  // No operation is given on the left, so this also holds the default to plus.
  EXPECT_EQ(QuestionWorking({Arithmetic, {"0", "1", "2", "0", "1", "3"}, Result("", "")}),
            ArithmeticRowWorking({{"0", "1", "2", "0", "1", "3"}, Operation::Plus}));
  // With the second number missing there is no question yet, and so no working to show.
  EXPECT_EQ(QuestionWorking({HighestCommonFactor, {"12", ""}, {""}}), std::nullopt);
}

TEST(Misconceptions, EachHasItsOwnId) {
  // Going from the misconception to its id and back also catches a shared id: the lookup could
  // return just one of the two, and the other would fail here.
  for (const Misconception m : AllMisconceptions()) EXPECT_EQ(MisconceptionNamed(IdOf(m)), m) << IdOf(m);
  // An unknown id gives an empty result rather than some default misconception.
  EXPECT_EQ(MisconceptionNamed("no-such-mistake"), std::nullopt);
}

// The working's step where the right way differs from the faulty rule.
TEST(DifferingStep, IsTheStepTheRuleGetsWrong) {
  // The step depends on the mistake as well as on the working. For the same sum 1/2 + 1/3, adding
  // across goes wrong where the common denominator is found, while keeping the old numerators goes
  // wrong one idea later, where the fractions are brought to it. The two greatest divisor rows
  // differ in their working: 12 and 18 lead to a step on the largest common factor, the
  // seven-digit pair to the result of Euclid's method.
  const struct {
    Working working;
    Misconception misconception;
    StepKind kind;
  } cases[] = {
      {ArithmeticRowWorking({{"0", "1", "2", "0", "1", "3"}, Operation::Plus}), Misconception::AddedAcross, StepKind::CommonDenominator},
      {ArithmeticRowWorking({{"0", "1", "2", "0", "1", "3"}, Operation::Plus}), Misconception::NumeratorsNotRenamed, StepKind::BroughtToDenominator},
      {ArithmeticRowWorking({{"0", "1", "2", "0", "1", "3"}, Operation::Divide}), Misconception::NoReciprocal, StepKind::DivisionByReciprocal},
      {ArithmeticRowWorking({{"2", "1", "2", "3", "1", "4"}, Operation::Multiply}), Misconception::WholePartsApart, StepKind::MixedToImproper},
      {ReducedFractionWorking(6, 8), Misconception::NotLowestTerms, StepKind::GreatestCommonDivisorOf},
      {FactorsWorking(10), Misconception::MissingFactor, StepKind::FactorPairs},
      {PrimeFactorsWorking(12), Misconception::NotPrime, StepKind::LadderRung},
      {GreatestCommonDivisorWorking(12, 18), Misconception::CommonNotHighest, StepKind::LargestCommonFactor},
      {GreatestCommonDivisorWorking(1234567, 7654321), Misconception::LcmForHcf, StepKind::EuclidResult},
  };
  for (const auto& c : cases) {
    const std::optional<std::size_t> step = DifferingStep(c.working, c.misconception);
    ASSERT_TRUE(step.has_value()) << IdOf(c.misconception);
    // The step is looked up by its index but compared by its kind, so the table does not depend on
    // how many steps come before it.
    EXPECT_EQ(c.working.at(*step).kind, c.kind) << IdOf(c.misconception);
  }
  // A list of factors has no step where a sign could be lost, so a mistake that does not belong to
  // the working gives no step instead of a nearby one.
  EXPECT_EQ(DifferingStep(FactorsWorking(10), Misconception::SignLost), std::nullopt);
}

}  // namespace
}  // namespace numlark::practice
