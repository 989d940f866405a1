#pragma once

#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>

#include "arithmetic/extended_bits.h"

namespace numlark {

// The 80-bit extended format in software, bit for bit what the x87 unit
// computes under its default settings: a 64-bit significand, round to
// nearest with ties to even, subnormals, infinities and NaN. An invalid
// operation gives the x87's default NaN; which NaN a NaN operand yields is
// not kept, as no calculation goes on with one (every checked operation
// raises its error first).
class SoftwareExtended {
 public:
  constexpr SoftwareExtended() = default;
  template <std::integral T>
  constexpr SoftwareExtended(T value)
      : SoftwareExtended(FromWhole(value < 0, value < 0 ? 0 - static_cast<std::uint64_t>(value)
                                                        : static_cast<std::uint64_t>(value))) {}
  // Exactly double, so that no long double or float slips in by conversion.
  template <std::same_as<double> T>
  SoftwareExtended(T value) : SoftwareExtended(FromDouble(value)) {}

  static constexpr SoftwareExtended FromBits(ExtendedBits bits) {
    SoftwareExtended x;
    x.bits_ = bits;
    return x;
  }
  constexpr ExtendedBits Bits() const { return bits_; }

  // Rounded to nearest, ties to even; beyond the range of a double, infinite.
  explicit operator double() const;
  // Truncated; only for values from -2^63 to below 2^63.
  explicit operator std::int64_t() const;

  friend SoftwareExtended operator+(SoftwareExtended a, SoftwareExtended b);
  friend SoftwareExtended operator-(SoftwareExtended a, SoftwareExtended b) { return a + -b; }
  friend SoftwareExtended operator*(SoftwareExtended a, SoftwareExtended b);
  friend SoftwareExtended operator/(SoftwareExtended a, SoftwareExtended b);
  friend constexpr SoftwareExtended operator-(SoftwareExtended a) {
    a.bits_.signExponent ^= 0x8000;
    return a;
  }
  friend bool operator==(SoftwareExtended a, SoftwareExtended b) { return (a <=> b) == 0; }
  friend std::partial_ordering operator<=>(SoftwareExtended a, SoftwareExtended b);

  friend bool IsNan(SoftwareExtended x) {
    return BiasedExponent(x.bits_) == kExtendedInfiniteExponent && (x.bits_.significand << 1) != 0;
  }
  friend bool IsInf(SoftwareExtended x) {
    return BiasedExponent(x.bits_) == kExtendedInfiniteExponent && (x.bits_.significand << 1) == 0;
  }
  friend SoftwareExtended Abs(SoftwareExtended x) {
    x.bits_.signExponent &= 0x7FFF;
    return x;
  }
  friend SoftwareExtended Trunc(SoftwareExtended x);
  // To nearest, ties to even.
  friend SoftwareExtended Rint(SoftwareExtended x);
  // x × 2^power, rounded only where it leaves the normal range.
  friend SoftwareExtended Ldexp(SoftwareExtended x, int power);

 private:
  static constexpr SoftwareExtended FromWhole(bool negative, std::uint64_t magnitude) {
    SoftwareExtended x;
    if (magnitude != 0) {
      const int zeros = std::countl_zero(magnitude);
      x.bits_.significand = magnitude << zeros;
      x.bits_.signExponent = static_cast<std::uint16_t>(kExtendedBias + 63 - zeros);
    }
    if (negative) x.bits_.signExponent |= 0x8000;
    return x;
  }
  static SoftwareExtended FromDouble(double value);

  ExtendedBits bits_;
};

}  // namespace numlark
