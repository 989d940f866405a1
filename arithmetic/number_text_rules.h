#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "arithmetic/decimal_conversion.h"
#include "arithmetic/errors.h"
#include "arithmetic/extended_bits.h"
#include "arithmetic/number_text.h"

namespace numlark {

// The number text rules for either implementation of the extended type, so
// that the differential test can hold the two against each other; the
// program uses them through ParseNumber and FormatNumber.

// A finite value from the smallest normal one up, in the general number
// format.
std::string WriteMagnitude(BinaryValue magnitude, std::string_view separator);

template <class X>
X PowerOfTenAs(int n) {
  const BinaryValue power = PowerOfTen(n);
  return Ldexp(X(power.significand), power.exponent);
}

// sum × 10^power with one rounding where the power fits the format; powers
// beyond it are split so that a representable result is still reached.
template <class X>
X ScaleByPowerOfTen(X sum, std::int64_t power) {
  if (sum == 0) return 0;
  constexpr int kLargestPower = 4900;
  while (power > kLargestPower) {
    sum = sum * PowerOfTenAs<X>(kLargestPower);
    power -= kLargestPower;
  }
  while (power < -kLargestPower) {
    sum = sum / PowerOfTenAs<X>(kLargestPower);
    power += kLargestPower;
  }
  return power >= 0 ? sum * PowerOfTenAs<X>(static_cast<int>(power))
                    : sum / PowerOfTenAs<X>(static_cast<int>(-power));
}

// The digits are summed in extended precision, each step rounded, and the
// sum is scaled once.
template <class X>
X ReadNumber(std::string_view text, std::string_view separator) {
  const NumberParts parts = SplitNumber(text, separator);
  X sum = 0;
  for (const std::string_view digits : {parts.whole, parts.fraction})
    for (const char digit : digits) sum = sum * 10 + (digit - '0');
  // A mantissa too long for the extended range is refused like a value
  // beyond it.
  if (IsInf(sum)) throw NotAValidFloat(text);
  const X value = ScaleByPowerOfTen(sum, parts.power);
  if (IsNan(value) || IsInf(value)) throw NotAValidFloat(text);
  return parts.negative ? -value : value;
}

template <class X>
std::string WriteNumber(X value, std::string_view separator) {
  if (IsNan(value)) return "NAN";
  if (IsInf(value)) return value < 0 ? "-INF" : "INF";
  const ExtendedBits bits = value.Bits();
  // 0 and the subnormals are written as 0.
  if (BiasedExponent(bits) == 0) return "0";
  return (value < 0 ? "-" : "") + WriteMagnitude({bits.significand, UnitExponent(bits)}, separator);
}

}  // namespace numlark
