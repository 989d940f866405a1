// The program's common-denominator and reduction searches against the
// step-by-step definition: known cases, the slowest inputs the step-by-step
// search knows, and a seeded sample. search_differential_run takes the same
// comparison to a million inputs and more.
#include <gtest/gtest.h>

#include <cstdint>
#include <iomanip>
#include <ostream>

#include "search_differential.h"

namespace numlark::testing {

// Every digit of a double, so that two outcomes apart in their last bits
// print apart.
void PrintTo(const SearchOutcome& outcome, std::ostream* out) {
  if (outcome.value) *out << std::setprecision(17) << *outcome.value;
  *out << outcome.error << " found " << outcome.found;
}

namespace {

double Typed(const char* text) { return StoreDouble(ParseNumber(text, ".")); }

// Enough for every known case but the slowest, which have tests of their own.
constexpr std::int64_t kKnownCaseSteps = 2'000'000;

TEST(FastCommonDenominator, MatchesTheStepByStepSearchOnKnownCases) {
  struct Case {
    const char *d1, *d2;
  } cases[] = {
      {"9", "3"},          {"4", "4"},         {"2.5", "1.5"},           {"9", "3.5"},       {"-3", "9"},
      {"00", "3"},         {"00", "-3"},       {"4000000000", "4000000000"}, {"0.1", "0.3"}, {"0.1", "0.2"},
      {"-2.5", "-1.5"},    {"-0.1", "-7"},     {"1e-5", "3e-5"},         {"123.1", "5432.7"}, {"100000.25", "100000.5"},
      {"1e-300", "1e300"}, {"-1e20", "-1e-18"}, {"0.75", "1e-10"},       {"1.1", "2.2"},     {"3.3", "1.1"},
  };
  for (const Case& c : cases) {
    const double d1 = Typed(c.d1), d2 = Typed(c.d2);
    EXPECT_EQ(ProgramCommonDenominator(d1, d2), StepByStepCommonDenominator(d1, d2, kKnownCaseSteps))
        << c.d1 << ", " << c.d2;
  }
}

TEST(FastCommonDenominator, FindsWhatTheDesignShowsOnDecimalDenominators) {
  struct Case {
    const char *d1, *d2;
    double l;
  } cases[] = {{"2.5", "1.5", 7.5}, {"9", "3.5", 63}, {"-3", "9", 0}, {"123.1", "5432.7", 0}};
  for (const Case& c : cases) {
    const auto outcome = ProgramCommonDenominator(Typed(c.d1), Typed(c.d2));
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(outcome->value, c.l) << c.d1 << ", " << c.d2;
  }
}

TEST(FastCommonDivisor, MatchesTheStepByStepSearchOnKnownCases) {
  struct Case {
    const char *rn, *rd;
  } cases[] = {
      {"54", "9"},       {"6", "9"},         {"90", "72"},   {"5", "6"},        {"-1", "3"},      {"90", "-18"},
      {"56.5", "7.5"},   {"1.75", "2.5"},    {"52.5", "9"},  {"-18", "9"},      {"360", "-99"},   {"0.1", "0.3"},
      {"1e20", "1000"},  {"1e19", "12"},     {"0.0001", "3"}, {"1000000.5", "1000000.25"}, {"2.25", "1e-300"},
      {"7.5", "1e18"},    {"1e-5", "1e-4"},
  };
  for (const Case& c : cases) {
    const double rn = Typed(c.rn), rd = Typed(c.rd);
    EXPECT_EQ(ProgramCommonDivisor(rn, rd), StepByStepCommonDivisor(rn, rd, kKnownCaseSteps)) << c.rn << " / " << c.rd;
  }
}

TEST(FastCommonDivisor, FindsWhatTheDesignShowsOnValuesThatAreNotWhole) {
  struct Case {
    const char *rn, *rd;
    double g;
  } cases[] = {{"56.5", "7.5", 0.5}, {"1.75", "2.5", -0.25}, {"1000000000.5", "1000000000.25", 0.25}};
  for (const Case& c : cases) {
    const auto outcome = ProgramCommonDivisor(Typed(c.rn), Typed(c.rd));
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(outcome->value, c.g) << c.rn << " / " << c.rd;
  }
}

// The inputs that took the step-by-step search seconds end within a few
// dozen tested steps, so the window's thread answers them itself.
TEST(FastSearches, TheSlowestStepByStepInputsTakeAFewStepsAtMost) {
  constexpr std::int64_t kFewSteps = 64;
  const std::pair<double, double> denominators[] = {{12345.1, 54321.7}, {100000.1, 100000.3}, {123.1, 5432.7}};
  for (const auto& [d1, d2] : denominators) {
    SearchBudget few(kFewSteps);
    EXPECT_TRUE(FindCommonDenominator(d1, d2, few, [] {}).has_value()) << d1 << ", " << d2;
  }
  SearchBudget none(0);
  EXPECT_TRUE(FindCommonDivisor(1000000000.5, 1000000000.25, none).has_value());
}

// Cases whose step-by-step search needs more steps are not counted; the
// inputs are drawn so that few do.
constexpr std::int64_t kSampleSteps = 1 << 16;
constexpr int kSample = 4000;

TEST(FastSearches, MatchTheStepByStepSearchesOnASeededSample) {
  SearchInputs inputs(20261217);
  int denominatorsCompared = 0, divisorsCompared = 0;
  for (int n = 0; n < kSample; ++n) {
    const auto [d1, d2] = inputs.Denominators();
    if (const auto expected = StepByStepCommonDenominator(d1, d2, kSampleSteps)) {
      ++denominatorsCompared;
      EXPECT_EQ(ProgramCommonDenominator(d1, d2), expected) << d1 << ", " << d2;
    }
    const auto [rn, rd] = inputs.UnreducedResult();
    if (const auto expected = StepByStepCommonDivisor(rn, rd, kSampleSteps)) {
      ++divisorsCompared;
      EXPECT_EQ(ProgramCommonDivisor(rn, rd), expected) << rn << " / " << rd;
    }
  }
  EXPECT_GT(denominatorsCompared, kSample * 9 / 10);
  EXPECT_GT(divisorsCompared, kSample * 9 / 10);
}

}  // namespace
}  // namespace numlark::testing
