#include <gtest/gtest.h>

#include "errors.h"
#include "form_fixture.h"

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
    form.Edit1.SetText(c.w), form.Edit2.SetText(c.n), form.Edit3.SetText(c.d);
    form.Button1Click();
    EXPECT_EQ(form.Edit4.Text(), c.numerator) << c.w << ' ' << c.n << '/' << c.d;
    EXPECT_EQ(form.Edit5.Text(), c.denominator);
    EXPECT_EQ(form.Edit4.Hint(), c.hint);
    EXPECT_FALSE(form.Flags().MixedChanged);
    EXPECT_FALSE(form.Flags().ImproperChanged);
  }
}

TEST_F(MixedNumberRowTest, ImproperFractionBecomesTheMixedNumberAndKeepsTheHint) {
  form.Button1Click();
  struct Case {
    const char *numerator, *denominator, *w, *n, *d;
  } cases[] = {
      {"22", "9", "2", "4", "9"},       {"3", "9", "0", "3", "9"},         {"18", "9", "2", "0", "9"},
      {"0", "9", "0", "0", "9"},        {"123456", "7", "17636", "4", "7"}, {"21", "09", "2", "3", "09"},
      {"2147483647", "1", "2147483647", "0", "1"},
  };
  for (const auto& c : cases) {
    form.Edit4.SetText(c.numerator), form.Edit5.SetText(c.denominator);
    form.Button1Click();
    EXPECT_EQ(form.Edit1.Text(), c.w) << c.numerator << '/' << c.denominator;
    EXPECT_EQ(form.Edit2.Text(), c.n);
    EXPECT_EQ(form.Edit3.Text(), c.d);
    EXPECT_EQ(form.Edit4.Hint(), "3 + ( 2 x 9 )");
    EXPECT_FALSE(form.Flags().MixedChanged || form.Flags().ImproperChanged);
  }
}

TEST_F(MixedNumberRowTest, ScreeningStopsSilentlyAndKeepsTheDirection) {
  const char* refused[] = {"", " 2", "2 ", "-2", "+2", "2.5", "x"};
  for (TEdit TForm1::*input : {&TForm1::Edit1, &TForm1::Edit2, &TForm1::Edit3}) {
    for (const char* text : refused) {
      StartedForm run;
      run.LogWrites({{"Edit4", &run.form.Edit4}, {"Edit5", &run.form.Edit5}});
      Type(run.form.*input, text);
      run.form.Button1Click();
      EXPECT_TRUE(run.writes.empty()) << '"' << text << '"';
      EXPECT_TRUE(run.form.Flags().MixedChanged);
      EXPECT_EQ(run.form.Edit4.Hint(), "");
    }
  }
  for (TEdit TForm1::*input : {&TForm1::Edit4, &TForm1::Edit5}) {
    for (const char* text : refused) {
      StartedForm run;
      run.LogWrites({{"Edit1", &run.form.Edit1}, {"Edit2", &run.form.Edit2}, {"Edit3", &run.form.Edit3}});
      Type(run.form.*input, text);
      run.form.Button1Click();
      EXPECT_TRUE(run.writes.empty()) << '"' << text << '"';
      EXPECT_TRUE(run.form.Flags().ImproperChanged);
    }
  }
}

TEST_F(MixedNumberRowTest, ADenominatorZeroIsEmptiedAndNothingElseChanges) {
  Type(form.Edit3, "0");
  form.Button1Click();
  EXPECT_EQ(form.Edit3.Text(), "");
  EXPECT_EQ(form.Edit4.Text(), "21");
  EXPECT_TRUE(form.Flags().MixedChanged);

  Type(form.Edit5, "0");
  form.Button1Click();
  EXPECT_EQ(form.Edit5.Text(), "");
  EXPECT_EQ(form.Edit1.Text(), "2");
  EXPECT_TRUE(form.Flags().ImproperChanged);
}

TEST_F(MixedNumberRowTest, ADenominatorOfZerosFailsBeforeAnythingIsWritten) {
  for (const auto& c : kOverZeroZero) {
    StartedForm run;
    run.LogWrites({{"Edit1", &run.form.Edit1}, {"Edit2", &run.form.Edit2}, {"Edit3", &run.form.Edit3}});
    Type(run.form.Edit4, c.numerator);
    Type(run.form.Edit5, "00");
    try {
      run.form.Button1Click();
      ADD_FAILURE() << "no error for " << c.numerator << "/00";
    } catch (const CalcError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
    EXPECT_TRUE(run.writes.empty());
    EXPECT_TRUE(run.form.Flags().ImproperChanged);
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
    run.form.Edit1.SetText(c.w), run.form.Edit2.SetText(c.n), run.form.Edit3.SetText(c.d);
    try {
      run.form.Button1Click();
      ADD_FAILURE() << "accepted";
    } catch (const EConvertError& e) {
      EXPECT_EQ(std::string(e.what()), std::string("'") + c.reported + "' is not a valid integer value");
    }
    EXPECT_EQ(run.form.Edit4.Text(), "21");
  }
}

TEST_F(MixedNumberRowTest, ANumeratorBeyondThirtyTwoBitsIsShownTrueNotWrapped) {
  // The improper direction may write a whole part the four-character limit
  // would never let the user type.
  Type(form.Edit4, "2147483647");
  Type(form.Edit5, "1");
  form.Button1Click();
  ASSERT_EQ(form.Edit1.Text(), "2147483647");
  Type(form.Edit3, "2");
  form.Button1Click();
  EXPECT_EQ(form.Edit4.Text(), "4294967294");
}

}  // namespace
}  // namespace numlark::testing
