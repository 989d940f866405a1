#include "form/arithmetic_worker.h"

#include <limits>
#include <utility>

#include "sections/section_working.h"

namespace numlark {

ArithmeticWorker::ArithmeticWorker(ArithmeticSearches searches, std::int64_t foregroundSteps)
    : searches_(searches), foregroundSteps_(foregroundSteps) {}

ArithmeticOutcome ArithmeticWorker::Keep(const ArithmeticInputs& inputs, ArithmeticOutcome outcome) {
  keptInputs_ = inputs;
  kept_ = std::move(outcome);
  return kept_;
}

std::optional<ArithmeticOutcome> ArithmeticWorker::OutcomeFor(const ArithmeticInputs& inputs, bool withWorking) {
  std::optional<ArithmeticOutcome> outcome = Answers(inputs);
  if (outcome && withWorking && !outcome->working) {
    // Every outcome handed out is the one kept for its inputs.
    kept_.working = ArithmeticRowWorking(inputs);
    outcome->working = kept_.working;
  }
  return outcome;
}

#ifdef NUMLARK_NO_THREADS

std::optional<ArithmeticOutcome> ArithmeticWorker::Answers(const ArithmeticInputs& inputs) {
  // A search for other inputs is dropped; one for these goes on where the
  // last try left its budget.
  std::int64_t steps = foregroundSteps_;
  if (current_ && current_->inputs == inputs) steps = current_->steps;
  current_.reset();
  if (keptInputs_ == inputs) return kept_;
  SearchBudget budget(steps);
  if (auto outcome = ComputeArithmeticRow(inputs, budget, searches_)) return Keep(inputs, std::move(*outcome));
  constexpr std::int64_t kUnlimited = std::numeric_limits<std::int64_t>::max();
  current_ = std::make_unique<Search>(Search{inputs, steps > kUnlimited / 2 ? kUnlimited : 2 * steps});
  return std::nullopt;
}

void ArithmeticWorker::Wait() {
  if (current_) current_->steps = std::numeric_limits<std::int64_t>::max();
}

#else

ArithmeticWorker::Search::Search(const ArithmeticInputs& inputs, const ArithmeticSearches& searches)
    : inputs(inputs), thread([this, searches] {
        SearchBudget unlimited(std::numeric_limits<std::int64_t>::max(), &stop);
        // Nothing may leave a thread's body: what the search did not expect
        // is handed to the window's thread, which asks for the outcome.
        try {
          outcome = ComputeArithmeticRow(this->inputs, unlimited, searches);
        } catch (...) {
          unexpected = std::current_exception();
        }
        done.store(true, std::memory_order_release);
      }) {}

ArithmeticWorker::Search::~Search() {
  stop.store(true, std::memory_order_relaxed);
  if (thread.joinable()) thread.join();
}

std::optional<ArithmeticOutcome> ArithmeticWorker::Answers(const ArithmeticInputs& inputs) {
  std::erase_if(stopping_, [](const auto& search) { return search->done.load(std::memory_order_acquire); });
  if (current_ && current_->inputs != inputs) {
    current_->stop.store(true, std::memory_order_relaxed);
    stopping_.push_back(std::move(current_));
  }
  if (keptInputs_ == inputs) return kept_;
  if (current_) {
    if (!current_->done.load(std::memory_order_acquire)) return std::nullopt;
    if (const std::exception_ptr unexpected = current_->unexpected) {
      current_.reset();
      std::rethrow_exception(unexpected);
    }
    // Only a stop leaves a search without an outcome: each of the row's
    // searches ends within 2^31 steps.
    ArithmeticOutcome outcome = std::move(*current_->outcome);
    current_.reset();
    return Keep(inputs, std::move(outcome));
  }
  SearchBudget foreground(foregroundSteps_);
  if (auto outcome = ComputeArithmeticRow(inputs, foreground, searches_)) return Keep(inputs, std::move(*outcome));
  // Started afresh: the few foreground steps are not worth handing over.
  current_ = std::make_unique<Search>(inputs, searches_);
  return std::nullopt;
}

void ArithmeticWorker::Wait() {
  if (current_ && current_->thread.joinable()) current_->thread.join();
}

#endif

}  // namespace numlark
