#include "arithmetic/smallest_multiplier.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "arithmetic/extended.h"

namespace numlark {

namespace {

// m·A with m <= 2^53 and A < 2^53 needs 106 bits.
using Wide = unsigned __int128;

constexpr Wide kLastMultiplier = Wide{1} << 53;

int BitWidth(Wide v) {
  const auto high = static_cast<std::uint64_t>(v >> 64);
  if (high != 0) return 128 - std::countl_zero(high);
  return 64 - std::countl_zero(static_cast<std::uint64_t>(v));
}

// 2^shift rounded down to a whole number.
Wide FloorPowerOfTwo(int shift) { return shift >= 0 ? Wide{1} << shift : 0; }

// The smallest t in [0, limit] with l <= (a·t mod m) <= r, for l <= r < m and
// a < m; none when there is none. When no multiple of a reaches [l, r] before
// the first wrap, the window is narrower than a, and a·t = m·y + (a point of
// the window) turns into the same question about m·y modulo a: one step of
// Euclid's algorithm, so the depth is logarithmic.
std::optional<Wide> SmallestInWindow(Wide a, Wide m, Wide l, Wide r, Wide limit) {
  if (l == 0) return 0;
  if (a == 0) return std::nullopt;
  const Wide t = (l + a - 1) / a;
  if (a * t <= r) return t <= limit ? std::optional(t) : std::nullopt;
  if (limit * a < l) return std::nullopt;  // every a·t up to the limit stays below l
  // Neither l nor r is a multiple of a here, so the residues of -r and -l
  // modulo a bound the window for m·y without wrapping.
  const auto y = SmallestInWindow(m % a, a, a - r % a, a - l % a, (limit * a - l) / m);
  if (!y) return std::nullopt;
  return (l + m * *y + a - 1) / a;
}

// The smallest m in [first, last] with m·A within reach of a multiple of M.
std::optional<Wide> FirstNearMultiple(Wide A, Wide M, Wide reach, Wide first, Wide last) {
  // (m·A + reach) mod M <= 2·reach, m = first + t: a window for t·A mod M.
  const Wide l = (M - (first * A + reach) % M) % M;
  if (l == 0 || l + 2 * reach >= M) return first;  // the window holds 0 (mod M)
  const auto t = SmallestInWindow(A % M, M, l, l + 2 * reach, last - first);
  if (!t) return std::nullopt;
  return first + *t;
}

}  // namespace

double StoredProduct(double m, double x) { return StoreDouble(Mul(m, x)); }

// Counting m up one by one takes 10^9 passes for 1e-9 and never ends for
// 1e-300. Instead, with |x| = A / 2^k exactly (A odd), the product m·|x| is
// m·A units of 2^-k, and each binade [2^e, 2^(e+1)) of the product is
// searched at once for the first m whose m·A lies within reach of a multiple
// of 2^k.
//
// The reach: the product P rounds to extended within 2^(e-64), and that to a
// double within 2^(e-53), so a whole result N needs |P - N| <= 2^(e-53) +
// 2^(e-64) (in whole units, rounded down, as m·A is whole). So the reach
// never leaves out a whole product. Nor does it take in more: for e <= 51 a
// whole N is an even multiple of both units in the last place, so the ties
// at that distance round towards N and anything farther rounds away. From
// e = 52 on it covers every residue, as every double there is whole. Each
// candidate is still confirmed with the real product before it is taken.
std::optional<double> SmallestWholeMultiplier(double x) {
  if (IsWhole(x)) return 1.0;  // zero, whole numbers, and every double from 2^52 on
  // Rounding to nearest treats both signs alike: -x needs the m of x.
  const double magnitude = std::fabs(x);
  // Up to m = 2^53 the product stays below one half, and rounds to no whole number.
  if (magnitude < 0x1p-54) return std::nullopt;

  int exponent = 0;
  const double significand = std::frexp(magnitude, &exponent);
  std::uint64_t odd = static_cast<std::uint64_t>(std::ldexp(significand, 53));
  const int zeros = std::countr_zero(odd);
  odd >>= zeros;
  const int k = 53 - exponent - zeros;  // at least 1, as x is not whole; at most 106
  const Wide A = odd;
  const Wide M = Wide{1} << k;

  Wide m = std::max<Wide>(1, (M / 2 + A - 1) / A);  // the first product of at least one half
  while (m <= kLastMultiplier) {
    const int e = BitWidth(m * A) - 1 - k;  // P = m·A / 2^k lies in [2^e, 2^(e+1))
    const Wide last = std::min(kLastMultiplier, ((Wide{1} << (e + 1 + k)) - 1) / A);
    const Wide reach = FloorPowerOfTwo(e + k - 53) + FloorPowerOfTwo(e + k - 64);
    const auto candidate = FirstNearMultiple(A, M, reach, m, last);
    if (!candidate) {
      m = last + 1;
      continue;
    }
    const auto multiplier = static_cast<double>(*candidate);
    if (IsWhole(StoredProduct(multiplier, x))) return multiplier;
    m = *candidate + 1;
  }
  return std::nullopt;
}

}  // namespace numlark
