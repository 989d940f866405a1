#include "arithmetic/smallest_multiplier.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "arithmetic/extended.h"
#include "arithmetic/modular_window.h"
#include "arithmetic/odd_significand.h"

namespace numlark {

namespace {

constexpr Wide kLastMultiplier = Wide{1} << 53;

// 2^shift rounded down to a whole number.
Wide FloorPowerOfTwo(int shift) { return shift >= 0 ? Wide{1} << shift : 0; }

}  // namespace

double StoredProduct(double m, double x) { return StoreDouble(Mul(m, x)); }

// Counting m up one by one takes 10^9 passes for 1e-9 and never ends for
// 1e-300. Instead, with |x| = A / 2^k exactly (A odd), the product m·|x| is
// m·A units of 2^-k, and each binade [2^e, 2^(e+1)) of the product is
// searched at once for the first m whose m·A lies within reach of a multiple
// of 2^k.
//
// The reach: the product P rounds to extended within 2^(e-kExtendedDigits),
// and that to a double within 2^(e-53), so a whole result N needs
// |P - N| <= 2^(e-53) + 2^(e-kExtendedDigits) (in whole units, rounded down,
// as m·A is whole). So the reach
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

  const auto [odd, exponent] = OddSignificandOf(magnitude);
  const int k = -exponent;  // at least 1, as x is not whole; at most 106
  const Wide A = odd;
  const Wide M = Wide{1} << k;

  Wide m = std::max<Wide>(1, (M / 2 + A - 1) / A);  // the first product of at least one half
  while (m <= kLastMultiplier) {
    const int e = BitWidth(m * A) - 1 - k;  // P = m·A / 2^k lies in [2^e, 2^(e+1))
    const Wide last = std::min(kLastMultiplier, ((Wide{1} << (e + 1 + k)) - 1) / A);
    const Wide reach = FloorPowerOfTwo(e + k - 53) + FloorPowerOfTwo(e + k - kExtendedDigits);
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
