#pragma once

#include <atomic>
#include <cstdint>
#include <limits>

namespace numlark {

// The arithmetic row's searches count their steps in 32 bits: none goes
// past this step.
inline constexpr std::int32_t kLastSearchStep = std::numeric_limits<std::int32_t>::max();

// Set by another thread to stop a search. (The core's own, not
// std::stop_token: the web build's C++ library has none.)
using StopFlag = std::atomic<bool>;

// The steps a calculation's searches may still take. A search that runs out
// stops and says so; its caller may run the whole calculation again with a
// larger budget, for instance away from the window's thread. A search whose
// result nobody waits for any more is stopped the same way.
class SearchBudget {
 public:
  explicit SearchBudget(std::int64_t steps = std::numeric_limits<std::int64_t>::max(), const StopFlag* stop = nullptr)
      : left_(steps), stop_(stop) {}

  // One step more; false when none is left or a stop has been asked for.
  bool Take() {
    if (left_ == 0) return false;
    --left_;
    // Asking costs more than a step; once in a few thousand steps still
    // stops a search within microseconds.
    if ((left_ & kStopCheckMask) == 0 && stop_ != nullptr && stop_->load(std::memory_order_relaxed)) {
      left_ = 0;
      return false;
    }
    return true;
  }

 private:
  // A stop is looked for whenever the steps left are a multiple of 4096.
  static constexpr std::int64_t kStopCheckMask = 4096 - 1;

  std::int64_t left_;
  const StopFlag* stop_;
};

}  // namespace numlark
