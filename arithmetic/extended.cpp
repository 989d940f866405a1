#include "arithmetic/extended.h"

#include <cmath>

#include "arithmetic/errors.h"

namespace numlark {

namespace {
Extended Checked(Extended result) {
  if (std::isnan(result)) throw InvalidOperationError();
  if (std::isinf(result)) throw OverflowError();
  return result;
}
}  // namespace

Extended Add(Extended a, Extended b) { return Checked(a + b); }
Extended Sub(Extended a, Extended b) { return Checked(a - b); }
Extended Mul(Extended a, Extended b) { return Checked(a * b); }

Extended Div(Extended a, Extended b) {
  if (b == 0) {
    if (a == 0) throw InvalidOperationError();
    throw DivisionByZeroError();
  }
  return Checked(a / b);
}

double StoreDouble(Extended x) {
  const double stored = static_cast<double>(x);
  if (std::isinf(stored) && !std::isinf(x)) throw OverflowError();
  return stored;
}

Extended IntegralPart(Extended x) { return std::trunc(x); }

Extended FractionalPart(Extended x) { return x - std::trunc(x); }

bool IsWhole(Extended x) { return FractionalPart(x) == 0; }

std::int64_t RoundToNearest(Extended x) {
  // The calculations never change the rounding mode, so nearbyint rounds to
  // nearest with ties to even.
  const Extended rounded = std::nearbyint(x);
  constexpr Extended kTwoTo63 = 9223372036854775808.0L;
  if (!(rounded >= -kTwoTo63 && rounded < kTwoTo63)) throw InvalidOperationError();
  return static_cast<std::int64_t>(rounded);
}

Extended Exp(Extended x) { return Checked(std::exp(x)); }

Extended Ln(Extended x) {
  if (x == 0) throw DivisionByZeroError();
  if (x < 0) throw InvalidOperationError();
  return Checked(std::log(x));
}

}  // namespace numlark
