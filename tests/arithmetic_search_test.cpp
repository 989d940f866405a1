/*
 * Runs the same arithmetic rows with the program's searches and with literal step-by-step ones,
 * and expects equal outcomes. Compute gives each row an unbounded budget, so the reference
 * searches set a step limit of their own and turn a search that does not end into a test failure
 * or the agreed answer. The rows come from a seeded generator. The remaining tests pin single
 * rules: the moment the flag is cleared, a spent budget, an error's message and the exactness of
 * WholeGcd.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numeric>
#include <ostream>
#include <random>
#include <string>

#include "arithmetic/arithmetic_reduction.h"
#include "sections/arithmetic_row.h"
#include "arithmetic/extended.h"
#include "support/literal_arithmetic_searches.h"
#include "support/error_of.h"

namespace numlark {

// GoogleTest finds this through argument-dependent lookup when a comparison fails, so it stays
// outside the testing namespace. A write's target and the working are not printed.
void PrintTo(const ArithmeticOutcome& outcome, std::ostream* out) {
  for (const FieldWrite<ArithmeticField>& write : outcome.writes) *out << static_cast<int>(write.field) << '=' << write.text << ' ';
  if (outcome.flagClearedAfter) *out << "cleared after " << *outcome.flagClearedAfter << ' ';
  if (outcome.error) *out << "error: " << EnglishText(outcome.error->message);
}

namespace testing {
namespace {

// Enough steps for every search of the generated rows that ends.
constexpr std::int64_t kLiteralSteps = 40000;

// Ignores the caller's budget, which Compute leaves unbounded, and counts its own steps, so an
// endless search fails the test instead of hanging it.
std::optional<double> ReferenceCommonDenominator(double d1, double d2, SearchBudget&,
                                                 const std::function<void()>& found) {
  SearchBudget steps(kLiteralSteps);
  const auto l = LiteralCommonDenominator(d1, d2, steps, found);
  if (!l) ADD_FAILURE() << "the common-denominator search of " << d1 << " and " << d2 << " did not end";
  return l;
}

// The literal search, and where it never ends what the program decided to
// show: whole values over their greatest common divisor with the sign on the
// numerator, other values unreduced.
std::optional<double> ReferenceCommonDivisor(double rn, double rd, SearchBudget&) {
  SearchBudget steps(kLiteralSteps);
  if (const auto g = LiteralCommonDivisor(rn, rd, steps)) return g;
  const double rmin = rn > rd ? rd : rn;
  // From a whole Rmin above 0 the candidates fall by 1 and reach 0 after Rmin steps at the latest,
  // so running out here means kLiteralSteps is too small.
  if (rmin > 0 && IsWhole(rmin)) ADD_FAILURE() << "a search that ends was cut short: " << rn << " / " << rd;
  if (!IsWhole(rn) || !IsWhole(rd)) return 1.0;
  const auto g = std::gcd(static_cast<std::int64_t>(rn), static_cast<std::int64_t>(rd));
  // std::gcd is never negative, so a negative divisor moves the sign: 90 / -36 has g = 18, and
  // dividing both by -18 gives -5 / 2.
  return rd < 0 ? -static_cast<double>(g) : static_cast<double>(g);
}

const ArithmeticSearches kReference{ReferenceCommonDenominator, ReferenceCommonDivisor};

// A row without an outcome fails the test here and yields an empty outcome, so callers need not
// check for one.
ArithmeticOutcome Compute(const ArithmeticInputs& inputs, const ArithmeticSearches& searches) {
  SearchBudget unbounded;
  const auto outcome = ComputeArithmeticRow(inputs, unbounded, searches);
  EXPECT_TRUE(outcome.has_value());
  return outcome.value_or(ArithmeticOutcome{});
}

std::string Describe(const ArithmeticInputs& in) {
  return in.texts[0] + " " + in.texts[1] + "/" + in.texts[2] + " op" +
         std::to_string(static_cast<int>(in.operation)) + " " + in.texts[3] + " " + in.texts[4] + "/" + in.texts[5];
}

class GeneratedRows : public ::testing::Test {
 protected:
  std::string Whole(int low, int high) { return std::to_string(std::uniform_int_distribution(low, high)(random_)); }
  template <std::size_t N>
  std::string OneOf(const char* const (&texts)[N]) {
    return texts[std::uniform_int_distribution<std::size_t>(0, N - 1)(random_)];
  }
  Operation AnyOperation() { return static_cast<Operation>(std::uniform_int_distribution(0, 3)(random_)); }
  bool Sometimes(double p) { return std::bernoulli_distribution(p)(random_); }

  // Each test gets a fresh fixture and so starts from the same seed. An added or reordered draw
  // changes all the rows after it.
  std::mt19937 random_{20240611};
};

TEST_F(GeneratedRows, TheProgramShowsWhatTheSearchesStepByStepShowOnWholeNumbers) {
  const char* const unusualDenominators[] = {"-1", "-2", "-3", "-4", "00", "0"};
  for (int n = 0; n < 4000; ++n) {
    ArithmeticInputs in;
    in.operation = AnyOperation();
    // The offset of each number's first text: 0 to 2 hold the first number, 3 to 5 the second.
    for (int side : {0, 3}) {
      in.texts[side] = Whole(-3, 12);
      in.texts[side + 1] = Whole(0, 12);
      // An improper numerator is at most 12 * 30 + 12 = 372, so a division gives at most 372 * 30
      // = 11160 on either side, and its divisor search fits in kLiteralSteps. Larger ranges may
      // need more steps.
      in.texts[side + 2] = Sometimes(0.08) ? OneOf(unusualDenominators) : Whole(1, 30);
    }
    // Equal denominators would meet by chance in only about one row in thirty.
    if (Sometimes(0.2)) in.texts[5] = in.texts[2];
    EXPECT_EQ(Compute(in, ArithmeticSearches::Program()), Compute(in, kReference)) << Describe(in);
  }
}

TEST_F(GeneratedRows, TheProgramShowsWhatTheSearchesStepByStepShowOnDecimalNumbers) {
  const char* const numerators[] = {"0", "1", "0.5", "1.5", "2.25", "0.1", "0.3", "7", "-0.5", "3.75"};
  const char* const denominators[] = {"1", "2", "3", "2.5", "0.5", "1.5", "0.25", "0.1", "-1.5", "4"};
  for (int n = 0; n < 1500; ++n) {
    ArithmeticInputs in;
    in.operation = AnyOperation();
    for (int side : {0, 3}) {
      in.texts[side] = Whole(-2, 5);
      in.texts[side + 1] = OneOf(numerators);
      in.texts[side + 2] = OneOf(denominators);
    }
    EXPECT_EQ(Compute(in, ArithmeticSearches::Program()), Compute(in, kReference)) << Describe(in);
  }
}

TEST(ArithmeticOutcome, TheFlagIsClearedAtTheOperationsOwnMoment) {
  struct Case {
    const char* second[3];
    Operation operation;
    // The number of writes made before the flag is cleared; nullopt when it stays set.
    std::optional<std::size_t> clearedAfter;
  } cases[] = {
      {{"2", "2", "3"}, Operation::Plus, 1},  // after the sign, before the working
      {{"2", "2", "3"}, Operation::Minus, 1},
      {{"2", "2", "3"}, Operation::Multiply, 0},
      {{"2", "2", "3"}, Operation::Divide, 0},
      {{"0", "0", "3"}, Operation::Divide, 0},  // refused
      {{"2", "2", "-3"}, Operation::Plus, std::nullopt},   // no common denominator
  };
  for (const Case& c : cases) {
    const ArithmeticInputs in{{"3", "3", "9", c.second[0], c.second[1], c.second[2]}, c.operation};
    EXPECT_EQ(Compute(in, ArithmeticSearches::Program()).flagClearedAfter, c.clearedAfter) << Describe(in);
  }
}

TEST(ArithmeticOutcome, ACalculationOutOfBudgetSaysSoAndOneWithEnoughIsUnchanged) {
  // Decimal denominators: five common-denominator steps and eight candidates
  // of the step-by-step searches, which take one step of the budget each.
  const ArithmeticInputs in{{"3", "3", "2.5", "2", "2", "1.5"}, Operation::Plus};
  // kReference would not do here: its searches ignore the budget they are given and could never
  // exhaust it.
  const ArithmeticSearches stepByStep{LiteralCommonDenominator, LiteralCommonDivisor};
  // L = 7.5 is the fifth multiple of 1.5, and the candidates for 56.5 / 7.5 run 7.5, 6.5 and so on
  // down to 0.5, which makes eight. 5 + 8 = 13, so 12 steps stop just short of the last candidate.
  SearchBudget tooSmall(12);
  EXPECT_FALSE(ComputeArithmeticRow(in, tooSmall, stepByStep).has_value());
  SearchBudget enough(13);
  const auto outcome = ComputeArithmeticRow(in, enough, stepByStep);
  ASSERT_TRUE(outcome.has_value());
  EXPECT_EQ(*outcome, Compute(in, ArithmeticSearches::Program()));
}

TEST(ArithmeticOutcome, ARaisedErrorKeepsItsMessage) {
  const ArithmeticInputs in{{"3", "3", "9", "x1", "2", "3"}, Operation::Plus};
  const ArithmeticOutcome outcome = Compute(in, ArithmeticSearches::Program());
  ASSERT_TRUE(outcome.error.has_value());
  // The message holds an id and the offending text, and EnglishText makes the sentence, so both
  // forms are checked.
  EXPECT_EQ(outcome.error->message, (CalculationMessage{CalculationMessageId::NotAValidFloat, "x1"}));
  EXPECT_EQ(EnglishText(outcome.error->message), "'x1' is not a valid floating point value.");
}

TEST(WholeGcd, IsExactForWholeDoublesOfAnySize) {
  // The result is positive whatever the signs, and with a 0 it is the other value. The powers of
  // two from 0x1p70 on exceed a 64-bit integer, so a detour through std::gcd would fail on them.
  struct Case {
    double a, b, gcd;
  } cases[] = {
      {12, 18, 6},
      {-18, 9, 9},
      {0, 5, 5},
      {7, 0, 7},
      {0x1p70, 3 * 0x1p68, 0x1p68},
      {1e20, 1e18, 1e18},
      {0x1p1000, 3 * 0x1p999, 0x1p999},
      {0x1p53 - 1, 0x1p52 + 1, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(WholeGcd(c.a, c.b), c.gcd) << c.a << ", " << c.b;

  std::mt19937_64 random(7);
  // Whole numbers below 2^53 are exact as doubles, so the casts lose nothing and std::gcd can
  // serve as the reference.
  std::uniform_int_distribution<std::int64_t> below2To53(1, (std::int64_t{1} << 53) - 1);
  for (int n = 0; n < 2000; ++n) {
    // Dividing by 1 to 1000 varies the size of b. A quotient of 0 would do no harm, since both
    // sides then give a.
    const std::int64_t a = below2To53(random), b = below2To53(random) / (1 + n % 1000);
    EXPECT_EQ(WholeGcd(static_cast<double>(a), static_cast<double>(b)), static_cast<double>(std::gcd(a, b)));
  }
}

}  // namespace
}  // namespace testing
}  // namespace numlark
