#include "sections/section_working.h"
#include "sections/working_steps.h"

namespace numlark {

Working MixedToImproperWorking(std::uint32_t whole, std::uint32_t numerator, std::uint32_t denominator) {
  const std::uint64_t top = std::uint64_t{whole} * denominator + numerator;
  const Whole w{false, whole}, n{false, numerator}, d{false, denominator};
  return {{StepKind::MixedToImproper, {w, d, n, Whole{false, top}, MixedNumber{w, n, d}, Fraction{Whole{false, top}, d}}}};
}

Working ImproperToMixedWorking(std::int64_t numerator, std::int64_t denominator) {
  Working working;
  AddMixedNumber(working, numerator, denominator);
  return working;
}

}  // namespace numlark
