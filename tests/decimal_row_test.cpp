/*
 * Checks how the text of one decimal number becomes a fraction in lowest terms and then a mixed
 * number. Typing marks the decimal as changed; DecimalFractionStep writes the fraction, and
 * DecimalMixedNumberStep reads those fields, so the two must run in that order. A step that is
 * screened or refused leaves its change flag set and its target fields as they were. Most tests
 * start from a row already showing 9 219/250, so fields left alone are easy to recognise. Steps
 * called directly let their errors reach the test, while a tick puts them in the row's message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/form_fixture.h"
#include "support/error_of.h"

namespace numlark::testing {
namespace {

// Each write is logged as name=text in the order it happens, so one comparison of the log checks
// the names, the values and their sequence.
void LogRowWrites(StartedForm& run) {
  CalculatorForm& form = run.form;
  run.LogWrites({{"decimalFractionNumerator", &form.decimalFractionNumerator},
                 {"decimalFractionDenominator", &form.decimalFractionDenominator},
                 {"decimalMixedWhole", &form.decimalMixedWhole},
                 {"decimalMixedNumerator", &form.decimalMixedNumerator},
                 {"decimalMixedDenominator", &form.decimalMixedDenominator}});
}

// A form whose decimal row shows 9.876 as 2469/250 and 9 219/250, as after
// the first tick, with the row's writes from then on logged.
struct ShownRow : StartedForm {
  // The row is calculated before logging starts, so the start value's own answers never appear in
  // writes, and an empty log means that the test's input changed nothing.
  ShownRow() {
    Recalculate();
    LogRowWrites(*this);
  }
  // Runs only the two decimal steps, without Tick. The fraction comes first because the mixed
  // number is worked out from its fields.
  void Recalculate() {
    form.DecimalFractionStep();
    form.DecimalMixedNumberStep();
  }
  // The order is fraction numerator and denominator, then whole, numerator and denominator of the
  // mixed number. The expected lists below follow it.
  std::vector<std::string> Row() const {
    return {form.decimalFractionNumerator.Text(), form.decimalFractionDenominator.Text(), form.decimalMixedWhole.Text(), form.decimalMixedNumerator.Text(), form.decimalMixedDenominator.Text()};
  }
};

TEST(DecimalRowTest, TheFirstTickShowsTheStartValueAsFractionThenMixedNumber) {
  // A plain StartedForm is needed here, since ShownRow would already have answered the start
  // value. 9.876 is 9876/1000, which reduces by 4 to 2469/250; 9 times 250 is 2250, leaving 219.
  StartedForm run;
  LogRowWrites(run);
  run.form.Tick();
  const std::vector<std::string> expected = {"decimalFractionNumerator=2469", "decimalFractionDenominator=250", "decimalMixedWhole=9", "decimalMixedNumerator=219", "decimalMixedDenominator=250"};
  EXPECT_EQ(run.writes, expected);
  // Both flags are clear after a single tick, so the mixed number doesn't wait for a second one.
  EXPECT_FALSE(run.form.Flags().decimalChanged);
  EXPECT_FALSE(run.form.Flags().decimalFractionChanged);
  EXPECT_TRUE(run.reporter.shown.empty());
}

struct AnsweredDecimal {
  const char* typed;
  const char *numerator, *denominator;
  // An empty whole stands for a value below 1 in size, so 0.5 gives 1/2 with no 0 before it. Zero
  // itself is shown as 0/1, also with the whole empty.
  const char *whole, *mixedNumerator, *mixedDenominator;  // null: the earlier mixed number stays
};
// Two tests go through these rows, one typing the text at once and one key by key. For 4.94 the
// fraction is 494/100, reduced to 247/50; 4 times 50 is 200, which leaves 47/50. In the last row
// the numerator is written as 1E15, a form the mixed number step passes over silently, so that row
// has no mixed number of its own.
const AnsweredDecimal kAnsweredDecimals[] = {
    {"0.5", "1", "2", "", "1", "2"},
    {".5", "1", "2", "", "1", "2"},
    {"2.5", "5", "2", "2", "1", "2"},
    {"0.125", "1", "8", "", "1", "8"},
    {"1.1", "11", "10", "1", "1", "10"},
    {"99999.99", "9999999", "100", "99999", "99", "100"},
    // The smallest multiplier finds 35/250 (at 50 the product misses 7 by
    // its last bit); the fraction is shown in lowest terms all the same.
    {"0.14", "7", "50", "", "7", "50"},
    {"16.31", "1631", "100", "16", "31", "100"},
    {"0.07", "7", "100", "", "7", "100"},
    {"4.94", "247", "50", "4", "47", "50"},
    {"9.876", "2469", "250", "9", "219", "250"},
    {"2.0", "2", "1", "2", "0", "1"},
    {"12345678", "12345678", "1", "12345678", "0", "1"},
    {"0", "0", "1", "", "0", "1"},  // answered like any other number
    {"0.0", "0", "1", "", "0", "1"},
    {"-0", "0", "1", "", "0", "1"},
    {"2.5e2", "250", "1", "250", "0", "1"},
    {"1e-400", "0", "1", "", "0", "1"},  // too small for a double: 0
    {" +7.5 ", "15", "2", "7", "1", "2"},
    {".1254136", "156767", "1250000", "", "156767", "1250000"},  // found as 4232709/33750000
    {".5586971", "5586971", "10000000", "", "5586971", "10000000"},  // found over 130000000
    {"1e-9", "1", "1000000000", "", "1", "1000000000"},
    // A negative fraction's mixed number carries the sign on its whole
    // part; below 1 it is the fraction alone, the sign on its numerator.
    {"-0.5", "-1", "2", "", "-1", "2"},
    {"-2.25", "-9", "4", "-2", "1", "4"},
    {"-1.5", "-3", "2", "-1", "1", "2"},
    {"-3", "-3", "1", "-3", "0", "1"},
    {"-0.14", "-7", "50", "", "-7", "50"},
    {"1e15", "1E15", "1", nullptr, nullptr, nullptr},
};

TEST(DecimalRowTest, DecimalNumbersBecomeFractionsAndMixedNumbers) {
  for (const auto& c : kAnsweredDecimals) {
    // A fresh row for each case, so that 9 219/250 is what remains wherever the mixed number isn't
    // written.
    ShownRow run;
    Type(run.form.decimalNumber, c.typed);
    run.Recalculate();
    const bool mixed = c.whole != nullptr;
    const std::vector<std::string> expected = {c.numerator, c.denominator, mixed ? c.whole : "9",
                                               mixed ? c.mixedNumerator : "219", mixed ? c.mixedDenominator : "250"};
    EXPECT_EQ(run.Row(), expected) << c.typed;
    EXPECT_FALSE(run.form.Flags().decimalChanged) << c.typed;
    // The fraction's flag stays set exactly in the rows without a mixed number, where the second
    // step hasn't taken the change up.
    EXPECT_EQ(run.form.Flags().decimalFractionChanged, !mixed) << c.typed;
    EXPECT_TRUE(run.reporter.shown.empty()) << c.typed;
  }
}

// Typed one key at a time with a tick between each, as a pupil types: no
// tick changes the text typed so far (a lone "0" stays before its "."), and
// the last key's tick shows the same answers as the whole text typed at once.
TEST(DecimalRowTest, TypingKeyByKeyKeepsEveryKeyAndEndsWithTheSameAnswers) {
  for (const auto& c : kAnsweredDecimals) {
    ShownRow run;
    const std::string typed = c.typed;
    for (std::size_t keys = 1; keys <= typed.size(); ++keys) {
      // Each pass sets the whole prefix again, so a change made by the tick would be overwritten
      // by the next key. That's why the text is checked after every tick.
      Type(run.form.decimalNumber, typed.substr(0, keys));
      run.form.Tick();
      ASSERT_EQ(run.form.decimalNumber.Text(), typed.substr(0, keys)) << typed;
    }
    EXPECT_EQ(run.form.decimalFractionNumerator.Text(), c.numerator) << typed;
    EXPECT_EQ(run.form.decimalFractionDenominator.Text(), c.denominator) << typed;
    // Without an expected mixed number nothing is compared: shorter prefixes, such as the 1 of
    // 1e15, have already replaced 9 219/250. Where one is expected, the message must be empty too,
    // even if a prefix on the way was refused.
    if (c.whole) {
      EXPECT_EQ(run.form.decimalMixedWhole.Text(), c.whole) << typed;
      EXPECT_EQ(run.form.decimalMixedNumerator.Text(), c.mixedNumerator) << typed;
      EXPECT_EQ(run.form.decimalMixedDenominator.Text(), c.mixedDenominator) << typed;
      EXPECT_EQ(Said(run.form.decimalRowMessage), "") << typed;
    }
  }
}

TEST(DecimalRowTest, TheFractionIsWrittenBeforeTheMixedNumber) {
  ShownRow run;
  Type(run.form.decimalNumber, "2.25");
  run.Recalculate();
  // 2.25 is 9/4, and 9 divided by 4 is 2 with 1 left over. The exact list also shows that each
  // field is written once.
  EXPECT_EQ(run.writes, (std::vector<std::string>{"decimalFractionNumerator=9", "decimalFractionDenominator=4", "decimalMixedWhole=2", "decimalMixedNumerator=1", "decimalMixedDenominator=4"}));
}

TEST(DecimalRowTest, TheSameFractionRewritesNothing) {
  ShownRow run;
  // The added zero changes the text but not the value, so the fraction is again 2469/250. The
  // change still counts as dealt with, and both flags end up clear.
  Type(run.form.decimalNumber, "9.8760");
  run.Recalculate();
  EXPECT_TRUE(run.writes.empty());
  EXPECT_FALSE(run.form.Flags().decimalChanged);
  EXPECT_FALSE(run.form.Flags().decimalFractionChanged);
}

TEST(DecimalRowTest, ScreenedDecimalTextsStopSilentlyAndStayPending) {
  struct Case {
    const char *typed, *after;
  } cases[] = {{"", ""}, {" ", " "}};
  // An empty text and a single space are passed over without an error, while two spaces are
  // refused in the next test.
  for (const auto& c : cases) {
    ShownRow run;
    Type(run.form.decimalNumber, c.typed);
    // The second pass shows that the first one neither used up the pending change nor altered the
    // text.
    for (int tick = 0; tick < 2; ++tick) {
      run.form.DecimalFractionStep();
      EXPECT_EQ(run.form.decimalNumber.Text(), c.after) << '"' << c.typed << '"';
      EXPECT_TRUE(run.writes.empty()) << '"' << c.typed << '"';
      EXPECT_TRUE(run.form.Flags().decimalChanged) << '"' << c.typed << '"';
    }
  }
}

// The comma is refused because the form starts with a point as its decimal sign. 1e400 is above
// the range of a double. 1e-300 is a value that a double can hold, so it is refused as too small
// for a fraction, whereas 1e-400 in the table above is read as 0 and answered with 0/1.
TEST(DecimalRowTest, RefusedDecimalTextsRaiseTheirErrorAndWriteNothing) {
  struct Case {
    const char* typed;
    const char* message;
  } cases[] = {
      {"  ", "'  ' is not a valid floating point value."},
      {"abc", "'abc' is not a valid floating point value."},
      {"9,876", "'9,876' is not a valid floating point value."},
      {"1e400", "Floating point overflow."},
      {"1e-300", "'1e-300' is too small to write as a fraction."},
      {"-1e-300", "'-1e-300' is too small to write as a fraction."},
      {"1e-320", "'1e-320' is too small to write as a fraction."},
      {"1e-17", "'1e-17' is too small to write as a fraction."},
  };
  for (const auto& c : cases) {
    ShownRow run;
    Type(run.form.decimalNumber, c.typed);
    EXPECT_EQ(ErrorOf([&] { return run.form.DecimalFractionStep(); }), c.message) << c.typed;
    EXPECT_TRUE(run.writes.empty()) << c.typed;
    EXPECT_TRUE(run.form.Flags().decimalChanged) << c.typed;
    // The refused text stays as typed, so the pupil can correct it.
    EXPECT_EQ(run.form.decimalNumber.Text(), c.typed);
  }
}

// A signed 32-bit number ends at 2147483647. The fraction step may go beyond that, but the mixed
// number step refuses such a part, be it the numerator of 3e9 or the denominator of 1e-10. 5e14 is
// still written in plain digits and so raises the error, unlike 1E15, which is passed over
// silently.
TEST(DecimalRowTest, FractionsBeyondThirtyTwoBitsFailInTheMixedNumber) {
  struct Case {
    const char* typed;
    const char *numerator, *denominator;
    const char* refused;
  } cases[] = {
      {"3e9", "3000000000", "1", "3000000000"},
      {"5e14", "500000000000000", "1", "500000000000000"},
      {"1e-10", "1", "10000000000", "10000000000"},
  };
  for (const auto& c : cases) {
    ShownRow run;
    Type(run.form.decimalNumber, c.typed);
    run.form.DecimalFractionStep();
    EXPECT_EQ(run.form.decimalFractionNumerator.Text(), c.numerator);
    EXPECT_EQ(run.form.decimalFractionDenominator.Text(), c.denominator);
    EXPECT_EQ(ErrorOf([&] { return run.form.DecimalMixedNumberStep(); }),
              std::string("'") + c.refused + "' is not a valid integer value.");
    // After the refusal the row shows the new fraction beside the earlier mixed number, and the
    // flag below marks that the two don't belong together yet.
    EXPECT_EQ(run.Row(), (std::vector<std::string>{c.numerator, c.denominator, "9", "219", "250"}));
    EXPECT_TRUE(run.form.Flags().decimalFractionChanged);
  }
}

TEST(DecimalRowTest, TheMixedNumberReportsATooLargeNumeratorFirst) {
  ShownRow run;
  run.form.decimalFractionNumerator.SetText("3000000000");
  run.form.decimalFractionDenominator.SetText("4000000000");
  // Both parts are too large, and the message names the numerator, so it has to be converted
  // before the denominator.
  EXPECT_EQ(ErrorOf([&] { return run.form.DecimalMixedNumberStep(); }), "'3000000000' is not a valid integer value.");
}

TEST(DecimalRowTest, TheMixedNumberScreensItsFraction) {
  struct Case {
    const char *numerator, *denominator;
    const char* denominatorAfter;
  } cases[] = {
      {"--1", "2", "2"},
      {"-", "2", "2"},
      {"1E15", "1", "1"},
      {"5", " 2", " 2"},
      {"", "2", "2"},
  };
  for (const auto& c : cases) {
    ShownRow run;
    run.form.decimalFractionNumerator.SetText(c.numerator);
    run.form.decimalFractionDenominator.SetText(c.denominator);
    run.writes.clear();
    // The step is called without ErrorOf, so an exception would fail the test: a doubled or lone
    // sign, an exponent, a leading space and an empty text must all be passed over silently.
    run.form.DecimalMixedNumberStep();
    EXPECT_EQ(run.form.decimalFractionDenominator.Text(), c.denominatorAfter) << c.numerator << '/' << c.denominator;
    EXPECT_EQ(run.Row(), (std::vector<std::string>{c.numerator, c.denominatorAfter, "9", "219", "250"}));
    // Building ShownRow left this flag clear, so finding it set means that the new fraction is
    // still waiting for its mixed number.
    EXPECT_TRUE(run.form.Flags().decimalFractionChanged);
  }
}

// A denominator is never emptied: whatever way its 0 is written, the mixed
// number waits with the division by 0 as its reason.
TEST(DecimalRowTest, TheMixedNumberRefusesADenominatorOfValueZero) {
  // 0.0 and 0e5 aren't written as whole numbers, yet they must give the division error and not the
  // one for an invalid integer. The zero is therefore judged by value before the text is
  // converted.
  for (const char* denominator : {"0", "00", "0.0", "-0", "0e5"}) {
    ShownRow run;
    run.form.decimalFractionNumerator.SetText("5");
    run.form.decimalFractionDenominator.SetText(denominator);
    run.writes.clear();
    EXPECT_EQ(ErrorOf([&] { return run.form.DecimalMixedNumberStep(); }), "Floating point division by zero.") << denominator;
    EXPECT_EQ(run.Row(), (std::vector<std::string>{"5", denominator, "9", "219", "250"}));
    EXPECT_TRUE(run.form.Flags().decimalFractionChanged) << denominator;
  }
}

TEST(DecimalRowTest, WithACommaSeparatorTheStartValueIsRefusedUntilCorrected) {
  StartedForm run;
  // Changing the separator doesn't rewrite the start text, which keeps its point and is refused on
  // the next tick.
  run.form.SetDecimalSeparator(",");
  run.form.Tick();
  EXPECT_EQ(Said(run.form.decimalRowMessage), "'9.876' is not a valid floating point value.");
  // The form had not ticked before the refusal, so there is no earlier answer and the fraction is
  // still empty.
  EXPECT_EQ(run.form.decimalFractionNumerator.Text(), "");
  EXPECT_TRUE(run.form.Flags().decimalChanged);

  Type(run.form.decimalNumber, "9,876");
  run.form.Tick();
  EXPECT_EQ(run.form.decimalFractionNumerator.Text(), "2469");
  EXPECT_EQ(run.form.decimalFractionDenominator.Text(), "250");
  EXPECT_EQ(run.form.decimalMixedWhole.Text(), "9");
  EXPECT_EQ(run.form.decimalMixedNumerator.Text(), "219");
  EXPECT_EQ(run.form.decimalMixedDenominator.Text(), "250");
  // The accepted text clears the message of the refusal before it. Neither tick goes to the
  // reporter, since a refusal while ticking belongs in the row.
  EXPECT_EQ(Said(run.form.decimalRowMessage), "");
  EXPECT_TRUE(run.reporter.shown.empty());
}

}  // namespace
}  // namespace numlark::testing
