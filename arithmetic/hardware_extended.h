#pragma once

#include <cmath>
#include <compare>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <limits>

#include "arithmetic/extended_bits.h"

namespace numlark {

static_assert(std::numeric_limits<long double>::digits == kExtendedDigits,
              "the hardware type needs long double to be the x87 extended format");

// The extended type done by the x87 unit: long double, behind the interface
// that the software type shares, so that no calculation can use what only one
// of them has (a long double literal, the C library's functions).
class HardwareExtended {
 public:
  constexpr HardwareExtended() = default;
  template <std::integral T>
  constexpr HardwareExtended(T value) : value_(static_cast<long double>(value)) {}
  // Exactly double, so that no long double or float slips in by conversion.
  template <std::same_as<double> T>
  constexpr HardwareExtended(T value) : value_(value) {}

  static HardwareExtended FromBits(ExtendedBits bits) {
    HardwareExtended x;
    std::memcpy(&x.value_, &bits.significand, sizeof bits.significand);
    std::memcpy(reinterpret_cast<char*>(&x.value_) + sizeof bits.significand, &bits.signExponent,
                sizeof bits.signExponent);
    return x;
  }
  ExtendedBits Bits() const {
    ExtendedBits bits;
    std::memcpy(&bits.significand, &value_, sizeof bits.significand);
    std::memcpy(&bits.signExponent, reinterpret_cast<const char*>(&value_) + sizeof bits.significand,
                sizeof bits.signExponent);
    return bits;
  }

  // Rounded to nearest, ties to even; beyond the range of a double, infinite.
  explicit operator double() const { return static_cast<double>(value_); }
  // Truncated; only for values from -2^63 to below 2^63.
  explicit operator std::int64_t() const { return static_cast<std::int64_t>(value_); }

  friend HardwareExtended operator+(HardwareExtended a, HardwareExtended b) { return Of(a.value_ + b.value_); }
  friend HardwareExtended operator-(HardwareExtended a, HardwareExtended b) { return Of(a.value_ - b.value_); }
  friend HardwareExtended operator*(HardwareExtended a, HardwareExtended b) { return Of(a.value_ * b.value_); }
  friend HardwareExtended operator/(HardwareExtended a, HardwareExtended b) { return Of(a.value_ / b.value_); }
  friend HardwareExtended operator-(HardwareExtended a) { return Of(-a.value_); }
  friend bool operator==(HardwareExtended a, HardwareExtended b) { return a.value_ == b.value_; }
  friend std::partial_ordering operator<=>(HardwareExtended a, HardwareExtended b) { return a.value_ <=> b.value_; }

  friend bool IsNan(HardwareExtended x) { return std::isnan(x.value_); }
  friend bool IsInf(HardwareExtended x) { return std::isinf(x.value_); }
  friend HardwareExtended Abs(HardwareExtended x) { return Of(std::fabs(x.value_)); }
  friend HardwareExtended Trunc(HardwareExtended x) { return Of(std::trunc(x.value_)); }
  // The calculations never change the rounding mode: to nearest, ties to even.
  friend HardwareExtended Rint(HardwareExtended x) { return Of(std::rint(x.value_)); }
  // x × 2^power, rounded only where it leaves the normal range.
  friend HardwareExtended Ldexp(HardwareExtended x, int power) { return Of(std::ldexp(x.value_, power)); }

 private:
  static HardwareExtended Of(long double value) {
    HardwareExtended x;
    x.value_ = value;
    return x;
  }

  long double value_ = 0;
};

}  // namespace numlark
