#pragma once

#include <cstdint>
#include <limits>

#include "arithmetic/extended_bits.h"

#if NUMLARK_SOFT_EXTENDED
#include "arithmetic/software_extended.h"
#else
#include "arithmetic/hardware_extended.h"
#endif

namespace numlark {

// Every intermediate result is rounded to the 64-bit significand of the
// extended format; the calculations depend on exactly that precision. The
// x87 unit computes it on x86-64; everywhere else, and when the build asks
// for it, the software type does the same bit for bit.
#if NUMLARK_SOFT_EXTENDED
using Extended = SoftwareExtended;
#else
using Extended = HardwareExtended;
#endif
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

}  // namespace numlark
