// Built without threads, as for the web page: the arithmetic row's long
// searches go on at each later ask (each tick), with twice the steps each
// time, so that no ask takes much longer than the search needs; an edit
// drops them. Driven with the step-by-step searches, which still take long.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "arithmetic/arithmetic_reduction.h"
#include "arithmetic/common_denominator.h"
#include "form/arithmetic_worker.h"
#include "support/form_fixture.h"
#include "support/literal_arithmetic_searches.h"

namespace numlark::testing {
namespace {

using enum Operation;

const ArithmeticSearches kLiteral{LiteralCommonDenominator, LiteralCommonDivisor};

ArithmeticOutcome LiteralOutcome(const ArithmeticInputs& inputs) {
  SearchBudget unlimited;
  return ComputeArithmeticRow(inputs, unlimited, kLiteral).value();
}

// Each needs far more steps of the step-by-step searches than a first try.
const ArithmeticInputs kLongRows[] = {
    // No step up to the bound R = 668758 passes: the flag stays set.
    {{"3", "3", "123.1", "2", "2", "5432.7"}, Plus},
    // L at step 400002; then Rmin is whole and Rd is not: division by zero.
    {{"0", "1", "100000.25", "0", "1", "100000.5"}, Plus},
    // G = 0.25, a million candidates down from 1000000.25.
    {{"0", "1000000.5", "1000000.25", "0", "1", "1"}, Multiply},
};
const ArithmeticInputs kQuickRow{{"1", "1", "4", "2", "1", "4"}, Plus};

// Asks as the ticks do until the outcome is there; how many asks it took.
int AsksUntilDone(ArithmeticWorker& worker, const ArithmeticInputs& inputs, std::optional<ArithmeticOutcome>& outcome) {
  int asks = 0;
  do {
    outcome = worker.OutcomeFor(inputs);
    ++asks;
  } while (!outcome && asks < 64);
  return asks;
}

TEST(TickSearch, ALongSearchEndsAfterSomeTicksWithTheLiteralOutcome) {
  for (const ArithmeticInputs& row : kLongRows) {
    ArithmeticWorker worker(kLiteral, 1000);
    std::optional<ArithmeticOutcome> outcome;
    const int asks = AsksUntilDone(worker, row, outcome);
    // A first try of 1000 steps is far too short, and doubling reaches any
    // of these within 20 tries.
    EXPECT_GT(asks, 2);
    EXPECT_LE(asks, 20);
    EXPECT_EQ(outcome, LiteralOutcome(row));
    EXPECT_FALSE(worker.Searching());
    // Kept: asked again, it is there at once.
    EXPECT_EQ(worker.OutcomeFor(row), outcome);
  }
}

// Takes every step it is given for the denominator 7 and never ends by
// itself; it records the budget of each try.
std::vector<std::int64_t> tries;
std::optional<double> EndlessFor7(double d1, double d2, SearchBudget& budget, const std::function<void()>& found) {
  if (d1 != 7) return FindCommonDenominator(d1, d2, budget, found);
  std::int64_t steps = 0;
  while (budget.Take()) ++steps;
  tries.push_back(steps);
  return std::nullopt;
}
const ArithmeticInputs kEndlessRow{{"1", "1", "7", "2", "1", "4"}, Plus};
const ArithmeticInputs kOtherEndlessRow{{"1", "1", "7", "2", "1", "5"}, Plus};

TEST(TickSearch, EachTryTakesTwiceTheStepsOfTheOneBefore) {
  tries.clear();
  ArithmeticWorker worker({EndlessFor7, FindCommonDivisor}, 4);
  for (int tick = 0; tick < 5; ++tick) {
    EXPECT_FALSE(worker.OutcomeFor(kEndlessRow).has_value());
    EXPECT_TRUE(worker.Searching());
  }
  EXPECT_EQ(tries, (std::vector<std::int64_t>{4, 8, 16, 32, 64}));
}

TEST(TickSearch, AnEditDropsTheSearchAndNewInputsStartAtTheFirstBudget) {
  tries.clear();
  ArithmeticWorker worker({EndlessFor7, FindCommonDivisor}, 4);
  ASSERT_TRUE(worker.OutcomeFor(kQuickRow).has_value());
  EXPECT_FALSE(worker.OutcomeFor(kEndlessRow).has_value());
  EXPECT_FALSE(worker.OutcomeFor(kEndlessRow).has_value());

  // Back to the kept inputs: answered at once, nothing searched, no search
  // left over.
  EXPECT_EQ(worker.OutcomeFor(kQuickRow), LiteralOutcome(kQuickRow));
  EXPECT_FALSE(worker.Searching());
  EXPECT_EQ(tries, (std::vector<std::int64_t>{4, 8}));

  // Other long inputs start over at the first budget, and so do the old
  // ones when they come back.
  EXPECT_FALSE(worker.OutcomeFor(kEndlessRow).has_value());
  EXPECT_FALSE(worker.OutcomeFor(kOtherEndlessRow).has_value());
  EXPECT_FALSE(worker.OutcomeFor(kOtherEndlessRow).has_value());
  EXPECT_FALSE(worker.OutcomeFor(kEndlessRow).has_value());
  EXPECT_EQ(tries, (std::vector<std::int64_t>{4, 8, 4, 4, 8, 4}));
}

TEST(TickSearch, AfterWaitTheNextAskFinishesTheSearch) {
  ArithmeticWorker worker(kLiteral, 1000);
  ASSERT_FALSE(worker.OutcomeFor(kLongRows[2]).has_value());
  worker.Wait();
  EXPECT_EQ(worker.OutcomeFor(kLongRows[2]), LiteralOutcome(kLongRows[2]));
  EXPECT_FALSE(worker.Searching());
}

// The form as the page has it: the row's own searches answer its hardest
// known input at the first tick, with nothing left to go on with.
TEST(TickSearch, TheFormShowsTheRowOfItsHardestInputsAtItsFirstTick) {
  StartedForm started;
  CalculatorForm& form = started.form;
  form.Tick();
  Type(form.firstWhole, "0");
  Type(form.firstNumerator, "1000000000.5");
  Type(form.firstDenominator, "1000000000.25");
  Type(form.secondWhole, "0");
  Type(form.secondNumerator, "1");
  Type(form.secondDenominator, "1");
  form.operationChoice.Choose(static_cast<int>(Multiply));
  form.Tick();
  EXPECT_FALSE(form.arithmeticBusy.Active());
  EXPECT_EQ(form.reducedNumerator.Text(), "4000000002");
  EXPECT_EQ(form.reducedDenominator.Text(), "4000000001");
}

}  // namespace
}  // namespace numlark::testing
