#pragma once

#include <cstdint>
#include <optional>

#include "arithmetic/search_budget.h"

namespace numlark {

constexpr std::int64_t kNoStepPasses = 0;

// The first step i in [first, last] (first >= 1, last < 2^31) of the
// common-denominator search that passes: i × Dmin, rounded to extended, has
// whole quotients by both denominators in extended precision. The
// denominators are finite, of one sign and not 0, so no step can fault.
// kNoStepPasses when none does; nullopt when the budget, one step for each
// step tested, runs out first. Found without trying every step: see
// docs/arithmetic_fast_methods.md.
std::optional<std::int64_t> FirstPassingStep(double d1, double d2, std::int64_t first, std::int64_t last,
                                             SearchBudget& budget);

}  // namespace numlark
