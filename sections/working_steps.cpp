#include "sections/working_steps.h"

namespace numlark {

namespace {

using UnsignedWide = unsigned __int128;

UnsignedWide Magnitude(WideInteger value) {
  return value < 0 ? 0 - static_cast<UnsignedWide>(value) : static_cast<UnsignedWide>(value);
}

}  // namespace

bool FitsWhole(WideInteger value) { return Magnitude(value) <= UINT64_MAX; }

Whole WholeOf(WideInteger value) { return {value < 0, static_cast<std::uint64_t>(Magnitude(value))}; }

Fraction FractionOf(WideInteger numerator, WideInteger denominator) {
  return {WholeOf(numerator), WholeOf(denominator)};
}

std::uint64_t GreatestCommonDivisor(WideInteger a, WideInteger b) {
  UnsignedWide x = Magnitude(a), y = Magnitude(b);
  while (y != 0) {
    const UnsignedWide r = x % y;
    x = y;
    y = r;
  }
  return static_cast<std::uint64_t>(x);
}

Fraction AddReduction(Working& working, WideInteger numerator, WideInteger denominator, WholeResult whole) {
  const std::uint64_t g = GreatestCommonDivisor(numerator, denominator);
  const Fraction reduced = FractionOf(numerator / g, denominator / g);
  const WorkingValue written = reduced.denominator.magnitude == 1 && whole == WholeResult::AsNumber ? WorkingValue{reduced.numerator} : WorkingValue{reduced};
  if (g == 1)
    working.push_back({StepKind::LowestTerms, {FractionOf(numerator, denominator)}});
  else
    working.push_back({StepKind::FractionReduced, {FractionOf(numerator, denominator), Whole{false, g}, written}});
  return reduced;
}

void AddMixedNumber(Working& working, WideInteger numerator, WideInteger denominator) {
  const Fraction fraction = FractionOf(numerator, denominator);
  const WideInteger size = numerator < 0 ? -numerator : numerator;
  // "0 -1/2" is no way to write it, so a negative fraction above -1 is only
  // said to have the whole part 0.
  if (numerator < 0 && size < denominator) {
    working.push_back({StepKind::BetweenMinusOneAndOne, {fraction}});
    return;
  }
  const WideInteger whole = size / denominator;
  const WideInteger remainder = size % denominator;
  const MixedNumber mixed{WholeOf(numerator < 0 ? -whole : whole), WholeOf(remainder), WholeOf(denominator)};
  working.push_back({StepKind::ImproperToMixed,
                     {WholeOf(size), WholeOf(denominator), WholeOf(whole), WholeOf(remainder), fraction, mixed}});
}

Step Factorisation(std::uint64_t number, const std::vector<std::uint64_t>& primes) {
  if (primes.empty()) return {StepKind::OneHasNoPrimeFactors, {}};
  return {StepKind::PrimeFactorisation, {Whole{false, number}, Product{primes}}};
}

PowerProduct PowersOf(const std::vector<std::uint64_t>& primes) {
  PowerProduct powers;
  for (const std::uint64_t p : primes) {
    if (!powers.powers.empty() && powers.powers.back().prime == p)
      ++powers.powers.back().exponent;
    else
      powers.powers.push_back({p, 1});
  }
  return powers;
}

}  // namespace numlark
