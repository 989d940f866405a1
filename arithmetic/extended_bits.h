#pragma once

#include <cstdint>

namespace numlark {

// The precision every calculation is rounded to: the significand of the
// 80-bit extended format, its leading bit included. The fast methods' proofs
// name it rather than its powers of two.
inline constexpr int kExtendedDigits = 64;

// The 80-bit extended format as stored: an explicit significand (its top bit
// set for every finite value other than 0 and the subnormals) and the sign
// with the biased 15-bit exponent. Both implementations read and write it,
// so they can be compared bit for bit.
struct ExtendedBits {
  std::uint64_t significand = 0;
  std::uint16_t signExponent = 0;
  friend bool operator==(const ExtendedBits&, const ExtendedBits&) = default;
};

inline constexpr int kExtendedBias = 16383;
inline constexpr int kExtendedInfiniteExponent = 0x7FFF;
// The unit in the last place of the subnormals and of the smallest binade.
inline constexpr int kExtendedSmallestUnit = 1 - kExtendedBias - (kExtendedDigits - 1);

inline bool IsNegative(ExtendedBits bits) { return (bits.signExponent & 0x8000) != 0; }
inline int BiasedExponent(ExtendedBits bits) { return bits.signExponent & 0x7FFF; }

// For a finite value, its magnitude is significand × 2^UnitExponent.
inline int UnitExponent(ExtendedBits bits) {
  const int biased = BiasedExponent(bits);
  return (biased == 0 ? 1 : biased) - 1 + kExtendedSmallestUnit;
}

}  // namespace numlark
