#pragma once

#include <functional>
#include <optional>

#include "arithmetic/search_budget.h"

namespace numlark {

// The denominator over which plus and minus write both operands. The steps
// i = 1, 2, ... try the multiple i × Dmin of the smaller denominator, and the
// first whose quotients by both denominators are whole in extended precision
// gives L. The search stops after the first step past the bound
// RoundToNearest(D1 × D2), computed at every step, so at least one step is
// tried; it gives 0 when no step passes, and never goes past step 2^31 - 1.
//
// `found` runs at the step that finds L, before that step's bound: a bound
// beyond 64 bits then fails after it. Errors are raised where the step
// raises them. Only the steps that can pass are tested, each taking one
// step of the budget (see docs/arithmetic_fast_methods.md); nullopt when the
// budget runs out before the search ends.
std::optional<double> FindCommonDenominator(double d1, double d2, SearchBudget& budget,
                                            const std::function<void()>& found);

}  // namespace numlark
