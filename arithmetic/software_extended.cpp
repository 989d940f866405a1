#include "arithmetic/software_extended.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

#include "arithmetic/modular_window.h"

namespace numlark {

namespace {

// What std::bit_cast does; the web build's C++ library has no bit_cast.
std::uint64_t BitsOf(double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}
double DoubleOf(std::uint64_t bits) {
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;
constexpr std::uint16_t kSignBit = 0x8000;
// What the x87 unit gives for an invalid operation.
constexpr ExtendedBits kDefaultNan{0xC000000000000000, 0xFFFF};

// A magnitude m × 2^e rounded to `digits` bits, to nearest with ties to even,
// with no unit below 2^smallestUnit (the subnormals). The significand is
// below 2^digits; it is at least 2^(digits-1) unless the result is
// subnormal or 0.
struct Rounded {
  std::uint64_t significand;
  int unit;
};

Rounded RoundMagnitude(Wide m, int e, int digits, int smallestUnit) {
  const int width = BitWidth(m);
  const int unit = std::max(e + width - digits, smallestUnit);
  const int shift = unit - e;
  if (shift <= 0) return {static_cast<std::uint64_t>(m << -shift), unit};
  // Below half a unit: 0. (At shift == width, m lies from half a unit up.)
  if (shift > width) return {0, unit};
  const Wide kept = shift == 128 ? 0 : m >> shift;
  const Wide rest = m - (shift == 128 ? 0 : kept << shift);
  const Wide half = Wide{1} << (shift - 1);
  Wide significand = kept;
  if (rest > half || (rest == half && (kept & 1) != 0)) ++significand;
  if (significand >> digits != 0) return {static_cast<std::uint64_t>(significand >> 1), unit + 1};
  return {static_cast<std::uint64_t>(significand), unit};
}

SoftwareExtended Zero(bool negative) { return SoftwareExtended::FromBits({0, negative ? kSignBit : std::uint16_t{0}}); }

SoftwareExtended Infinity(bool negative) {
  return SoftwareExtended::FromBits({kTopBit, static_cast<std::uint16_t>((negative ? kSignBit : 0) | 0x7FFF)});
}

SoftwareExtended Nan() { return SoftwareExtended::FromBits(kDefaultNan); }

// The extended value nearest to ±m × 2^e. Where an operation could not keep
// every bit of its exact result, m carries one extra bit below those it
// kept, set when anything beyond them was not 0: as the rounding point lies
// at least two bits above it, the result rounds as the exact one would.
SoftwareExtended Round(bool negative, Wide m, int e) {
  if (m == 0) return Zero(negative);
  const int width = BitWidth(m);
  const int unit = e + width - kExtendedDigits;
  if (unit >= kExtendedSmallestUnit && unit < kExtendedInfiniteExponent - 1 + kExtendedSmallestUnit) {
    // A normal result, the common case: with m's top bit moved to the top of
    // 128, the significand is the upper half and the lower half says how far
    // past it the value lies, a half being 2^63.
    const Wide top = m << (128 - width);
    auto significand = static_cast<std::uint64_t>(top >> 64);
    const auto rest = static_cast<std::uint64_t>(top);
    int biased = unit - kExtendedSmallestUnit + 1;
    if (rest > kTopBit || (rest == kTopBit && (significand & 1) != 0)) {
      if (++significand == 0) {
        significand = kTopBit;
        ++biased;
      }
    }
    return SoftwareExtended::FromBits({significand, static_cast<std::uint16_t>((negative ? kSignBit : 0) | biased)});
  }
  // Subnormal, 0 or beyond the range.
  const Rounded rounded = RoundMagnitude(m, e, kExtendedDigits, kExtendedSmallestUnit);
  if (rounded.significand == 0) return Zero(negative);
  const int biased = (rounded.significand & kTopBit) != 0 ? rounded.unit - kExtendedSmallestUnit + 1 : 0;
  if (biased >= kExtendedInfiniteExponent) return Infinity(negative);
  return SoftwareExtended::FromBits(
      {rounded.significand, static_cast<std::uint16_t>((negative ? kSignBit : 0) | biased)});
}

// A finite value as sign, significand and the exponent of its last bit.
struct Parts {
  bool negative;
  std::uint64_t significand;
  int unit;
};

Parts PartsOf(SoftwareExtended x) {
  const ExtendedBits bits = x.Bits();
  return {IsNegative(bits), bits.significand, UnitExponent(bits)};
}

bool IsZero(SoftwareExtended x) { return x.Bits().significand == 0 && BiasedExponent(x.Bits()) == 0; }

// The significand shifted up to its top bit, for subnormal operands.
Parts Normalized(Parts p) {
  const int zeros = std::countl_zero(p.significand);
  return {p.negative, p.significand << zeros, p.unit - zeros};
}

}  // namespace

SoftwareExtended SoftwareExtended::FromDouble(double value) {
  const auto bits = BitsOf(value);
  const bool negative = (bits >> 63) != 0;
  const int biased = static_cast<int>(bits >> 52) & 0x7FF;
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  if (biased == 0x7FF) {
    if (fraction == 0) return Infinity(negative);
    // A NaN stays one, made quiet, its payload kept.
    return FromBits({kTopBit | (kTopBit >> 1) | (fraction << 11),
                     static_cast<std::uint16_t>((negative ? kSignBit : 0) | 0x7FFF)});
  }
  if (biased == 0) return Round(negative, fraction, -1074);
  // Every normal double is a normal extended value; the search loops
  // convert many.
  if (biased != 0x7FF)
    return FromBits({kTopBit | (fraction << 11),
                     static_cast<std::uint16_t>((negative ? kSignBit : 0) | (biased - 1023 + kExtendedBias))});
  return Round(negative, fraction | (std::uint64_t{1} << 52), biased - 1075);
}

SoftwareExtended::operator double() const {
  const bool negative = IsNegative(bits_);
  const std::uint64_t sign = negative ? kTopBit : 0;
  if (IsNan(*this)) return DoubleOf(sign | 0x7FF8000000000000 | ((bits_.significand << 2) >> 13));
  if (IsInf(*this) || IsZero(*this)) return DoubleOf(sign | (IsInf(*this) ? 0x7FF0000000000000 : 0));
  const int exponent = BiasedExponent(bits_) - kExtendedBias;
  if (exponent >= -1022 && exponent < 1023) {
    // Certainly a normal double, and one binade below the largest: the
    // rounding needs 64-bit arithmetic only.
    const std::uint64_t rest = bits_.significand & 0x7FF;
    std::uint64_t kept = bits_.significand >> 11;
    if (rest > 0x400 || (rest == 0x400 && (kept & 1) != 0)) ++kept;
    const auto biased = static_cast<std::uint64_t>(exponent + 1023 + static_cast<int>(kept >> 53));
    return DoubleOf(sign | (biased << 52) | (kept & ((std::uint64_t{1} << 52) - 1)));
  }
  const auto [significand, unit] = RoundMagnitude(bits_.significand, UnitExponent(bits_), 53, -1074);
  const std::uint64_t biased = (significand >> 52) != 0 ? static_cast<std::uint64_t>(unit + 1075) : 0;
  if (biased >= 0x7FF) return DoubleOf(sign | 0x7FF0000000000000);
  return DoubleOf(sign | (biased << 52) | (significand & ((std::uint64_t{1} << 52) - 1)));
}

SoftwareExtended::operator std::int64_t() const {
  const SoftwareExtended whole = Trunc(*this);
  if (IsZero(whole)) return 0;
  const std::uint64_t magnitude = whole.bits_.significand >> -UnitExponent(whole.bits_);
  return static_cast<std::int64_t>(IsNegative(bits_) ? 0 - magnitude : magnitude);
}

SoftwareExtended operator+(SoftwareExtended a, SoftwareExtended b) {
  if (IsNan(a) || IsNan(b)) return Nan();
  if (IsInf(a)) return IsInf(b) && IsNegative(a.Bits()) != IsNegative(b.Bits()) ? Nan() : a;
  if (IsInf(b)) return b;
  if (IsZero(a) && IsZero(b)) return Zero(IsNegative(a.Bits()) && IsNegative(b.Bits()));
  if (IsZero(a)) return b;
  if (IsZero(b)) return a;
  Parts p = PartsOf(a), q = PartsOf(b);
  // p has the larger unit, so it is the larger magnitude unless the units agree.
  if (p.unit < q.unit) std::swap(p, q);
  const int distance = p.unit - q.unit;
  // 62 bits of room below p's significand keep every bit of q that matters:
  // past them, what q adds only moves the result between two values that
  // round alike, which one extra bit standing for "more" preserves.
  const Wide large = Wide{p.significand} << 62;
  const Wide shifted = Wide{q.significand} << 62;
  const Wide small = distance >= 127 ? 0 : shifted >> distance;
  const bool lost = distance >= 127 ? true : (small << distance) != shifted;
  const bool same = p.negative == q.negative;
  const bool smallWins = !same && small > large;
  const Wide sum = same ? large + small : smallWins ? small - large : large - small;
  const bool negative = smallWins ? q.negative : p.negative;
  if (!lost) return sum == 0 ? Zero(false) : Round(negative, sum, p.unit - 62);
  return Round(negative, same ? 2 * sum + 1 : 2 * sum - 1, p.unit - 63);
}

SoftwareExtended operator*(SoftwareExtended a, SoftwareExtended b) {
  const bool negative = IsNegative(a.Bits()) != IsNegative(b.Bits());
  if (IsNan(a) || IsNan(b)) return Nan();
  if (IsInf(a) || IsInf(b)) return IsZero(a) || IsZero(b) ? Nan() : Infinity(negative);
  const Parts p = PartsOf(a), q = PartsOf(b);
  return Round(negative, Wide{p.significand} * q.significand, p.unit + q.unit);
}

SoftwareExtended operator/(SoftwareExtended a, SoftwareExtended b) {
  const bool negative = IsNegative(a.Bits()) != IsNegative(b.Bits());
  if (IsNan(a) || IsNan(b) || (IsInf(a) && IsInf(b)) || (IsZero(a) && IsZero(b))) return Nan();
  if (IsInf(a) || IsZero(b)) return Infinity(negative);
  if (IsInf(b) || IsZero(a)) return Zero(negative);
  const Parts p = Normalized(PartsOf(a)), q = Normalized(PartsOf(b));
  // Both significands have their top bit set, so the quotient of p's shifted
  // up by 64 has 64 or 65 bits; one bit more and the remainder's sign make
  // the rounding exact.
  const Wide numerator = Wide{p.significand} << 64;
  Wide quotient = numerator / q.significand;
  Wide remainder = numerator % q.significand;
  quotient *= 2;
  remainder *= 2;
  if (remainder >= q.significand) {
    ++quotient;
    remainder -= q.significand;
  }
  return Round(negative, 2 * quotient + (remainder != 0 ? 1 : 0), p.unit - q.unit - 66);
}

std::partial_ordering operator<=>(SoftwareExtended a, SoftwareExtended b) {
  if (IsNan(a) || IsNan(b)) return std::partial_ordering::unordered;
  if (IsZero(a) && IsZero(b)) return std::partial_ordering::equivalent;
  const bool negativeA = IsNegative(a.Bits()), negativeB = IsNegative(b.Bits());
  if (negativeA != negativeB) return negativeA ? std::partial_ordering::less : std::partial_ordering::greater;
  // Exponent, then significand, orders magnitudes: the top bit is set
  // exactly when the biased exponent is not 0.
  const auto magnitude = [](SoftwareExtended x) {
    return (Wide{static_cast<std::uint64_t>(BiasedExponent(x.Bits()))} << 64) | x.Bits().significand;
  };
  const Wide ma = magnitude(a), mb = magnitude(b);
  return negativeA ? mb <=> ma : ma <=> mb;
}

SoftwareExtended Trunc(SoftwareExtended x) {
  if (IsNan(x) || IsInf(x) || IsZero(x)) return x;
  const Parts p = PartsOf(x);
  if (p.unit >= 0) return x;
  if (p.unit <= -kExtendedDigits) return Zero(p.negative);
  const std::uint64_t fraction = (std::uint64_t{1} << -p.unit) - 1;
  return Round(p.negative, p.significand & ~fraction, p.unit);
}

SoftwareExtended Rint(SoftwareExtended x) {
  if (IsNan(x) || IsInf(x) || IsZero(x)) return x;
  const Parts p = PartsOf(x);
  if (p.unit >= 0) return x;
  // Below one half: 0 of the same sign.
  if (p.unit < -kExtendedDigits) return Zero(p.negative);
  const auto [whole, unit] = RoundMagnitude(p.significand, p.unit, kExtendedDigits, 0);
  return Round(p.negative, whole, unit);
}

SoftwareExtended Ldexp(SoftwareExtended x, int power) {
  if (IsNan(x) || IsInf(x) || IsZero(x)) return x;
  const Parts p = PartsOf(x);
  // Beyond these every result is infinite or 0 already.
  constexpr int kFarthest = 4 * (kExtendedBias + kExtendedDigits);
  return Round(p.negative, p.significand, p.unit + std::clamp(power, -kFarthest, kFarthest));
}

}  // namespace numlark
