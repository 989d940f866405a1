// The arithmetic row's long searches go on away from the window's thread:
// what they show, when it lands, that each is searched for once, and that an
// edit or the end of the window stops them.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "arithmetic/arithmetic_reduction.h"
#include "form/arithmetic_worker.h"
#include "arithmetic/common_denominator.h"
#include "support/form_fixture.h"
#include "support/literal_arithmetic_searches.h"

namespace numlark::testing {
namespace {

using enum Operation;

ArithmeticOutcome Outcome(const ArithmeticInputs& inputs, const ArithmeticSearches& searches) {
  SearchBudget unlimited;
  const auto outcome = ComputeArithmeticRow(inputs, unlimited, searches);
  EXPECT_TRUE(outcome.has_value());
  return outcome.value_or(ArithmeticOutcome{});
}

ArithmeticOutcome LiteralOutcome(const ArithmeticInputs& inputs) {
  return Outcome(inputs, {LiteralCommonDenominator, LiteralCommonDivisor});
}

// Each needs more search steps than the window's thread may take.
struct LongRow {
  const char* name;
  ArithmeticInputs inputs;
};
const LongRow kLongRows[] = {
    // No step up to the bound R = 668758 passes: the flag stays set.
    {"no common denominator", {{"3", "3", "123.1", "2", "2", "5432.7"}, Plus}},
    // L at step 400002; then Rmin is whole and Rd is not: division by zero.
    {"common denominator far out", {{"0", "1", "100000.25", "0", "1", "100000.5"}, Plus}},
    // G = 0.25, a million candidates down from 1000000.25.
    {"reduction far down", {{"0", "1000000.5", "1000000.25", "0", "1", "1"}, Multiply}},
};

// Found within the first steps.
const ArithmeticInputs kQuickRow{{"1", "1", "4", "2", "1", "4"}, Plus};

// A started form after its first tick, watched as the user sees it: the
// changes of the row's shown fields in order, and the busy indicator.
class WatchedForm : public StartedForm {
 public:
  WatchedForm() {
    form.Tick();
    for (const Shown& shown : shown_)
      *shown.onShow = [this, &shown] { writes.push_back(std::string(shown.name) + "=" + shown.field->Text()); };
    form.arithmeticBusy.OnShow = [this] { ++activityChanges; };
  }

  void Enter(const ArithmeticInputs& inputs) {
    EditControl* const edits[] = {&form.firstWhole, &form.firstNumerator, &form.firstDenominator, &form.secondWhole, &form.secondNumerator, &form.secondDenominator};
    for (int i = 0; i < 6; ++i) Type(*edits[i], inputs.texts[i]);
    form.operationChoice.Choose(static_cast<int>(inputs.operation));
  }

  // What an outcome would change on the row as it stands: its writes of a
  // new text, as "name=text", in order.
  std::vector<std::string> ChangesOf(const ArithmeticOutcome& outcome) const {
    std::map<ArithmeticField, std::string> texts;
    for (const FieldWrite& write : outcome.writes) texts.try_emplace(write.field, ShownOf(write.field).field->Text());
    std::vector<std::string> changes;
    for (const FieldWrite& write : outcome.writes)
      if (std::exchange(texts[write.field], write.text) != write.text)
        changes.push_back(std::string(ShownOf(write.field).name) + "=" + write.text);
    return changes;
  }

  std::vector<std::string> BoxesOf(const ArithmeticOutcome& outcome) const {
    if (!outcome.error) return {};
    return {ErrorBoxText(outcome.error->message)};
  }

  bool Flagged() const { return form.Flags().arithmeticChanged; }
  bool Busy() const { return form.arithmeticBusy.Active(); }

  int activityChanges = 0;

 private:
  struct Shown {
    const char* name;
    const Field* field;
    std::function<void()>* onShow;
  };
  const Shown& ShownOf(ArithmeticField field) const { return shown_[static_cast<std::size_t>(field)]; }

  // In the order of ArithmeticField.
  const std::array<Shown, 10> shown_ = {{{"Label13", &form.operatorSign, &form.operatorSign.OnShow},
                                         {"Edit27", &form.firstConvertedNumerator, &form.firstConvertedNumerator.OnShow},
                                         {"Edit28", &form.firstConvertedDenominator, &form.firstConvertedDenominator.OnShow},
                                         {"Edit29", &form.secondConvertedNumerator, &form.secondConvertedNumerator.OnShow},
                                         {"Edit30", &form.secondConvertedDenominator, &form.secondConvertedDenominator.OnShow},
                                         {"Edit31", &form.unreducedNumerator, &form.unreducedNumerator.OnShow},
                                         {"Edit32", &form.unreducedDenominator, &form.unreducedDenominator.OnShow},
                                         {"Edit33", &form.reducedNumerator, &form.reducedNumerator.OnShow},
                                         {"Edit34", &form.reducedDenominator, &form.reducedDenominator.OnShow},
                                         {"Edit35", &form.reducedDecimal, &form.reducedDecimal.OnShow}}};
};

TEST(BackgroundSearch, ALongSearchLandsAtALaterTickAsTheLiteralSearchShowsIt) {
  for (const LongRow& row : kLongRows) {
    SCOPED_TRACE(row.name);
    WatchedForm w;
    w.Enter(row.inputs);
    const ArithmeticOutcome literal = LiteralOutcome(row.inputs);
    const std::vector<std::string> changes = w.ChangesOf(literal);
    ASSERT_FALSE(changes.empty());

    // The tick hands the search over and goes on; the row waits, flagged.
    w.form.Tick();
    EXPECT_TRUE(w.Busy());
    EXPECT_TRUE(w.Flagged());
    EXPECT_TRUE(w.writes.empty());
    EXPECT_TRUE(w.reporter.shown.empty());

    w.form.WaitForArithmeticSearch();
    EXPECT_TRUE(w.writes.empty()) << "only a tick shows the outcome";
    w.form.Tick();
    EXPECT_FALSE(w.Busy());
    EXPECT_EQ(w.writes, changes);
    EXPECT_EQ(w.Flagged(), !literal.flagClearedAfter.has_value());
    EXPECT_EQ(w.reporter.shown, w.BoxesOf(literal));

    // A row that stays flagged is computed at every tick, from the kept
    // outcome: no search starts again, so the indicator stays off.
    for (int tick = 0; tick < 3; ++tick) w.form.Tick();
    EXPECT_EQ(w.activityChanges, 2);
    EXPECT_EQ(w.writes, changes);
    EXPECT_EQ(w.reporter.shown, w.BoxesOf(literal));
  }
}

TEST(BackgroundSearch, AnEditDuringASearchStopsItAndTheNewInputsWin) {
  struct Case {
    const char* name;
    ArithmeticInputs first, second;
  } cases[] = {
      {"then a quick row", kLongRows[0].inputs, kQuickRow},
      {"then another long row", kLongRows[0].inputs, kLongRows[2].inputs},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WatchedForm w;
    w.Enter(c.first);
    w.form.Tick();
    ASSERT_TRUE(w.Busy());

    w.Enter(c.second);
    const ArithmeticOutcome literal = LiteralOutcome(c.second);
    const std::vector<std::string> changes = w.ChangesOf(literal);
    w.form.Tick();
    w.form.WaitForArithmeticSearch();
    w.form.Tick();
    EXPECT_FALSE(w.Busy());
    EXPECT_EQ(w.writes, changes);
    EXPECT_EQ(w.Flagged(), !literal.flagClearedAfter.has_value());
  }
}

TEST(BackgroundSearch, TheOutcomeOfInputsNoLongerShownNeverLands) {
  WatchedForm w;
  w.Enter(kLongRows[2].inputs);
  w.form.Tick();
  ASSERT_TRUE(w.Busy());
  w.form.WaitForArithmeticSearch();  // its outcome is ready, not yet shown

  w.Enter(kQuickRow);
  const std::vector<std::string> changes = w.ChangesOf(LiteralOutcome(kQuickRow));
  w.form.Tick();
  w.form.Tick();
  EXPECT_FALSE(w.Busy());
  EXPECT_EQ(w.writes, changes);
}

// Counts how often the row's common-denominator search runs.
std::atomic<int> denominatorSearches = 0;
std::optional<double> CountedCommonDenominator(double d1, double d2, SearchBudget& budget,
                                               const std::function<void()>& found) {
  ++denominatorSearches;
  return FindCommonDenominator(d1, d2, budget, found);
}

TEST(ArithmeticWorker, AnOutcomeIsSearchedForOnceAndThenKept) {
  denominatorSearches = 0;
  // Five common-denominator steps and eight candidates, against four steps
  // on the window's thread.
  const ArithmeticInputs in{{"3", "3", "2.5", "2", "2", "1.5"}, Plus};
  ArithmeticWorker worker({CountedCommonDenominator, FindCommonDivisor}, 4);
  EXPECT_FALSE(worker.OutcomeFor(in).has_value());
  EXPECT_TRUE(worker.Searching());
  worker.Wait();

  const auto outcome = worker.OutcomeFor(in);
  ASSERT_TRUE(outcome.has_value());
  EXPECT_EQ(*outcome, Outcome(in, ArithmeticSearches::Program()));
  EXPECT_FALSE(worker.Searching());
  // The try within four steps, and the search in the background.
  EXPECT_EQ(denominatorSearches, 2);
  for (int ask = 0; ask < 3; ++ask) EXPECT_EQ(worker.OutcomeFor(in), outcome);
  EXPECT_EQ(denominatorSearches, 2);

  // A row done within the window's steps is kept as well.
  EXPECT_EQ(worker.OutcomeFor(kQuickRow), Outcome(kQuickRow, ArithmeticSearches::Program()));
  EXPECT_EQ(worker.OutcomeFor(kQuickRow), Outcome(kQuickRow, ArithmeticSearches::Program()));
  EXPECT_EQ(denominatorSearches, 3);
}

// A common-denominator search that never ends for the denominator 7 unless
// it is stopped; it counts how often it has ended.
std::atomic<int> endlessSearchesEnded = 0;
std::optional<double> EndlessFor7(double d1, double d2, SearchBudget& budget, const std::function<void()>& found) {
  if (d1 != 7) return FindCommonDenominator(d1, d2, budget, found);
  while (budget.Take()) {
  }
  ++endlessSearchesEnded;
  return std::nullopt;
}
const ArithmeticInputs kEndlessRow{{"1", "1", "7", "2", "1", "4"}, Plus};

// Polls, for at most a minute, until the endless searches have ended so often.
bool EndlessSearchesEnd(int times) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (endlessSearchesEnded < times && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return endlessSearchesEnded == times;
}

TEST(ArithmeticWorker, AnEditStopsASearchThatWouldNeverEnd) {
  // The new inputs are computed on the spot, or were kept from before.
  for (const bool keptBefore : {false, true}) {
    SCOPED_TRACE(keptBefore ? "back to the kept inputs" : "to new inputs");
    endlessSearchesEnded = 0;
    ArithmeticWorker worker({EndlessFor7, FindCommonDivisor});
    if (keptBefore) {
      ASSERT_TRUE(worker.OutcomeFor(kQuickRow).has_value());
    }
    EXPECT_FALSE(worker.OutcomeFor(kEndlessRow).has_value());
    EXPECT_TRUE(worker.Searching());
    EXPECT_EQ(endlessSearchesEnded, 1);  // the try on the window's thread

    // The window's thread does not wait for the stopped search to end.
    EXPECT_EQ(worker.OutcomeFor(kQuickRow), Outcome(kQuickRow, ArithmeticSearches::Program()));
    EXPECT_FALSE(worker.Searching());
    EXPECT_TRUE(EndlessSearchesEnd(2));
  }
}

TEST(ArithmeticWorker, TheEndOfTheWindowStopsItsSearch) {
  endlessSearchesEnded = 0;
  {
    ArithmeticWorker worker({EndlessFor7, FindCommonDivisor});
    EXPECT_FALSE(worker.OutcomeFor(kEndlessRow).has_value());
    EXPECT_TRUE(worker.Searching());
  }
  EXPECT_EQ(endlessSearchesEnded, 2);
}

}  // namespace
}  // namespace numlark::testing
