// The arithmetic row's long searches go on away from the window's thread:
// what they show, when it lands, that each is searched for once, and that an
// edit or the end of the window stops them. The program's own searches
// answer every row within the window's budget, so the worker is driven here
// with the step-by-step searches, which still take long.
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
#include "sections/section_working.h"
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

const ArithmeticSearches kLiteral{LiteralCommonDenominator, LiteralCommonDivisor};

ArithmeticOutcome LiteralOutcome(const ArithmeticInputs& inputs) { return Outcome(inputs, kLiteral); }

// Each needs more steps of the step-by-step searches than the window's
// thread may take.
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
    LogWrites(ArithmeticAnswers(form));
    form.arithmeticBusy.OnShow = [this] { ++activityChanges; };
  }

  void Enter(const ArithmeticInputs& inputs) {
    EditControl* const edits[] = {&form.firstWhole, &form.firstNumerator, &form.firstDenominator, &form.secondWhole, &form.secondNumerator, &form.secondDenominator};
    for (int i = 0; i < 6; ++i) Type(*edits[i], inputs.texts[i]);
    form.operationChoice.Choose(static_cast<int>(inputs.operation));
  }

  // ArithmeticAnswers lists the row in the order of ArithmeticField; were
  // the two orders apart, the changes expected here would miss those shown.
  NamedField AnswerOf(ArithmeticField field) { return ArithmeticAnswers(form)[static_cast<std::size_t>(field)]; }

  // What an outcome would change on the row as it stands: its writes of a
  // new text, as "name=text", in order.
  std::vector<std::string> ChangesOf(const ArithmeticOutcome& outcome) {
    std::map<ArithmeticField, std::string> texts;
    for (const FieldWrite<ArithmeticField>& write : outcome.writes) texts.try_emplace(write.field, AnswerOf(write.field).second->Text());
    std::vector<std::string> changes;
    for (const FieldWrite<ArithmeticField>& write : outcome.writes)
      if (write.to == WriteTo::Text && std::exchange(texts[write.field], write.text) != write.text)
        changes.push_back(std::string(AnswerOf(write.field).first) + "=" + write.text);
    return changes;
  }

  std::string MessageOf(const ArithmeticOutcome& outcome) const {
    return outcome.error ? EnglishText(outcome.error->message) : "";
  }

  bool Flagged() const { return form.Flags().arithmeticChanged; }

  int activityChanges = 0;
};

TEST(BackgroundSearch, RowsThatOnceTookTheBackgroundAreShownAtTheirFirstTick) {
  for (const LongRow& row : kLongRows) {
    SCOPED_TRACE(row.name);
    WatchedForm w;
    w.Enter(row.inputs);
    const ArithmeticOutcome literal = LiteralOutcome(row.inputs);
    const std::vector<std::string> changes = w.ChangesOf(literal);
    // A row that fails shows no new answer, only its error.
    ASSERT_FALSE(changes.empty() && !literal.error);

    w.form.Tick();
    EXPECT_EQ(w.writes, changes);
    EXPECT_EQ(w.Flagged(), !literal.flagClearedAfter.has_value());
    EXPECT_EQ(Said(w.form.arithmeticMessage), w.MessageOf(literal));
    EXPECT_EQ(w.activityChanges, 0);
  }
}

TEST(ArithmeticWorker, ALongSearchLandsOnceDoneAsTheLiteralSearchShowsIt) {
  for (const LongRow& row : kLongRows) {
    SCOPED_TRACE(row.name);
    ArithmeticWorker worker(kLiteral);
    EXPECT_FALSE(worker.OutcomeFor(row.inputs).has_value());
    EXPECT_TRUE(worker.Searching());
    worker.Wait();
    EXPECT_EQ(worker.OutcomeFor(row.inputs), LiteralOutcome(row.inputs));
    EXPECT_FALSE(worker.Searching());
  }
}

TEST(ArithmeticWorker, AnEditDuringASearchStopsItAndTheNewInputsWin) {
  struct Case {
    const char* name;
    ArithmeticInputs first, second;
  } cases[] = {
      {"then a quick row", kLongRows[0].inputs, kQuickRow},
      {"then another long row", kLongRows[0].inputs, kLongRows[2].inputs},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ArithmeticWorker worker(kLiteral);
    ASSERT_FALSE(worker.OutcomeFor(c.first).has_value());
    ASSERT_TRUE(worker.Searching());

    auto outcome = worker.OutcomeFor(c.second);
    if (!outcome) {
      worker.Wait();
      outcome = worker.OutcomeFor(c.second);
    }
    EXPECT_EQ(outcome, LiteralOutcome(c.second));
    EXPECT_FALSE(worker.Searching());
  }
}

TEST(ArithmeticWorker, TheOutcomeOfInputsNoLongerAskedForIsNotKept) {
  ArithmeticWorker worker(kLiteral);
  ASSERT_FALSE(worker.OutcomeFor(kLongRows[2].inputs).has_value());
  worker.Wait();  // its outcome is ready, not yet asked for

  EXPECT_EQ(worker.OutcomeFor(kQuickRow), LiteralOutcome(kQuickRow));
  EXPECT_FALSE(worker.Searching());
  // Asked for again, the old inputs are searched for afresh.
  EXPECT_FALSE(worker.OutcomeFor(kLongRows[2].inputs).has_value());
  EXPECT_TRUE(worker.Searching());
}

// Counts how often the row's step-by-step common-denominator search runs.
std::atomic<int> denominatorSearches = 0;
std::optional<double> CountedCommonDenominator(double d1, double d2, SearchBudget& budget,
                                               const std::function<void()>& found) {
  ++denominatorSearches;
  return LiteralCommonDenominator(d1, d2, budget, found);
}

TEST(ArithmeticWorker, AnOutcomeIsSearchedForOnceAndThenKept) {
  denominatorSearches = 0;
  // Five common-denominator steps and eight candidates, against four steps
  // on the window's thread.
  const ArithmeticInputs in{{"3", "3", "2.5", "2", "2", "1.5"}, Plus};
  ArithmeticWorker worker({CountedCommonDenominator, LiteralCommonDivisor}, 4);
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

// The working needs no search: asked for with it, an outcome found in the
// background gets it without a second search, and the same answers.
TEST(ArithmeticWorker, TheWorkingOfAKeptOutcomeIsAddedWithoutSearchingAgain) {
  denominatorSearches = 0;
  const ArithmeticInputs in{{"3", "3", "2.5", "2", "2", "1.5"}, Plus};
  ArithmeticWorker worker({CountedCommonDenominator, LiteralCommonDivisor}, 4);
  EXPECT_FALSE(worker.OutcomeFor(in, true).has_value());
  worker.Wait();
  const auto answers = worker.OutcomeFor(in);
  ASSERT_TRUE(answers.has_value());
  EXPECT_FALSE(answers->working.has_value());

  auto worked = worker.OutcomeFor(in, true);
  ASSERT_TRUE(worked.has_value());
  EXPECT_EQ(worked->working, ArithmeticRowWorking(in));
  EXPECT_EQ(denominatorSearches, 2);
  worked->working.reset();
  EXPECT_EQ(worked, answers);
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
