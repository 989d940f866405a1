#pragma once

#include <optional>

#include "arithmetic/search_budget.h"

namespace numlark {

// The common divisor G by which the unreduced result Rn over Rd is reduced.
// The candidates Rmin, Rmin - 1, Rmin - 2, ... are tried, Rmin being the
// smaller of the two values (not 0), and G is the first by which both
// quotients are whole in extended precision; a candidate 0 fails with
// DivisionByZeroError.
//
// Where no candidate ever passes, or none within 2^31 candidates, whole
// values are reduced by their greatest common divisor with the sign on the
// numerator, and other values are left as they are (G = 1).
// Found without trying the candidates one by one (see
// docs/arithmetic_fast_methods.md), so it takes nothing of the budget and
// always has an answer; the budget stays for searches that stand in for it.
std::optional<double> FindCommonDivisor(double rn, double rd, SearchBudget& budget);

// The greatest common divisor of two whole doubles, exact at any size.
double WholeGcd(double a, double b);

}  // namespace numlark
