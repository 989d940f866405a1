#include "arithmetic/arithmetic_reduction.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <vector>

#include "arithmetic/errors.h"
#include "arithmetic/extended.h"
#include "arithmetic/number_theory.h"
#include "arithmetic/odd_significand.h"
#include "arithmetic/whole_quotient.h"

namespace numlark {

namespace {

// 2^(kExtendedDigits - 1): below it every whole number is an extended value
// whose neighbours lie at most 1/2 away.
constexpr double kTwoTo63 = static_cast<double>(std::uint64_t{1} << (kExtendedDigits - 1));

double WhenNoCandidatePasses(double rn, double rd) {
  if (IsWhole(rn) && IsWhole(rd)) return std::copysign(WholeGcd(rn, rd), rd);
  return 1;
}

// Rmin negative, or whole and at least 2^63: only Rmin itself can pass.
// Every later candidate of a negative Rmin is larger in magnitude, so Rmin
// over it lies strictly between -1 and 1 and is not 0. Those of a large
// Rmin stay within 2^31 of it, above 2^62, so Rmin over one lies between 1
// and 2, and above 1 + 2^-kExtendedDigits as soon as the candidate is another extended
// value than Rmin: it rounds to no whole number.
double RminOrNone(double rn, double rd, double rmin) {
  if (IsWholeQuotient(rn, rmin) && IsWholeQuotient(rd, rmin)) return rmin;
  return WhenNoCandidatePasses(rn, rd);
}

// Rmin positive and below 2^63, so Rmin = X × 2^-f with X whole and below
// 2^63, and every candidate Rmin - k (k < 2 Rmin) is exactly Z × 2^-f with
// Z = X - k × 2^f. Rmin over such a candidate, X / Z, rounds to a whole
// number only when Z divides X (docs/arithmetic_fast_methods.md), so the
// candidates worth the second test are the divisors Z of X, of either sign,
// with Z = X modulo 2^f, from X down to above -X.
double FirstDivisorAmongTheCandidates(double rn, double rd, double rmin) {
  const auto [odd, exponent] = OddSignificandOf(rmin);
  const int f = std::max(0, -exponent);
  const std::uint64_t x = exponent < 0 ? odd : odd << exponent;
  // For f >= 64, X < 2^53 leaves only Z = X in (-X, X].
  const std::uint64_t classMask = f >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << f) - 1;
  const auto passes = [&](std::uint64_t distance, Extended candidate) {
    // distance = X - Z, so k = distance × 2^-f.
    return (distance & classMask) == 0 && (distance >> std::min(f, 63)) <= kLastSearchStep &&
           IsWholeQuotient(rn, candidate) && IsWholeQuotient(rd, candidate);
  };
  const std::vector<std::uint64_t> divisors = Divisors(x);
  for (auto z = divisors.rbegin(); z != divisors.rend(); ++z) {
    const Extended candidate = Ldexp(static_cast<Extended>(*z), -f);
    if (passes(x - *z, candidate)) return StoreDouble(candidate);
  }
  for (const std::uint64_t z : divisors) {
    if (z == x) break;
    const Extended candidate = -Ldexp(static_cast<Extended>(z), -f);
    if (passes(x + z, candidate)) return StoreDouble(candidate);
  }
  return WhenNoCandidatePasses(rn, rd);
}

}  // namespace

std::optional<double> FindCommonDivisor(double rn, double rd, SearchBudget& /*budget: never needed*/) {
  const double rmin = rn > rd ? rd : rn;
  if (rmin < 0 || rmin >= kTwoTo63) return RminOrNone(rn, rd, rmin);
  const bool whole = IsWhole(rn) && IsWhole(rd);
  // Below 2^63 the candidates and the divisibility tests are exact, so the
  // first candidate down from Rmin to divide both is their greatest common
  // divisor.
  if (whole && std::max(rn, rd) < kTwoTo63) return WholeGcd(rn, rd);
  if (IsWhole(rmin) && !whole) {
    // No whole candidate divides the value that is not whole, not even in
    // extended precision: its remainder is a multiple of its last bit, far
    // above the quotient's rounding. So the candidates run down to 0, within
    // 2^31 of them only when Rmin is small enough.
    if (rmin > kLastSearchStep) return WhenNoCandidatePasses(rn, rd);
    throw DivisionByZeroError();
  }
  return FirstDivisorAmongTheCandidates(rn, rd, rmin);
}

double WholeGcd(double a, double b) {
  if (a == 0) return std::fabs(b);
  if (b == 0) return std::fabs(a);
  // The common divisors of two whole doubles are those of their odd
  // significands times the smaller power of two.
  const auto [oddA, powerA] = OddSignificandOf(a);
  const auto [oddB, powerB] = OddSignificandOf(b);
  return std::ldexp(static_cast<double>(std::gcd(oddA, oddB)), std::min(powerA, powerB));
}

}  // namespace numlark
