#include <gtest/gtest.h>

#include "support/form_fixture.h"
#include "support/error_of.h"

namespace numlark::testing {
namespace {

class MixedNumberRowTest : public FormTest {};

TEST_F(MixedNumberRowTest, MixedNumberBecomesTheImproperFractionWithItsWorking) {
  struct Case {
    const char *w, *n, *d, *numerator, *denominator, *hint;
  } cases[] = {
      {"2", "3", "9", "21", "9", "3 + ( 2 x 9 )"},
      {"02", "03", "09", "21", "09", "03 + ( 02 x 09 )"},
      {"0", "5", "7", "5", "7", "5 + ( 0 x 7 )"},
      {"3", "4", "00", "4", "00", "4 + ( 3 x 00 )"},
      {"9999", "9999", "9999", "99990000", "9999", "9999 + ( 9999 x 9999 )"},
  };
  for (const auto& c : cases) {
    form.mixedWhole.SetText(c.w), form.mixedNumerator.SetText(c.n), form.mixedDenominator.SetText(c.d);
    form.MixedNumberStep();
    EXPECT_EQ(form.improperNumerator.Text(), c.numerator) << c.w << ' ' << c.n << '/' << c.d;
    EXPECT_EQ(form.improperDenominator.Text(), c.denominator);
    EXPECT_EQ(form.improperNumerator.Hint(), c.hint);
    EXPECT_FALSE(form.Flags().mixedChanged);
    EXPECT_FALSE(form.Flags().improperChanged);
  }
}

TEST_F(MixedNumberRowTest, ImproperFractionBecomesTheMixedNumberAndKeepsTheHint) {
  form.MixedNumberStep();
  struct Case {
    const char *numerator, *denominator, *w, *n, *d;
  } cases[] = {
      {"22", "9", "2", "4", "9"},       {"3", "9", "0", "3", "9"},         {"18", "9", "2", "0", "9"},
      {"0", "9", "0", "0", "9"},        {"123456", "7", "17636", "4", "7"}, {"21", "09", "2", "3", "09"},
      {"2147483647", "1", "2147483647", "0", "1"},
  };
  for (const auto& c : cases) {
    form.improperNumerator.SetText(c.numerator), form.improperDenominator.SetText(c.denominator);
    form.MixedNumberStep();
    EXPECT_EQ(form.mixedWhole.Text(), c.w) << c.numerator << '/' << c.denominator;
    EXPECT_EQ(form.mixedNumerator.Text(), c.n);
    EXPECT_EQ(form.mixedDenominator.Text(), c.d);
    EXPECT_EQ(form.improperNumerator.Hint(), "3 + ( 2 x 9 )");
    EXPECT_FALSE(form.Flags().mixedChanged || form.Flags().improperChanged);
  }
}

TEST_F(MixedNumberRowTest, ScreeningStopsSilentlyAndKeepsTheDirection) {
  const char* refused[] = {"", " 2", "2 ", "-2", "+2", "2.5", "x"};
  for (EditControl CalculatorForm::*input : {&CalculatorForm::mixedWhole, &CalculatorForm::mixedNumerator, &CalculatorForm::mixedDenominator}) {
    for (const char* text : refused) {
      StartedForm run;
      run.LogWrites({{"improperNumerator", &run.form.improperNumerator}, {"improperDenominator", &run.form.improperDenominator}});
      Type(run.form.*input, text);
      run.form.MixedNumberStep();
      EXPECT_TRUE(run.writes.empty()) << '"' << text << '"';
      EXPECT_TRUE(run.form.Flags().mixedChanged);
      EXPECT_EQ(run.form.improperNumerator.Hint(), "");
    }
  }
  for (EditControl CalculatorForm::*input : {&CalculatorForm::improperNumerator, &CalculatorForm::improperDenominator}) {
    for (const char* text : refused) {
      StartedForm run;
      run.LogWrites({{"mixedWhole", &run.form.mixedWhole}, {"mixedNumerator", &run.form.mixedNumerator}, {"mixedDenominator", &run.form.mixedDenominator}});
      Type(run.form.*input, text);
      run.form.MixedNumberStep();
      EXPECT_TRUE(run.writes.empty()) << '"' << text << '"';
      EXPECT_TRUE(run.form.Flags().improperChanged);
    }
  }
}

TEST_F(MixedNumberRowTest, ADenominatorZeroIsEmptiedAndNothingElseChanges) {
  Type(form.mixedDenominator, "0");
  form.MixedNumberStep();
  EXPECT_EQ(form.mixedDenominator.Text(), "");
  EXPECT_EQ(form.improperNumerator.Text(), "21");
  EXPECT_TRUE(form.Flags().mixedChanged);

  Type(form.improperDenominator, "0");
  form.MixedNumberStep();
  EXPECT_EQ(form.improperDenominator.Text(), "");
  EXPECT_EQ(form.mixedWhole.Text(), "2");
  EXPECT_TRUE(form.Flags().improperChanged);
}

TEST_F(MixedNumberRowTest, ADenominatorOfZerosFailsBeforeAnythingIsWritten) {
  for (const auto& c : kOverZeroZero) {
    StartedForm run;
    run.LogWrites({{"mixedWhole", &run.form.mixedWhole}, {"mixedNumerator", &run.form.mixedNumerator}, {"mixedDenominator", &run.form.mixedDenominator}});
    Type(run.form.improperNumerator, c.numerator);
    Type(run.form.improperDenominator, "00");
    EXPECT_EQ(ErrorOf([&] { return run.form.MixedNumberStep(); }), c.message) << c.numerator << "/00";
    EXPECT_TRUE(run.writes.empty());
    EXPECT_TRUE(run.form.Flags().improperChanged);
  }
}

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
  Type(form.mixedDenominator, "2");
  form.MixedNumberStep();
  EXPECT_EQ(form.improperNumerator.Text(), "4294967294");
}

}  // namespace
}  // namespace numlark::testing
