#pragma once

#include <cstdint>
#include <limits>

namespace numlark {

// The steps a calculation's searches may still take. A search that runs out
// stops and says so; its caller may run the whole calculation again with a
// larger budget, for instance away from the window's thread.
class SearchBudget {
 public:
  explicit SearchBudget(std::int64_t steps = std::numeric_limits<std::int64_t>::max()) : left_(steps) {}

  // One step more; false when none is left.
  bool Take() {
    if (left_ == 0) return false;
    --left_;
    return true;
  }

 private:
  std::int64_t left_;
};

}  // namespace numlark
