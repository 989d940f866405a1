#include "sections/working.h"

namespace numlark {

Whole Whole::Of(std::int64_t value) {
  const bool negative = value < 0;
  // Negated in unsigned arithmetic, so the most negative value has its magnitude too.
  const auto magnitude = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  return {negative, magnitude};
}

Working NoWorkingBecause(NoWorkingReason reason) { return {Step{StepKind::NoWorking, {}, reason}}; }

}  // namespace numlark
