/*
 * Builds steps that several workings share, with the 128-bit arithmetic they rest on. Integers
 * come in, and WholeOf and FractionOf split them into sign and magnitude for the step.
 * AddReduction and AddMixedNumber append to the caller's Working, while the functions that return
 * a Step leave its place to the caller. The order of the values in a step matters, because its
 * sentence refers to them by position.
 */
#include "sections/working_steps.h"

#include <optional>
#include <string>

#include "arithmetic/number_text.h"

namespace numlark {

namespace {

using UnsignedWide = unsigned __int128;

// Negated as unsigned, since the most negative 128-bit value has no positive signed counterpart.
UnsignedWide Magnitude(WideInteger value) {
  return value < 0 ? 0 - static_cast<UnsignedWide>(value) : static_cast<UnsignedWide>(value);
}

// a × 10^power, or none beyond 128 bits.
std::optional<UnsignedWide> Scaled(UnsignedWide a, std::int64_t power) {
  for (; power > 0; --power)
    if (__builtin_mul_overflow(a, UnsignedWide{10}, &a)) return std::nullopt;
  return a;
}

// Whether the text the window writes for n ÷ d is the quotient itself. Its
// digits D and power p say D × 10^p; that is n/d exactly when D × 10^p × d
// = n, or D × d = n × 10^-p. A side beyond 128 bits cannot equal the other,
// which stays below 2^64 × 10^15.
bool WrittenExactly(WideInteger n, WideInteger d, Extended shown) {
  // For 3 ÷ 4 shown as 0.75, D is 75 and p is -2: 75 × 4 = 300 = 3 × 10^2, so it is exact. For 1 ÷
  // 3 shown as 0.333333333333333, D × 3 is 999999999999999 against 10^15, so it is not.
  const std::string text = FormatNumber(shown, ".");
  const NumberParts parts = SplitNumber(text, ".");
  // The comparison below sees only magnitudes, so the sign is settled here.
  if (parts.negative != (n < 0) && n != 0) return false;
  UnsignedWide digits = 0;
  for (const char c : std::string(parts.whole) + std::string(parts.fraction)) digits = digits * 10 + static_cast<unsigned>(c - '0');
  const std::optional<UnsignedWide> left = Scaled(digits, parts.power > 0 ? parts.power : 0);
  const std::optional<UnsignedWide> right = Scaled(Magnitude(n), parts.power < 0 ? -parts.power : 0);
  UnsignedWide product = 0;
  if (!left || !right || __builtin_mul_overflow(*left, Magnitude(d), &product)) return false;
  return product == *right;
}

}  // namespace

bool FitsWhole(WideInteger value) { return Magnitude(value) <= UINT64_MAX; }

// The cast keeps the low 64 bits, so a larger value would be cut silently.
Whole WholeOf(WideInteger value) { return {value < 0, static_cast<std::uint64_t>(Magnitude(value))}; }

Fraction FractionOf(WideInteger numerator, WideInteger denominator) {
  return {WholeOf(numerator), WholeOf(denominator)};
}

std::uint64_t GreatestCommonDivisor(WideInteger a, WideInteger b) {
  // Euclid's algorithm: 18 and 12 become 12 and 6, then 6 and 0, which gives 6. If one number is 0
  // the other is returned; two zeros give 0.
  UnsignedWide x = Magnitude(a), y = Magnitude(b);
  while (y != 0) {
    const UnsignedWide r = x % y;
    x = y;
    y = r;
  }
  return static_cast<std::uint64_t>(x);
}

Fraction AddReduction(Working& working, WideInteger numerator, WideInteger denominator, WholeResult whole) {
  // A denominator above 0 keeps g at 1 or more, so the divisions are defined: 0/5 has g = 5 and
  // becomes 0/1.
  const std::uint64_t g = GreatestCommonDivisor(numerator, denominator);
  const Fraction reduced = FractionOf(numerator / g, denominator / g);
  // This choice affects only the step: 6/3 is written as 2 or 2/1, but 2/1 is returned either way.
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
  // Dividing the magnitude keeps the remainder from going negative: -7/3 gives 2 remainder 1,
  // written -2 1/3.
  const WideInteger whole = size / denominator;
  const WideInteger remainder = size % denominator;
  const MixedNumber mixed{WholeOf(numerator < 0 ? -whole : whole), WholeOf(remainder), WholeOf(denominator)};
  working.push_back({StepKind::ImproperToMixed,
                     {WholeOf(size), WholeOf(denominator), WholeOf(whole), WholeOf(remainder), fraction, mixed}});
}

WideInteger TypedMixedNumber::ImproperNumerator() const {
  // For "-2 1/3" this is -(2 × 3 + 1) = -7; the plain sum would give -5.
  return NegatesAll() ? -(-whole * denominator + numerator) : whole * denominator + numerator;
}

Step MixedToImproperStep(const TypedMixedNumber& m, WideInteger top) {
  // The sign comes from the typed text, because the integer 0 cannot hold the minus of "-0".
  const MixedNumber mixed{{m.negativeWholeText, WholeOf(m.whole).magnitude}, WholeOf(m.numerator), WholeOf(m.denominator)};
  const Fraction improper = FractionOf(top, m.denominator);
  if (m.NegatesAll())
    return {StepKind::NegativeMixedToImproper, {mixed, WholeOf(-m.whole), WholeOf(m.denominator), WholeOf(m.numerator), improper}};
  if (m.negativeWholeText)
    return {StepKind::SignedMixedToImproper, {mixed, WholeOf(m.whole), WholeOf(m.denominator), WholeOf(m.numerator), improper}};
  return {StepKind::MixedToImproper, {WholeOf(m.whole), WholeOf(m.denominator), WholeOf(m.numerator), WholeOf(top), mixed, improper}};
}

Step DecimalStep(WideInteger numerator, WideInteger denominator, Extended shown) {
  const StepKind kind = WrittenExactly(numerator, denominator, shown) ? StepKind::DecimalByDivision : StepKind::DecimalByDivisionRounded;
  return {kind, {WholeOf(numerator), WholeOf(denominator), Decimal{shown}}};
}

Step Factorisation(std::uint64_t number, const std::vector<std::uint64_t>& primes) {
  // An empty list is always described as the number 1, whatever `number` holds.
  if (primes.empty()) return {StepKind::OneHasNoPrimeFactors, {}};
  return {StepKind::PrimeFactorisation, {Whole{false, number}, Product{primes}}};
}

PowerProduct PowersOf(const std::vector<std::uint64_t>& primes) {
  PowerProduct powers;
  for (const std::uint64_t p : primes) {
    // Only the last entry is compared, so equal primes must be adjacent: 2, 2, 3 gives 2² and 3.
    if (!powers.powers.empty() && powers.powers.back().prime == p)
      ++powers.powers.back().exponent;
    else
      powers.powers.push_back({p, 1});
  }
  return powers;
}

}  // namespace numlark
