#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <thread>

#include "arithmetic_row.h"

namespace numlark {

// The arithmetic row's outcomes for the window's thread, which must never
// wait long. A calculation that ends within a small budget of search steps
// is computed at once; a longer one goes on in the background while the
// window keeps answering, and is asked for again at the next tick. The last
// outcome is kept with its inputs, so a row that stays flagged (a plus with
// no common denominator) is never searched twice.
//
// The background search only computes: the outcome is shown by whoever
// asked, on the window's thread.
class ArithmeticWorker {
 public:
  // About a millisecond of the slowest search steps.
  static constexpr std::int64_t kForegroundSteps = 100'000;

  explicit ArithmeticWorker(ArithmeticSearches searches = ArithmeticSearches::Program(),
                            std::int64_t foregroundSteps = kForegroundSteps);
  ArithmeticWorker(const ArithmeticWorker&) = delete;
  ArithmeticWorker& operator=(const ArithmeticWorker&) = delete;

  // The outcome for these inputs if it is known now: kept from before,
  // computed within the foreground budget, or arrived from the background.
  // Otherwise none, and the search for them runs in the background; a
  // search for other inputs is stopped first, so an old result never
  // comes back.
  std::optional<ArithmeticOutcome> OutcomeFor(const ArithmeticInputs& inputs);

  // A background search runs, or its outcome has not been asked for yet.
  bool Searching() const { return searching_; }

  // Blocks until the background search, if any, has its outcome; the next
  // OutcomeFor with its inputs returns it.
  void Wait();

 private:
  void Search(const ArithmeticInputs& inputs);
  void StopSearch();
  ArithmeticOutcome Keep(const ArithmeticInputs& inputs, ArithmeticOutcome outcome);

  const ArithmeticSearches searches_;
  const std::int64_t foregroundSteps_;
  std::optional<ArithmeticInputs> keptInputs_;
  ArithmeticOutcome kept_;

  bool searching_ = false;
  ArithmeticInputs searched_;
  // Written by the background thread, then published through done_.
  std::optional<ArithmeticOutcome> found_;
  std::atomic<bool> done_ = false;
  // Last, so that it is stopped and joined before the state it writes goes.
  std::jthread thread_;
};

}  // namespace numlark
