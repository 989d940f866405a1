/*
 * Runs the reduction of an improper fraction and its decimal value through the form's text fields,
 * and checks the texts, the order of writes and the changed flags left behind. Typing marks a
 * fraction as changed, the reduction writes the reduced fields, and a change there makes the
 * decimal value due. Some tests call the two steps directly to look at one of them alone, others
 * run a whole tick. The last test leaves the form aside and compares the reduction with a literal
 * counting search on random texts.
 */
#include "sections/simplified_fraction.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "support/form_fixture.h"
#include "support/literal_searches.h"

namespace numlark::testing {
namespace {

class SimplifiedFractionTest : public FormTest {
 protected:
  // The user types an improper fraction; the reduced fraction and the
  // decimal value follow as in a tick.
  void Enter(const std::string& numerator, const std::string& denominator) {
    Type(form.improperNumerator, numerator);
    Type(form.improperDenominator, denominator);
    // The reduction has to go first: the decimal value is due once a reduced field has changed.
    form.SimplifiedFractionStep();
    form.DecimalValueStep();
  }
};

TEST_F(SimplifiedFractionTest, ReducesAndWritesTheDecimalValue) {
  // Decimals carry at most 15 significant digits with trailing zeros dropped, so 2/3 gives
  // 0.666666666666667 but 10/4 gives 2.5. The exponent form starts between 1/10000, still 0.0001,
  // and 1/100000, written 1E-5. A numerator 0 reduces to 0/1, and 2147483647 is the largest value
  // a signed 32-bit integer holds.
  struct Case {
    const char *numerator, *denominator, *reducedNumerator, *reducedDenominator, *decimal;
  } cases[] = {
      {"21", "9", "7", "3", "2.33333333333333"},
      {"10", "4", "5", "2", "2.5"},
      {"3", "12", "1", "4", "0.25"},
      {"13", "7", "13", "7", "1.85714285714286"},
      {"14", "7", "2", "1", "2"},
      {"2", "3", "2", "3", "0.666666666666667"},
      {"1", "7", "1", "7", "0.142857142857143"},
      {"0", "5", "0", "1", "0"},
      {"007", "014", "1", "2", "0.5"},
      {"1", "10000", "1", "10000", "0.0001"},
      {"1", "100000", "1", "100000", "1E-5"},
      {"2147483647", "1", "2147483647", "1", "2147483647"},
      {"1", "2147483647", "1", "2147483647", "4.6566128752458E-10"},
      {"2147483646", "2147483647", "2147483646", "2147483647", "0.999999999534339"},
  };
  // One form serves all rows, so each row starts from the results of the row before.
  for (const auto& c : cases) {
    Enter(c.numerator, c.denominator);
    EXPECT_EQ(form.simplifiedNumerator.Text(), c.reducedNumerator) << c.numerator << '/' << c.denominator;
    EXPECT_EQ(form.simplifiedDenominator.Text(), c.reducedDenominator) << c.numerator << '/' << c.denominator;
    EXPECT_EQ(form.decimalValue.Text(), c.decimal) << c.numerator << '/' << c.denominator;
  }
}

TEST_F(SimplifiedFractionTest, TheDenominatorIsWrittenBeforeTheNumeratorAndDrivesTheDecimalValue) {
  // The first tick settles the starting values before logging begins, so the log holds only what
  // the typed 10/4 causes.
  form.Tick();
  LogWrites({{"simplifiedNumerator", &form.simplifiedNumerator}, {"simplifiedDenominator", &form.simplifiedDenominator}, {"decimalValue", &form.decimalValue}});
  Type(form.improperNumerator, "10");
  Type(form.improperDenominator, "4");
  form.Tick();
  EXPECT_EQ(writes, (std::vector<std::string>{"simplifiedDenominator=2", "simplifiedNumerator=5", "decimalValue=2.5"}));
  // The decimal value has been brought up to date within the same tick, which clears the flag.
  EXPECT_FALSE(form.Flags().simplifiedChanged);
}

TEST_F(SimplifiedFractionTest, AnEqualFractionChangesNothingAndLeavesTheDecimalValueAlone) {
  form.Tick();
  EXPECT_EQ(form.decimalValue.Text(), "2.33333333333333");
  LogWrites({{"simplifiedNumerator", &form.simplifiedNumerator}, {"simplifiedDenominator", &form.simplifiedDenominator}, {"decimalValue", &form.decimalValue}});
  // 42/18 divided by 6 is 7/3, the same as the starting 21/9 divided by 3. The reduced fields
  // already show it, so they are not written and nothing makes the decimal value due.
  Type(form.improperNumerator, "42");
  Type(form.improperDenominator, "18");
  form.Tick();
  EXPECT_TRUE(writes.empty());
  EXPECT_FALSE(form.Flags().simplifiedChanged);
}

TEST_F(SimplifiedFractionTest, WaitsWhileAMixedNumberEditIsNotYetConverted) {
  Type(form.improperNumerator, "10");
  Type(form.improperDenominator, "4");
  // This edit leaves the mixed number waiting for its conversion, which would replace the improper
  // fraction, so the reduction of 10/4 to 5/2 must hold back.
  Type(form.mixedWhole, "5");
  LogWrites({{"simplifiedNumerator", &form.simplifiedNumerator}, {"simplifiedDenominator", &form.simplifiedDenominator}});
  form.SimplifiedFractionStep();
  EXPECT_TRUE(writes.empty());
}

TEST_F(SimplifiedFractionTest, ADenominatorOfValueZeroIsKeptAndRefusedWhileTheResultsKeepTheirTexts) {
  for (const char* zero : kZeroDenominators) {
    // Each calculation gets a fresh form for each text, so that a refusal by one cannot affect the
    // other.
    for (auto calculation : {&CalculatorForm::SimplifiedFractionStep, &CalculatorForm::DecimalValueStep}) {
      StartedForm run;
      run.form.Tick();
      // The x serves only to set the flag. The decimal step still fails on the improper
      // denominator, as it divides the improper fraction and not the reduced one.
      Type(run.form.simplifiedNumerator, "x");  // the decimal value is due
      run.LogWrites({{"improperDenominator", &run.form.improperDenominator},
                     {"simplifiedNumerator", &run.form.simplifiedNumerator},
                     {"simplifiedDenominator", &run.form.simplifiedDenominator},
                     {"decimalValue", &run.form.decimalValue}});
      Type(run.form.improperDenominator, zero);
      EXPECT_EQ(ErrorOf([&] { return (run.form.*calculation)(); }), kDivisionByZero) << zero;
      // The single entry is the typing itself, logged because logging starts before it; the
      // calculation adds none.
      EXPECT_EQ(run.writes, (std::vector<std::string>{std::string("improperDenominator=") + zero}));
      // Both flags stay set after the error, so the work remains due until the denominator is
      // corrected.
      EXPECT_TRUE(run.form.Flags().improperChanged);
      EXPECT_TRUE(run.form.Flags().simplifiedChanged);
    }
  }
}

TEST_F(SimplifiedFractionTest, ANegativeImproperFractionIsSimplifiedWithItsSign) {
  Type(form.improperNumerator, "-10");
  Type(form.improperDenominator, "6");
  form.SimplifiedFractionStep();
  form.DecimalValueStep();
  // The greatest common divisor of 10 and 6 is 2, and the sign stays with the numerator: -5/3.
  EXPECT_EQ(form.simplifiedNumerator.Text(), "-5");
  EXPECT_EQ(form.simplifiedDenominator.Text(), "3");
  EXPECT_EQ(form.decimalValue.Text(), "-1.66666666666667");
}

TEST_F(SimplifiedFractionTest, TextsThatAreNotWholeNumbersStopSilently) {
  // Only a single leading minus is accepted as a sign, and spaces around the digits are not
  // trimmed.
  for (const char* numerator : {"", "--3", "+3", "2.5", " 21", "21 "}) {
    StartedForm run;
    run.form.Tick();
    run.LogWrites({{"simplifiedNumerator", &run.form.simplifiedNumerator}, {"simplifiedDenominator", &run.form.simplifiedDenominator}, {"decimalValue", &run.form.decimalValue}});
    Type(run.form.improperNumerator, numerator);
    Type(run.form.simplifiedNumerator, "1");  // the decimal value is due
    // Typing into the reduced numerator was logged too, so the log is emptied to leave only what
    // the steps write.
    run.writes.clear();
    run.form.SimplifiedFractionStep();
    run.form.DecimalValueStep();
    EXPECT_TRUE(run.writes.empty()) << '"' << numerator << '"';
    EXPECT_TRUE(run.form.Flags().simplifiedChanged);
  }
}

TEST_F(SimplifiedFractionTest, ANumberAbove32BitsIsNotAValidIntegerBeforeAnythingIsWritten) {
  for (auto calculation : {&CalculatorForm::SimplifiedFractionStep, &CalculatorForm::DecimalValueStep}) {
    StartedForm run;
    run.LogWrites({{"simplifiedNumerator", &run.form.simplifiedNumerator}, {"simplifiedDenominator", &run.form.simplifiedDenominator}, {"decimalValue", &run.form.decimalValue}});
    Type(run.form.improperNumerator, "2147483648");
    Type(run.form.improperDenominator, "2147483649");
    // Both numbers exceed 2147483647, and the message names the numerator, so it is converted
    // first.
    EXPECT_EQ(ErrorOf([&] { return (run.form.*calculation)(); }), "'2147483648' is not a valid integer value.");
    EXPECT_TRUE(run.writes.empty());
  }
}

// Random fractions with denominators up to 1500 (so the counting search
// stays short), leading zeros and zero numerators, over reduced fractions
// that may or may not already show the result. A denominator 0 is refused
// before any search (see above).
TEST(SimplifiedFractionSearch, TheDirectGcdWritesWhatTheCountingSearchWrites) {
  // The fixed seed repeats the same sequence on each run with the same library, so a mismatch can
  // be reproduced.
  std::mt19937 random(4);
  const auto number = [&random](int below) {
    return std::to_string(std::uniform_int_distribution(0, below - 1)(random));
  };
  for (int run = 0; run < 4000; ++run) {
    // Every tenth numerator is drawn from 0 to 2 to make zero common; the others go up to 4999.
    std::string numerator = number(run % 10 == 0 ? 3 : 5000);
    // Adding 1 moves the range from 0..1499 to 1..1500, which keeps out the denominator 0.
    std::string denominator = std::to_string(1 + std::stoi(number(1500)));
    // The periods 7 and 11 share no factor, so leading zeros occur on either number alone and, as
    // in run 77, on both.
    if (run % 7 == 0) numerator = "0" + numerator;
    if (run % 11 == 0) denominator = "00" + denominator;
    const std::array<std::pair<const char*, std::string>, 5> texts = {
        {{"improperNumerator", numerator}, {"improperDenominator", denominator}, {"simplifiedNumerator", number(40)}, {"simplifiedDenominator", number(40)}, {"decimalValue", ""}}};
    ChangedFlags flags;
    // Odd runs leave the flag unset, so the two reductions must also agree when no change is
    // marked.
    flags.improperChanged = run % 2 == 0;
    ASSERT_EQ(RunOn(texts, flags, OnFractionFields<ReduceFraction, nullptr>),
              RunOn(texts, flags, literal::ReduceFraction))
        << numerator << '/' << denominator;
  }
}

}  // namespace
}  // namespace numlark::testing
