#pragma once

#include <cstdint>
#include <limits>
#include <stop_token>
#include <utility>

namespace numlark {

// The arithmetic row's searches count their steps in 32 bits: none goes
// past this step.
inline constexpr std::int32_t kLastSearchStep = std::numeric_limits<std::int32_t>::max();

// The steps a calculation's searches may still take. A search that runs out
// stops and says so; its caller may run the whole calculation again with a
// larger budget, for instance away from the window's thread. A search whose
// result nobody waits for any more is stopped the same way.
class SearchBudget {
 public:
  explicit SearchBudget(std::int64_t steps = std::numeric_limits<std::int64_t>::max(), std::stop_token stop = {})
      : left_(steps), stop_(std::move(stop)) {}

  // One step more; false when none is left or a stop has been asked for.
  bool Take() {
    if (left_ == 0) return false;
    --left_;
    // Asking costs more than a step; once in a few thousand steps still
    // stops a search within microseconds.
    if ((left_ & kStopCheckMask) == 0 && stop_.stop_requested()) {
      left_ = 0;
      return false;
    }
    return true;
  }

 private:
  // A stop is looked for whenever the steps left are a multiple of 4096.
  static constexpr std::int64_t kStopCheckMask = 4096 - 1;

  std::int64_t left_;
  std::stop_token stop_;
};

}  // namespace numlark
