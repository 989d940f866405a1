/*
 * Tries the sources of an outcome from cheapest to dearest: the kept one, a finished search, a
 * short run on the calling thread, and last a new thread. While a search runs, found_ belongs to
 * that thread; done_ hands it back.
 */
#include "arithmetic_worker.h"

#include <limits>
#include <stop_token>
#include <utility>

namespace numlark {

ArithmeticWorker::ArithmeticWorker(ArithmeticSearches searches, std::int64_t foregroundSteps)
    : searches_(searches), foregroundSteps_(foregroundSteps) {}

std::optional<ArithmeticOutcome> ArithmeticWorker::OutcomeFor(const ArithmeticInputs& inputs) {
  if (keptInputs_ == inputs) return kept_;
  if (searching_) {
    if (searched_ != inputs) {
      StopSearch();
    } else if (done_.load(std::memory_order_acquire)) {
      Wait();
      searching_ = false;
      // Only a stop leaves a search without an outcome: each of the row's
      // searches ends within 2^31 steps.
      return Keep(inputs, std::move(*found_));
    } else {
      return std::nullopt;
    }
  }
  SearchBudget foreground(foregroundSteps_);
  if (auto outcome = ComputeArithmeticRow(inputs, foreground, searches_)) return Keep(inputs, std::move(*outcome));
  Search(inputs);
  return std::nullopt;
}

void ArithmeticWorker::Wait() {
  if (thread_.joinable()) thread_.join();
}

void ArithmeticWorker::Search(const ArithmeticInputs& inputs) {
  searching_ = true;
  searched_ = inputs;
  found_.reset();
  // Relaxed is enough: no search thread runs at this point, and starting the new one makes these
  // writes visible to it.
  done_.store(false, std::memory_order_relaxed);
  // Started afresh: what the foreground steps found is not kept, and they
  // are few.
  thread_ = std::jthread([this, inputs](std::stop_token stop) {
    SearchBudget unlimited(std::numeric_limits<std::int64_t>::max(), std::move(stop));
    found_ = ComputeArithmeticRow(inputs, unlimited, searches_);
    done_.store(true, std::memory_order_release);
  });
}

void ArithmeticWorker::StopSearch() {
  thread_.request_stop();
  // The join must come before Search resets found_ and done_, which the stopping thread may still
  // write.
  Wait();
  searching_ = false;
}

ArithmeticOutcome ArithmeticWorker::Keep(const ArithmeticInputs& inputs, ArithmeticOutcome outcome) {
  keptInputs_ = inputs;
  kept_ = std::move(outcome);
  return kept_;
}

}  // namespace numlark
