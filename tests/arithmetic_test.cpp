#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "support/form_fixture.h"

namespace numlark::testing {
namespace {

enum Item { kPlus, kMinus, kMultiply, kDivide };

// Every shown field starts with this text, so a field the calculation does
// not reach still holds it afterwards.
constexpr const char* K = "kept";

struct RowCase {
  std::array<const char*, 6> inputs;  // firstWhole to secondDenominator
  Item item;
  std::array<const char*, 10> shown;  // the row's answers, in the order of ArithmeticAnswers
  bool flagSet;                       // arithmeticChanged afterwards
  const char* box = nullptr;          // the error box's text, if any
};

class ArithmeticRowTest : public FormTest {
 protected:
  static void Check(const RowCase& c, const char* separator = ".") {
    StartedForm run;
    CalculatorForm& f = run.form;
    f.SetDecimalSeparator(separator);
    const std::vector<NamedField> answers = ArithmeticAnswers(f);
    for (auto [name, field] : answers) field->SetText(K);
    EditControl* inputs[] = {&f.firstWhole, &f.firstNumerator, &f.firstDenominator, &f.secondWhole, &f.secondNumerator, &f.secondDenominator};
    for (int i = 0; i < 6; ++i) Type(*inputs[i], c.inputs[i]);
    f.operationChoice.Choose(c.item);
    f.Click(&CalculatorForm::ArithmeticStep);

    const std::string row = std::string(c.inputs[0]) + " " + c.inputs[1] + "/" + c.inputs[2] + " [" +
                            f.operationChoice.Items()[c.item] + "] " + c.inputs[3] + " " + c.inputs[4] + "/" +
                            c.inputs[5];
    for (int i = 0; auto [name, field] : answers) EXPECT_EQ(field->Text(), c.shown[i++]) << row << ": " << name;
    EXPECT_EQ(f.Flags().arithmeticChanged, c.flagSet) << row;
    EXPECT_EQ(run.reporter.shown, c.box ? std::vector<std::string>{c.box} : std::vector<std::string>{}) << row;
  }
};

TEST_F(ArithmeticRowTest, EachOperationShowsTheWorkingTheUnreducedAndTheReducedResult) {
  const RowCase cases[] = {
      {{"3", "3", "9", "2", "2", "3"}, kPlus, {"+", "30", "9", "24", "9", "54", "9", "6", "1", "6"}, false},
      {{"3", "3", "9", "2", "2", "3"}, kMinus, {"-", "30", "9", "24", "9", "6", "9", "2", "3", "0.666666666666667"}, false},
      {{"3", "3", "9", "2", "2", "3"}, kMultiply, {"x", "30", "9", "8", "3", "240", "27", "80", "9", "8.88888888888889"}, false},
      {{"3", "3", "9", "2", "2", "3"}, kDivide, {"x", "30", "9", "3", "8", "90", "72", "5", "4", "1.25"}, false},
      {{"3", "0", "9", "2", "2", "3"}, kPlus, {"+", "27", "9", "24", "9", "51", "9", "17", "3", "5.66666666666667"}, false},
      {{"1", "1", "4", "2", "1", "4"}, kPlus, {"+", "5", "4", "9", "4", "14", "4", "7", "2", "3.5"}, false},
      {{"0", "1", "2", "0", "1", "3"}, kPlus, {"+", "3", "6", "2", "6", "5", "6", "5", "6", "0.833333333333333"}, false},
      // A whole result 0 is 0/1 in lowest terms.
      {{"2", "2", "3", "2", "2", "3"}, kMinus, {"-", "8", "3", "8", "3", "0", "3", "0", "1", "0"}, false},
      {{"0", "0", "9", "2", "2", "3"}, kDivide, {"x", "0", "9", "3", "8", "0", "72", "0", "1", "0"}, false},
      {{"3", "3", "2.5", "2", "2", "1.5"}, kPlus, {"+", "31.5", "7.5", "25", "7.5", "56.5", "7.5", "113", "15", "7.53333333333333"}, false},
      {{"3", "3", "9", "2", "2", "3.5"}, kPlus, {"+", "210", "63", "162", "63", "372", "63", "124", "21", "5.9047619047619"}, false},
      {{"1.5", "0", "2", "1", "0", "1"}, kMultiply, {"x", "3", "2", "1", "1", "3", "2", "3", "2", "1.5"}, false},
      // A negative difference is answered whole, in lowest terms.
      {{"2", "2", "3", "3", "3", "9"}, kMinus, {"-", "24", "9", "30", "9", "-6", "9", "-2", "3", "-0.666666666666667"}, false},
      {{"0", "1", "2", "0", "3", "4"}, kMinus, {"-", "2", "4", "3", "4", "-1", "4", "-1", "4", "-0.25"}, false},
      {{"0", "1", "4", "0", "1", "2"}, kMinus, {"-", "1", "4", "2", "4", "-1", "4", "-1", "4", "-0.25"}, false},
      // The sign stands on the numerator, never on the denominator.
      {{"-1", "0", "3", "0", "2", "3"}, kPlus, {"+", "-3", "3", "2", "3", "-1", "3", "-1", "3", "-0.333333333333333"}, false},
      {{"-1", "0", "3", "0", "1", "3"}, kMultiply, {"x", "-3", "3", "1", "3", "-3", "9", "-1", "3", "-0.333333333333333"}, false},
      {{"2", "2", "3", "0", "2", "-3"}, kPlus, {"+", "-8", "-3", "2", "-3", "-6", "-3", "2", "1", "2"}, false},
      {{"-1", "1", "2", "0", "2", "3"}, kMultiply, {"x", "-3", "2", "2", "3", "-6", "6", "-1", "1", "-1"}, false},
      {{"0", "1.75", "1", "0", "1", "2.5"}, kMultiply, {"x", "1.75", "1", "1", "2.5", "1.75", "2.5", "7", "10", "0.7"}, false},
      // A non-whole result 0 keeps its unreduced denominator.
      {{"0", "0", "1", "0", "1", "2.5"}, kMultiply, {"x", "0", "1", "1", "2.5", "0", "2.5", "0", "2.5", "0"}, false},
      // Only a second number worth 0 refuses the division: 2 0/3 is 2.
      {{"3", "3", "9", "2", "0", "3"}, kMultiply, {"x", "30", "9", "6", "3", "180", "27", "20", "3", "6.66666666666667"}, false},
      {{"3", "3", "9", "2", "0", "3"}, kDivide, {"x", "30", "9", "3", "6", "90", "54", "5", "3", "1.66666666666667"}, false},
      // Whole values are reduced by their exact greatest common divisor, also
      // beyond 2^64, where a divisibility test in extended precision would
      // round 1E20 / 3 to a whole number.
      {{"1e10", "0", "1", "0", "1e10", "3"}, kMultiply,
       {"x", "10000000000", "1", "10000000000", "3", "1E20", "3", "1E20", "3", "3.33333333333333E19"}, false},
  };
  for (const RowCase& c : cases) Check(c);
}

TEST_F(ArithmeticRowTest, AMinusBeforeTheWholePartAloneMakesTheMixedNumberNegative) {
  const RowCase cases[] = {
      // -1 2/3 is -(1 + 2/3) = -5/3, so 3 1/3 + -1 2/3 = 5/3.
      {{"3", "1", "3", "-1", "2", "3"}, kPlus, {"+", "10", "3", "-5", "3", "5", "3", "5", "3", "1.66666666666667"}, false},
      {{"-0", "2", "3", "0", "0", "1"}, kPlus, {"+", "-2", "3", "0", "3", "-2", "3", "-2", "3", "-0.666666666666667"}, false},
      {{"-1", "1", "2", "0", "2", "3"}, kMultiply, {"x", "-3", "2", "2", "3", "-6", "6", "-1", "1", "-1"}, false},
      {{" -2", "1", "4", "1", "1", "4"}, kPlus, {"+", "-9", "4", "5", "4", "-4", "4", "-1", "1", "-1"}, false},
      {{"-1.5", "1", "2", "0", "0", "1"}, kPlus, {"+", "-4", "2", "0", "2", "-4", "2", "-2", "1", "-2"}, false},
      // A numerator with its own sign is added as it is: -1 + -2/3.
      {{"-1", "-2", "3", "0", "0", "1"}, kPlus, {"+", "-5", "3", "0", "3", "-5", "3", "-5", "3", "-1.66666666666667"}, false},
      // A minus on the numerator alone: 1 + -2/3.
      {{"1", "-2", "3", "0", "0", "1"}, kPlus, {"+", "1", "3", "0", "3", "1", "3", "1", "3", "0.333333333333333"}, false},
      {{"3", "3", "9", "-1", "1", "3"}, kDivide, {"x", "30", "9", "3", "-4", "90", "-36", "-5", "2", "-2.5"}, false},
  };
  for (const RowCase& c : cases) Check(c);
}

TEST_F(ArithmeticRowTest, RowsThatStopEarlyKeepTheRestAsItWas) {
  const RowCase cases[] = {
      // The refusal is the whole answer: nothing of an earlier row stays.
      {{"3", "3", "9", "0", "0", "3"}, kDivide, {"", "", "", "", "", "", "", "", "", "nee jy mag nie"}, false},
      {{"3", "3", "9", "0", "00", "3"}, kDivide, {"", "", "", "", "", "", "", "", "", "nee jy mag nie"}, false},
      {{"3", "3", "9", "-0", "0", "7"}, kDivide, {"", "", "", "", "", "", "", "", "", "nee jy mag nie"}, false},
  };
  for (const RowCase& c : cases) Check(c);
}

TEST_F(ArithmeticRowTest, FailuresLeaveTheFlagAsItWasAtTheFailingStep) {
  const RowCase cases[] = {
      {{"abc", "3", "9", "2", "2", "3"}, kMultiply, {K, K, K, K, K, K, K, K, K, K}, true,
       "'abc' is not a valid floating point value."},
      // The texts are converted in field order and stored one by one.
      {{"1e400", "abc", "9", "2", "2", "3"}, kPlus, {K, K, K, K, K, K, K, K, K, K}, true, "Floating point overflow."},
      // The bound R: the flag is cleared first when the first step finds L.
      {{"3", "3", "4000000000", "2", "2", "4000000000"}, kPlus, {K, K, K, K, K, K, K, K, K, K}, false,
       "Invalid floating point operation."},
      {{"3", "3", "4000000000", "2", "2", "3000000000"}, kPlus, {K, K, K, K, K, K, K, K, K, K}, true,
       "Invalid floating point operation."},
      // An improper numerator beyond a double: plus has not searched yet,
      // multiply and divide cleared the flag first.
      {{"1e300", "0", "1e300", "2", "2", "3"}, kPlus, {K, K, K, K, K, K, K, K, K, K}, true, "Floating point overflow."},
      {{"1e300", "0", "1e300", "2", "2", "3"}, kMultiply, {K, K, K, K, K, K, K, K, K, K}, false, "Floating point overflow."},
      {{"1e300", "0", "1e300", "2", "2", "3"}, kDivide, {K, K, K, K, K, K, K, K, K, K}, false, "Floating point overflow."},
      // Rmin whole, the other value not: the candidates run down to 0.
      {{"3", "1.5", "9", "2", "2", "3"}, kPlus, {K, K, K, K, K, K, K, K, K, K}, false, "Floating point division by zero."},
      {{"0", "2000000000.5", "1", "0", "1", "2000000000"}, kMultiply, {K, K, K, K, K, K, K, K, K, K}, false,
       "Floating point division by zero."},
      // The largest double is written rounded up to 15 digits, and read
      // back it is too large for a double.
      {{"0", "1.7976931348623157e308", "1", "1", "0", "1"}, kMultiply, {K, K, K, K, K, K, K, K, K, K}, false,
       "Floating point overflow."},
      // No step up to the bound R = -27 passes: L is 0, and 0/0 is no result.
      {{"3", "3", "-3", "2", "2", "9"}, kPlus, {K, K, K, K, K, K, K, K, K, K}, true, "Invalid floating point operation."},
  };
  for (const RowCase& c : cases) Check(c);
}

// A denominator 0 however typed, in either operand and for every operation,
// is refused with the division by 0 before anything is written (never
// 0 over 0), and the flag stays set.
TEST_F(ArithmeticRowTest, ADenominatorOfValueZeroIsRefusedWithTheDivisionByZero) {
  for (const char* zero : kZeroDenominators) {
    for (const int field : {2, 5}) {
      for (const std::array<const char*, 6>& row : {std::array<const char*, 6>{"3", "3", "9", "2", "2", "3"}, std::array<const char*, 6>{"0", "1.5", "9", "0", "0", "3"}}) {
        std::array<const char*, 6> inputs = row;
        inputs[static_cast<std::size_t>(field)] = zero;
        for (Item item : {kPlus, kMinus, kMultiply, kDivide}) Check({inputs, item, {K, K, K, K, K, K, K, K, K, K}, true, kDivisionByZero});
      }
    }
  }
}

TEST_F(ArithmeticRowTest, WhereNoCommonDivisorIsEverMetTheResultIsStillRight) {
  const RowCase cases[] = {
      // Whole values: reduced by their greatest common divisor, the sign on
      // the numerator.
      {{"-5", "3", "9", "2", "2", "3"}, kPlus, {"+", "-48", "9", "24", "9", "-24", "9", "-8", "3", "-2.66666666666667"}, false},
      {{"3", "3", "9", "-1", "1", "12"}, kDivide,
       {"x", "30", "9", "12", "-13", "360", "-117", "-40", "13", "-3.07692307692308"}, false},
      // Other values: shown unreduced.
      {{"0", "0.1", "1", "0", "0.2", "1"}, kPlus, {"+", "0.1", "1", "0.2", "1", "0.3", "1", "0.3", "1", "0.3"}, false},
      {{"0", "-1.5", "1", "0", "1", "2.5"}, kMultiply, {"x", "-1.5", "1", "1", "2.5", "-1.5", "2.5", "-1.5", "2.5", "-0.6"}, false},
      // The candidate 0 lies beyond 2^31 - 1 steps.
      {{"0", "3000000000.5", "1", "0", "1", "2200000000"}, kMultiply,
       {"x", "3000000000.5", "1", "1", "2200000000", "3000000000.5", "2200000000", "3000000000.5", "2200000000",
        "1.36363636386364"},
       false},
  };
  for (const RowCase& c : cases) Check(c);
}

TEST_F(ArithmeticRowTest, TheDecimalSeparatorIsUsedForReadingAndWriting) {
  Check({{"3", "3", "2,5", "2", "2", "1,5"}, kPlus, {"+", "31,5", "7,5", "25", "7,5", "56,5", "7,5", "113", "15", "7,53333333333333"}, false},
        ",");
}

TEST_F(ArithmeticRowTest, AnEmptyTextWritesNothingAndKeepsTheFlag) {
  const std::pair<int, const char*> screened[] = {{0, ""}, {1, ""}, {2, ""}, {3, ""}, {4, ""}, {5, ""}};
  for (auto [field, text] : screened) {
    std::array<const char*, 6> inputs = {"3", "3", "9", "2", "2", "3"};
    inputs[field] = text;
    for (Item item : {kPlus, kDivide}) Check({inputs, item, {K, K, K, K, K, K, K, K, K, K}, true});
  }
}

// The reduced result's hint says an improper result as a mixed number, and
// says nothing for any other.
TEST_F(ArithmeticRowTest, AnImproperResultSaysItsMixedNumberInItsHint) {
  struct Case {
    std::array<const char*, 6> inputs;
    Item item;
    const char* hint;
  } cases[] = {
      {{"1", "1", "2", "0", "1", "6"}, kPlus, "5/3 = 1 2/3"},
      {{"0", "1", "3", "2", "0", "1"}, kMinus, "-5/3 = -1 2/3"},
      {{"0", "1", "2", "0", "1", "2"}, kMultiply, ""},
      {{"3", "3", "9", "2", "2", "3"}, kPlus, ""},  // 6, a whole number
      {{"3", "3", "9", "0", "0", "3"}, kDivide, ""},  // refused
  };
  for (const Case& c : cases) {
    StartedForm run;
    run.form.reducedNumerator.SetHint(Sentence{"earlier", {}});
    run.form.reducedDenominator.SetHint(Sentence{"earlier", {}});
    EditControl* inputs[] = {&run.form.firstWhole, &run.form.firstNumerator, &run.form.firstDenominator, &run.form.secondWhole, &run.form.secondNumerator, &run.form.secondDenominator};
    for (int i = 0; i < 6; ++i) Type(*inputs[i], c.inputs[static_cast<std::size_t>(i)]);
    run.form.operationChoice.Choose(c.item);
    run.form.ArithmeticStep();
    EXPECT_EQ(HintOf(run.form.reducedNumerator), c.hint) << c.hint;
    EXPECT_EQ(HintOf(run.form.reducedDenominator), c.hint) << c.hint;
  }
}

TEST_F(ArithmeticRowTest, TheFieldsAreWrittenInTheirOrder) {
  // From the first converted numerator on; the row tables check the sign.
  const std::vector<NamedField> answers = ArithmeticAnswers(form);
  LogWrites({answers.begin() + 1, answers.end()});
  form.operationChoice.Choose(kDivide);
  form.ArithmeticStep();
  EXPECT_EQ(writes, (std::vector<std::string>{"firstConvertedNumerator=30", "firstConvertedDenominator=9", "secondConvertedNumerator=3", "secondConvertedDenominator=8", "unreducedNumerator=90",
                                              "unreducedDenominator=72", "reducedNumerator=5", "reducedDenominator=4", "reducedDecimal=1.25"}));
}

TEST_F(ArithmeticRowTest, ANegativeDifferenceReplacesEveryAnswerOfTheLastRow) {
  const auto enter = [this](const char* w1, const char* n1, const char* d1, const char* w2, const char* n2,
                            const char* d2) {
    Type(form.firstWhole, w1), Type(form.firstNumerator, n1), Type(form.firstDenominator, d1);
    Type(form.secondWhole, w2), Type(form.secondNumerator, n2), Type(form.secondDenominator, d2);
    form.ArithmeticStep();
  };
  form.operationChoice.Choose(kMinus);
  enter("1", "1", "2", "0", "1", "3");
  ASSERT_EQ(form.unreducedNumerator.Text() + "/" + form.unreducedDenominator.Text(), "7/6");
  enter("0", "1", "4", "0", "1", "2");
  EXPECT_EQ(form.firstConvertedNumerator.Text() + "/" + form.firstConvertedDenominator.Text(), "1/4");
  EXPECT_EQ(form.secondConvertedNumerator.Text() + "/" + form.secondConvertedDenominator.Text(), "2/4");
  EXPECT_EQ(form.unreducedNumerator.Text() + "/" + form.unreducedDenominator.Text(), "-1/4");
  EXPECT_EQ(form.reducedNumerator.Text() + "/" + form.reducedDenominator.Text() + " " + form.reducedDecimal.Text(), "-1/4 -0.25");
  EXPECT_FALSE(form.Flags().arithmeticChanged);
}

TEST_F(ArithmeticRowTest, ChoosingAnotherOperationRecomputesTheRowAtTheNextTick) {
  form.Tick();
  ASSERT_EQ(form.unreducedNumerator.Text(), "54");
  ASSERT_FALSE(form.Flags().arithmeticChanged);
  form.operationChoice.Choose(kDivide);
  EXPECT_TRUE(form.Flags().arithmeticChanged);
  form.Tick();
  EXPECT_EQ(form.operatorSign.Text(), "x");
  EXPECT_EQ(form.secondConvertedNumerator.Text() + "/" + form.secondConvertedDenominator.Text(), "3/8");
  EXPECT_EQ(form.reducedDecimal.Text(), "1.25");
  EXPECT_FALSE(form.Flags().arithmeticChanged);
  EXPECT_TRUE(reporter.shown.empty());
}

}  // namespace
}  // namespace numlark::testing
