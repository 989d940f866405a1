/*
 * Drives the row that turns a mixed number into an improper fraction and back, through the form's
 * own fields. Text put into a field marks its side as changed, MixedNumberStep converts from the
 * marked side, and a successful step leaves both marks clear. The fixture's form carries its
 * contents from case to case within a test, while a StartedForm gives one case fresh fields and a
 * log of writes, which shows that a refused input wrote nothing. Tick runs the whole row, with the
 * simplified fraction and the decimal as well.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "support/form_fixture.h"
#include "support/error_of.h"

namespace numlark::testing {
namespace {

class MixedNumberRowTest : public FormTest {};

// The hint spells out the sum behind the numerator: 2 3/9 gives 3 + 2 x 9 = 21. A minus on the
// whole part alone negates the finished sum, so -1 2/3 is -( 2 + 3 ) = -5, while a minus on both
// parts adds two negative numbers, -2 + -3, and also reaches -5. The denominator and the hint keep
// leading zeros as typed; the numerator is a freshly written number.
TEST_F(MixedNumberRowTest, MixedNumberBecomesTheImproperFractionWithItsWorking) {
  struct Case {
    const char *w, *n, *d, *numerator, *denominator, *hint;
  } cases[] = {
      {"2", "3", "9", "21", "9", "3 + ( 2 x 9 )"},
      {"02", "03", "09", "21", "09", "03 + ( 02 x 09 )"},
      {"0", "5", "7", "5", "7", "5 + ( 0 x 7 )"},
      // No whole part is the whole part 0, as the way back writes it.
      {"", "5", "7", "5", "7", "5 + ( 0 x 7 )"},
      {"", "-2", "3", "-2", "3", "-2 + ( 0 x 3 )"},
      // A minus is read as in the arithmetic row.
      {"-1", "2", "3", "-5", "3", "-( 2 + ( 1 x 3 ) )"},
      {"-0", "2", "3", "-2", "3", "-( 2 + ( 0 x 3 ) )"},
      {"0", "-2", "3", "-2", "3", "-2 + ( 0 x 3 )"},
      {"-1", "-2", "3", "-5", "3", "-2 + ( -1 x 3 )"},
      {"9999", "9999", "9999", "99990000", "9999", "9999 + ( 9999 x 9999 )"},
  };
  for (const auto& c : cases) {
    // The loop reuses one form, so all three fields are replaced before the step; one left out
    // would still hold the previous case's text.
    form.mixedWhole.SetText(c.w), form.mixedNumerator.SetText(c.n), form.mixedDenominator.SetText(c.d);
    form.MixedNumberStep();
    EXPECT_EQ(form.improperNumerator.Text(), c.numerator) << c.w << ' ' << c.n << '/' << c.d;
    EXPECT_EQ(form.improperDenominator.Text(), c.denominator);
    EXPECT_EQ(HintOf(form.improperNumerator), c.hint);
    // Writing the result must not count as an edit of the improper side, or the next step would
    // convert the answer back.
    EXPECT_FALSE(form.Flags().mixedChanged);
    EXPECT_FALSE(form.Flags().improperChanged);
  }
}

TEST_F(MixedNumberRowTest, ImproperFractionBecomesTheMixedNumberAndKeepsTheHint) {
  // This step converts the starting contents and leaves the hint that the cases below expect to
  // find untouched.
  form.MixedNumberStep();
  struct Case {
    const char *numerator, *denominator, *w, *n, *d;
  } cases[] = {
      {"22", "9", "2", "4", "9"},       {"18", "9", "2", "0", "9"},         {"123456", "7", "17636", "4", "7"},
      {"21", "09", "2", "3", "09"},     {"2147483647", "1", "2147483647", "0", "1"},
      // Below 1 the fraction alone, as pupils write it.
      {"3", "9", "", "3", "9"},         {"0", "9", "", "0", "9"},
      // The sign of a negative one on its whole part, or below 1 on its
      // numerator.
      {"-5", "3", "-1", "2", "3"},       {"-2", "3", "", "-2", "3"},        {"-6", "3", "-2", "0", "3"},
  };
  // The whole part is the quotient and the numerator the remainder: 123456/7 is 17636 x 7 = 123452
  // with 4 left over. For -5/3 that is 1 with 2 left over, the minus moved to the whole part.
  for (const auto& c : cases) {
    form.improperNumerator.SetText(c.numerator), form.improperDenominator.SetText(c.denominator);
    form.MixedNumberStep();
    EXPECT_EQ(form.mixedWhole.Text(), c.w) << c.numerator << '/' << c.denominator;
    EXPECT_EQ(form.mixedNumerator.Text(), c.n);
    EXPECT_EQ(form.mixedDenominator.Text(), c.d);
    EXPECT_EQ(HintOf(form.improperNumerator), "3 + ( 2 x 9 )");
    EXPECT_FALSE(form.Flags().mixedChanged || form.Flags().improperChanged);
  }
}

TEST_F(MixedNumberRowTest, ScreeningStopsSilentlyAndKeepsTheDirection) {
  // A minus is a whole number's own, but not a denominator's.
  const char* refused[] = {"", " 2", "2 ", "+2", "2.5", "x", "--2", "-"};
  const char* refusedInADenominator[] = {"-2"};
  for (EditControl CalculatorForm::*input : {&CalculatorForm::mixedWhole, &CalculatorForm::mixedNumerator, &CalculatorForm::mixedDenominator}) {
    std::vector<const char*> texts(std::begin(refused), std::end(refused));
    // An empty whole part is no whole part.
    if (input == &CalculatorForm::mixedWhole) texts.erase(texts.begin());
    // A minus is refused in the denominator alone, so "-2" joins the list for that field and stays
    // a valid input for the other two.
    if (input == &CalculatorForm::mixedDenominator) texts.insert(texts.end(), std::begin(refusedInADenominator), std::end(refusedInADenominator));
    for (const char* text : texts) {
      StartedForm run;
      // The log covers the fields this direction writes to, so an empty log means the step stopped
      // before its first write.
      run.LogWrites({{"improperNumerator", &run.form.improperNumerator}, {"improperDenominator", &run.form.improperDenominator}});
      Type(run.form.*input, text);
      run.form.MixedNumberStep();
      EXPECT_TRUE(run.writes.empty()) << '"' << text << '"';
      // The flag stays set, so the side being typed in is still the one to convert once its text
      // becomes readable.
      EXPECT_TRUE(run.form.Flags().mixedChanged);
      EXPECT_EQ(HintOf(run.form.improperNumerator), "");
    }
  }
  for (EditControl CalculatorForm::*input : {&CalculatorForm::improperNumerator, &CalculatorForm::improperDenominator}) {
    // Nothing is taken off the list here: unlike a missing whole part, an empty improper numerator
    // or denominator stops the step.
    std::vector<const char*> texts(std::begin(refused), std::end(refused));
    if (input == &CalculatorForm::improperDenominator) texts.insert(texts.end(), std::begin(refusedInADenominator), std::end(refusedInADenominator));
    for (const char* text : texts) {
      StartedForm run;
      run.LogWrites({{"mixedWhole", &run.form.mixedWhole}, {"mixedNumerator", &run.form.mixedNumerator}, {"mixedDenominator", &run.form.mixedDenominator}});
      Type(run.form.*input, text);
      run.form.MixedNumberStep();
      EXPECT_TRUE(run.writes.empty()) << '"' << text << '"';
      EXPECT_TRUE(run.form.Flags().improperChanged);
    }
  }
}

// Either way, a denominator 0 however typed is kept as typed and refused
// with the division by 0 before anything is written.
TEST_F(MixedNumberRowTest, ADenominatorOfValueZeroIsKeptAndRefusedBeforeAnythingIsWritten) {
  for (const char* zero : kZeroDenominators) {
    // With 0 over 0 as well as 21 over 0, the error must be the division by 0, whatever the
    // numerator is.
    for (const char* numerator : {"21", "0"}) {
      StartedForm run;
      run.LogWrites({{"improperNumerator", &run.form.improperNumerator}, {"improperDenominator", &run.form.improperDenominator}});
      Type(run.form.mixedNumerator, numerator);
      Type(run.form.mixedDenominator, zero);
      EXPECT_EQ(ErrorOf([&] { return run.form.MixedNumberStep(); }), kDivisionByZero) << numerator << '/' << zero;
      EXPECT_EQ(run.form.mixedDenominator.Text(), zero);
      EXPECT_TRUE(run.writes.empty());
      EXPECT_TRUE(run.form.Flags().mixedChanged);
    }
    for (const char* numerator : {"21", "0"}) {
      StartedForm run;
      run.LogWrites({{"mixedWhole", &run.form.mixedWhole}, {"mixedNumerator", &run.form.mixedNumerator}, {"mixedDenominator", &run.form.mixedDenominator}});
      Type(run.form.improperNumerator, numerator);
      Type(run.form.improperDenominator, zero);
      EXPECT_EQ(ErrorOf([&] { return run.form.MixedNumberStep(); }), kDivisionByZero) << numerator << '/' << zero;
      EXPECT_EQ(run.form.improperDenominator.Text(), zero);
      EXPECT_TRUE(run.writes.empty());
      EXPECT_TRUE(run.form.Flags().improperChanged);
    }
  }
}

// A negative mixed number goes through the whole row as it does in the
// arithmetic row, and back.
TEST_F(MixedNumberRowTest, ANegativeMixedNumberIsConvertedSimplifiedAndWrittenAsADecimal) {
  Type(form.mixedWhole, "-1"), Type(form.mixedNumerator, "2"), Type(form.mixedDenominator, "3");
  // One tick carries the conversion on through simplifying and the decimal, which has fifteen
  // significant digits.
  form.Tick();
  EXPECT_EQ(form.improperNumerator.Text() + "/" + form.improperDenominator.Text(), "-5/3");
  EXPECT_EQ(form.simplifiedNumerator.Text() + "/" + form.simplifiedDenominator.Text(), "-5/3");
  EXPECT_EQ(form.decimalValue.Text(), "-1.66666666666667");
  EXPECT_EQ(Said(form.mixedRowMessage), "");

  // Typing on the improper side turns the direction round; the denominator 3 is still there, so
  // -7/3 becomes -2 1/3, since 2 x 3 + 1 = 7.
  Type(form.improperNumerator, "-7");
  form.Tick();
  EXPECT_EQ(form.mixedWhole.Text() + " " + form.mixedNumerator.Text() + "/" + form.mixedDenominator.Text(), "-2 1/3");
}

// Several fields can be too large at once, and the error names the first in reading order. In the
// first case all three are, and the numerator is reported; the whole part is named when the other
// two fit.
TEST_F(MixedNumberRowTest, TooLargeTextsAreReportedNumeratorThenDenominatorThenWholePart) {
  struct Case {
    const char *w, *n, *d, *reported;
  } cases[] = {
      {"2147483648", "2147483649", "2147483650", "2147483649"},
      {"2147483648", "3", "2147483650", "2147483650"},
      {"2147483648", "3", "9", "2147483648"},
  };
  for (const auto& c : cases) {
    StartedForm run;
    run.form.mixedWhole.SetText(c.w), run.form.mixedNumerator.SetText(c.n), run.form.mixedDenominator.SetText(c.d);
    EXPECT_EQ(ErrorOf([&] { return run.form.MixedNumberStep(); }),
              std::string("'") + c.reported + "' is not a valid integer value.");
    // 21 is the numerator the form started with, so the failed step left it alone.
    EXPECT_EQ(run.form.improperNumerator.Text(), "21");
  }
}

TEST_F(MixedNumberRowTest, ANumeratorBeyondThirtyTwoBitsIsShownTrueNotWrapped) {
  // The improper direction may write a whole part the four-character limit
  // would never let the user type.
  Type(form.improperNumerator, "2147483647");
  Type(form.improperDenominator, "1");
  form.MixedNumberStep();
  ASSERT_EQ(form.mixedWhole.Text(), "2147483647");
  // The fraction 0/1 left by the first step becomes 0/2, so the numerator is 2147483647 x 2 + 0 =
  // 4294967294, which a signed 32-bit result would show as -2.
  Type(form.mixedDenominator, "2");
  form.MixedNumberStep();
  EXPECT_EQ(form.improperNumerator.Text(), "4294967294");
}

}  // namespace
}  // namespace numlark::testing
