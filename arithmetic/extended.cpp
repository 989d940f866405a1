/*
 * Turns a NaN or infinite result of the extended operators into an exception where it arises, and
 * narrows extended values to doubles, whole values and 64-bit integers.
 */
#include "arithmetic/extended.h"

#include <cmath>

#include "arithmetic/errors.h"

namespace numlark {

namespace {
Extended Checked(Extended result) {
  if (IsNan(result)) throw InvalidOperationError();
  if (IsInf(result)) throw OverflowError();
  return result;
}
}  // namespace

Extended Add(Extended a, Extended b) { return Checked(a + b); }
Extended Sub(Extended a, Extended b) { return Checked(a - b); }
Extended Mul(Extended a, Extended b) { return Checked(a * b); }

Extended Div(Extended a, Extended b) {
  // A zero divisor is caught before dividing, since the infinity from x / 0 would make Checked
  // report an overflow.
  if (b == 0) {
    if (a == 0) throw InvalidOperationError();
    throw DivisionByZeroError();
  }
  return Checked(a / b);
}

double StoreDouble(Extended x) {
  const auto stored = static_cast<double>(x);
  if (std::isinf(stored) && !IsInf(x)) throw OverflowError();
  return stored;
}

Extended IntegralPart(Extended x) { return Trunc(x); }

Extended FractionalPart(Extended x) { return x - Trunc(x); }

bool IsWhole(Extended x) { return FractionalPart(x) == 0; }

std::int64_t RoundToNearest(Extended x) {
  const Extended rounded = Rint(x);
  const Extended twoTo63 = Ldexp(Extended(1), 63);
  // Negating the whole test also refuses a NaN, which fails both comparisons.
  if (!(rounded >= -twoTo63 && rounded < twoTo63)) throw InvalidOperationError();
  return static_cast<std::int64_t>(rounded);
}

}  // namespace numlark
