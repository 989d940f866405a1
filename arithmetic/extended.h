#pragma once

#include <cstdint>
#include <limits>

namespace numlark {

// Every intermediate result is rounded to the 64-bit significand of the x87
// extended format; the calculations depend on exactly that precision.
using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64, "long double must be the 80-bit extended format");
static_assert(std::numeric_limits<double>::digits == 53);

// Checked arithmetic: each operation raises InvalidOperationError, DivisionByZeroError or
// OverflowError at the operation that faults, before anything after it runs.
Extended Add(Extended a, Extended b);
Extended Sub(Extended a, Extended b);
Extended Mul(Extended a, Extended b);
Extended Div(Extended a, Extended b);

// The one place where a value is stored as a double: rounded to nearest,
// ties to even, from the already rounded extended value (so twice in all).
// A value beyond the range of a double raises OverflowError; a tiny one becomes
// a denormal or zero.
double StoreDouble(Extended x);

Extended IntegralPart(Extended x);    // truncates toward zero
Extended FractionalPart(Extended x);  // x minus its integral part, sign of x
bool IsWhole(Extended x);             // its fractional part is exactly zero

// Nearest integer, ties to even; InvalidOperationError when it does not fit 64 bits.
std::int64_t RoundToNearest(Extended x);

Extended Exp(Extended x);  // OverflowError beyond the extended range
Extended Ln(Extended x);   // DivisionByZeroError for 0, InvalidOperationError below 0

}  // namespace numlark
