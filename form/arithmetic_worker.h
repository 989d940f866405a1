#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "sections/arithmetic_row.h"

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
//
// A build without threads (NUMLARK_NO_THREADS, the web page's: a static page
// cannot count on the browser sharing memory with a worker) goes on with a
// long search at each later ask, that is at each tick, instead: the search
// cannot be resumed, so each try starts afresh with twice the steps of the
// one before. All tries together take at most about twice the steps of the
// last, and the window answers between them; the last takes about as long
// as the search itself.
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
  // comes back. What a background search threw is thrown here. With the
  // working asked for, the outcome holds it; the working needs no search,
  // so it is added to a kept outcome without searching again.
  std::optional<ArithmeticOutcome> OutcomeFor(const ArithmeticInputs& inputs, bool withWorking = false);

  // A background search runs, or its outcome has not been asked for yet.
  bool Searching() const { return current_ != nullptr; }

  // Blocks until the background search, if any, has its outcome; the next
  // OutcomeFor with its inputs returns it. (Without threads that next ask
  // finishes the search, whatever it takes.)
  void Wait();

 private:
#ifdef NUMLARK_NO_THREADS
  // A search to go on with at the next ask.
  struct Search {
    ArithmeticInputs inputs;
    std::int64_t steps;  // the budget of its next try
  };
#else
  // One search on its own thread: the outcome is written there, then
  // published through done.
  struct Search {
    Search(const ArithmeticInputs& inputs, const ArithmeticSearches& searches);
    // Stops the search and waits for it.
    ~Search();
    const ArithmeticInputs inputs;
    std::optional<ArithmeticOutcome> outcome;
    std::exception_ptr unexpected;
    std::atomic<bool> done = false;
    StopFlag stop = false;
    // Last, so that it starts once the rest is there.
    std::thread thread;
  };
#endif

  std::optional<ArithmeticOutcome> Answers(const ArithmeticInputs& inputs);
  ArithmeticOutcome Keep(const ArithmeticInputs& inputs, ArithmeticOutcome outcome);

  const ArithmeticSearches searches_;
  const std::int64_t foregroundSteps_;
  std::optional<ArithmeticInputs> keptInputs_;
  ArithmeticOutcome kept_;
  std::unique_ptr<Search> current_;
#ifndef NUMLARK_NO_THREADS
  // Searches told to stop, which the window's thread does not wait for:
  // they end within a few thousand steps and are let go once done.
  std::vector<std::unique_ptr<Search>> stopping_;
#endif
};

}  // namespace numlark
