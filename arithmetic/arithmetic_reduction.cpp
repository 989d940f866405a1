#include "arithmetic/arithmetic_reduction.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <utility>

#include "arithmetic/errors.h"
#include "arithmetic/extended.h"
#include "arithmetic/whole_quotient.h"

namespace numlark {

namespace {

constexpr std::int32_t kLastStep = std::numeric_limits<std::int32_t>::max();
constexpr double kTwoTo63 = 0x1p63;

double WhenNoCandidatePasses(double rn, double rd) {
  if (IsWhole(rn) && IsWhole(rd)) return std::copysign(WholeGcd(rn, rd), rd);
  return 1;
}

std::optional<double> StepByStep(double rn, double rd, double rmin, SearchBudget& budget) {
  if (!budget.Take()) return std::nullopt;
  if (IsWhole(Div(rn, rmin)) && IsWhole(Div(rd, rmin))) return rmin;
  // A candidate larger in magnitude than Rmin cannot divide Rmin: the
  // quotient lies strictly between -1 and 1, is not 0, and an extended
  // quotient of two different values does not round to 1. One of the same
  // magnitude fares as Rmin did at the first step. Once at or below
  // -|Rmin|, the candidates only grow in magnitude.
  const Extended last = -std::fabs(rmin);
  // No later candidate is 0: a negative Rmin moves away from 0; a
  // difference of a Rmin that is not whole and a whole k is not 0 and does
  // not round to 0; and whole values reach the candidate 1, which divides
  // both, before 0. Rn and Rd are finite, and a candidate other than 0 is
  // at least 2^-1074 in magnitude, so every quotient lies inside the
  // extended range: the tests skip the checks.
  for (std::int64_t k = 1; k <= kLastStep; ++k) {
    const Extended candidate = rmin - static_cast<Extended>(k);
    if (candidate <= last) break;
    if (!budget.Take()) return std::nullopt;
    if (IsWholeQuotient(rn, candidate) && IsWholeQuotient(rd, candidate)) return StoreDouble(candidate);
  }
  return WhenNoCandidatePasses(rn, rd);
}

}  // namespace

std::optional<double> FindCommonDivisor(double rn, double rd, SearchBudget& budget) {
  const double rmin = rn > rd ? rd : rn;
  const bool whole = IsWhole(rn) && IsWhole(rd);
  // Below 2^64 the candidates and the divisibility tests are exact, so the
  // first candidate down from Rmin to divide both is their greatest common
  // divisor.
  if (rmin > 0 && whole && std::max(rn, rd) < kTwoTo63) return WholeGcd(rn, rd);
  if (rmin > 0 && IsWhole(rmin) && !whole) {
    // No whole candidate divides the value that is not whole, not even in
    // extended precision: its remainder is a multiple of its last bit, far
    // above the quotient's rounding. So the candidates run down to 0, within
    // 2^31 of them only when Rmin is small enough.
    if (rmin > kLastStep) return WhenNoCandidatePasses(rn, rd);
    throw DivisionByZeroError();
  }
  return StepByStep(rn, rd, rmin, budget);
}

double WholeGcd(double a, double b) {
  if (a == 0) return std::fabs(b);
  if (b == 0) return std::fabs(a);
  // A whole double is an odd number below 2^53 times a power of two; the
  // common divisors of two are those of the odd numbers times the smaller
  // power.
  const auto oddTimesPowerOfTwo = [](double x) {
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(x), &exponent);
    auto odd = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int twos = std::countr_zero(odd);
    return std::pair{odd >> twos, exponent - 53 + twos};
  };
  const auto [oddA, powerA] = oddTimesPowerOfTwo(a);
  const auto [oddB, powerB] = oddTimesPowerOfTwo(b);
  return std::ldexp(static_cast<double>(std::gcd(oddA, oddB)), std::min(powerA, powerB));
}

}  // namespace numlark
