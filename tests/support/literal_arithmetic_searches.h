#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "arithmetic/extended.h"
#include "arithmetic/search_budget.h"

namespace numlark::testing {

// The arithmetic row's two searches step by step, with no shortcut: the
// reference the program's searches are checked against. Each gives up (none)
// when its budget of steps runs out, as the searches themselves may never end.

// i counts from 1; the bound R is computed afresh at every step, after the
// test; the search stops past R, or when found.
inline std::optional<double> LiteralCommonDenominator(double d1, double d2, SearchBudget& budget,
                                                      const std::function<void()>& found) {
  const double dmin = d1 > d2 ? d2 : d1;
  std::int32_t i = 0;
  bool done = false;
  double l = 0;
  while (budget.Take()) {
    i = i + 1;
    const Extended multiple = Mul(i, dmin);
    if (IsWhole(Div(multiple, d1)) && IsWhole(Div(multiple, d2))) {
      l = StoreDouble(multiple);
      found();
      done = true;
    }
    const std::int64_t r = RoundToNearest(Mul(d1, d2));
    if (i > r) return l;
    if (done) return l;
  }
  return std::nullopt;
}

// The candidates Rmin - k for k = 0, 1, 2, ... until one divides both.
inline std::optional<double> LiteralCommonDivisor(double rn, double rd, SearchBudget& budget) {
  const double rmin = rn > rd ? rd : rn;
  for (std::int32_t k = 0; budget.Take(); k = k + 1) {
    const Extended candidate = Sub(rmin, k);
    if (IsWhole(Div(rn, candidate)) && IsWhole(Div(rd, candidate))) return StoreDouble(candidate);
  }
  return std::nullopt;
}

}  // namespace numlark::testing
