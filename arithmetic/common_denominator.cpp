#include "arithmetic/common_denominator.h"

#include <cstdint>
#include <numeric>

#include "arithmetic/denominator_steps.h"
#include "arithmetic/extended.h"

namespace numlark {

namespace {

bool IsWholeFromOne(double d) { return d >= 1 && IsWhole(d); }

// Whole denominators of at least 1: every multiple and quotient the steps
// compute is below 2^64 and so exact in extended precision, and the first
// step to pass is the one at their smallest common multiple, within the
// bound. Only the first step's test and the bound can be seen from outside.
double SmallestCommonMultiple(double d1, double d2, const std::function<void()>& found) {
  // 1 × Dmin divided by the larger denominator is whole only when it equals it.
  const bool firstStepPasses = d1 == d2;
  if (firstStepPasses) found();
  RoundToNearest(Mul(d1, d2));
  // The bound fitted, so D1 × D2 < 2^63: both and their multiple fit 64 bits.
  const auto multiple = std::lcm(static_cast<std::int64_t>(d1), static_cast<std::int64_t>(d2));
  const double l = StoreDouble(static_cast<Extended>(multiple));
  if (!firstStepPasses) found();
  return l;
}

std::optional<double> FirstStepThenTheFirstToPass(double d1, double d2, SearchBudget& budget, const std::function<void()>& found) {
  const double dmin = d1 > d2 ? d2 : d1;
  if (!budget.Take()) return std::nullopt;
  const Extended first = Mul(1, dmin);
  const bool firstPasses = IsWhole(Div(first, d1)) && IsWhole(Div(first, d2));
  double l = 0;
  if (firstPasses) {
    l = StoreDouble(first);
    found();
  }
  // The bound is the same at every step, so only the first can fail on it.
  const std::int64_t bound = RoundToNearest(Mul(d1, d2));
  if (firstPasses || bound < 1) return l;

  // A denominator of value 0 has failed the first step: D1 in its first
  // quotient, D2 in its second, which is reached because 1 x Dmin over D1 is
  // then 0 or 1. So both are finite and not 0, and with a bound of at least
  // 1 of one sign; no later step can fault. Only storing the L found can
  // still overflow a double.
  const std::int64_t lastStep = bound < kLastSearchStep ? bound + 1 : kLastSearchStep;
  const auto step = FirstPassingStep(d1, d2, 2, lastStep, budget);
  if (!step) return std::nullopt;
  if (*step == kNoStepPasses) return 0;
  l = StoreDouble(static_cast<Extended>(*step) * dmin);
  found();
  return l;
}

}  // namespace

std::optional<double> FindCommonDenominator(double d1, double d2, SearchBudget& budget,
                                            const std::function<void()>& found) {
  if (IsWholeFromOne(d1) && IsWholeFromOne(d2)) return SmallestCommonMultiple(d1, d2, found);
  return FirstStepThenTheFirstToPass(d1, d2, budget, found);
}

}  // namespace numlark
