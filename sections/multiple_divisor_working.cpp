#include <algorithm>
#include <numeric>

#include "arithmetic/number_theory.h"
#include "sections/section_working.h"
#include "sections/working_steps.h"

namespace numlark {

namespace {

// Lists of multiples are worth writing out while both stay short, and
// lists of factors while the numbers are those of a times table.
constexpr std::uint64_t kLargestListedMultiple = 100;
constexpr std::uint64_t kLongestMultiplesList = 12;
constexpr std::uint64_t kLargestListedFactors = 100;

// From 10^15 on, the window writes a number with 15 significant digits.
constexpr std::uint64_t kLargestInFull = 999'999'999'999'999;

void AddShownRounded(Working& working, std::uint64_t number) {
  if (number > kLargestInFull) working.push_back({StepKind::ShownRounded, {Whole{false, number}, Decimal{static_cast<Extended>(number)}}});
}

NumberList MultiplesUpTo(std::uint64_t number, std::uint64_t last) {
  NumberList list;
  for (std::uint64_t m = number; m <= last; m += number) list.numbers.push_back(m);
  return list;
}

// Each prime of either number, at its highest power in either (or, for
// `lowest`, each prime of both at its lowest power).
PowerProduct Combined(const PowerProduct& a, const PowerProduct& b, bool lowest) {
  PowerProduct combined;
  auto i = a.powers.begin(), j = b.powers.begin();
  while (i != a.powers.end() || j != b.powers.end()) {
    if (j == b.powers.end() || (i != a.powers.end() && i->prime < j->prime)) {
      if (!lowest) combined.powers.push_back(*i);
      ++i;
    } else if (i == a.powers.end() || j->prime < i->prime) {
      if (!lowest) combined.powers.push_back(*j);
      ++j;
    } else {
      combined.powers.push_back({i->prime, lowest ? std::min(i->exponent, j->exponent) : std::max(i->exponent, j->exponent)});
      ++i;
      ++j;
    }
  }
  return combined;
}

}  // namespace

Working LowestCommonMultipleWorking(std::uint64_t a, std::uint64_t b) {
  if (a == 0 || b == 0) return {{StepKind::MultipleOfZero, {Whole{false, a}, Whole{false, b}, Whole{}}}};
  Working working;
  const std::uint64_t smaller = std::min(a, b), larger = std::max(a, b);
  const std::uint64_t step = larger / std::gcd(a, b);
  const auto multiple = static_cast<unsigned __int128>(step) * smaller;
  // Pupils list multiples first; prime factors are the way for the rest.
  if (multiple <= kLargestListedMultiple && multiple / smaller <= kLongestMultiplesList) {
    const auto lcm = static_cast<std::uint64_t>(multiple);
    working.push_back({StepKind::ByListingMultiples, {}});
    working.push_back({StepKind::MultiplesOf, {Whole{false, a}, MultiplesUpTo(a, lcm)}});
    working.push_back({StepKind::MultiplesOf, {Whole{false, b}, MultiplesUpTo(b, lcm)}});
    working.push_back({StepKind::FirstCommonMultiple, {Whole{false, lcm}}});
  }
  const std::vector<std::uint64_t> primesOfA = PrimeFactors(a), primesOfB = PrimeFactors(b);
  working.push_back({StepKind::ByPrimeFactors, {}});
  working.push_back(Factorisation(a, primesOfA));
  working.push_back(Factorisation(b, primesOfB));
  const PowerProduct highest = Combined(PowersOf(primesOfA), PowersOf(primesOfB), false);
  if (multiple > UINT64_MAX) {
    // The window multiplies in extended precision and writes 15 digits.
    working.push_back({StepKind::HighestPowersRounded, {highest, Decimal{Mul(step, smaller)}}});
    return working;
  }
  const auto lcm = static_cast<std::uint64_t>(multiple);
  if (!highest.powers.empty()) working.push_back({StepKind::HighestPowers, {highest, Whole{false, lcm}}});
  AddShownRounded(working, lcm);
  return working;
}

Working GreatestCommonDivisorWorking(std::uint64_t a, std::uint64_t b) {
  if (a == 0 && b == 0) return {{StepKind::NoGreatestCommonDivisor, {}}};
  if (a == 0 || b == 0)
    return {{StepKind::EveryNumberDividesZero, {Whole{false, a}, Whole{false, b}, Whole{false, std::max(a, b)}}}};

  Working working;
  const Whole gcd{false, std::gcd(a, b)};
  // The methods in the order pupils learn them: lists of factors for small
  // numbers, prime factors, and Euclid's algorithm last, for large ones.
  if (std::max(a, b) <= kLargestListedFactors) {
    working.push_back({StepKind::ByListingFactors, {}});
    working.push_back({StepKind::FactorsOf, {Whole{false, a}, NumberList{Divisors(a)}}});
    working.push_back({StepKind::FactorsOf, {Whole{false, b}, NumberList{Divisors(b)}}});
    working.push_back({StepKind::LargestCommonFactor, {gcd}});
  }

  const std::vector<std::uint64_t> primesOfA = PrimeFactors(a), primesOfB = PrimeFactors(b);
  working.push_back({StepKind::ByPrimeFactors, {}});
  working.push_back(Factorisation(a, primesOfA));
  working.push_back(Factorisation(b, primesOfB));
  const PowerProduct lowest = Combined(PowersOf(primesOfA), PowersOf(primesOfB), true);
  if (lowest.powers.empty())
    working.push_back({StepKind::NoCommonPrime, {Whole{false, a}, Whole{false, b}, gcd}});
  else
    working.push_back({StepKind::LowestPowers, {lowest, gcd}});
  AddShownRounded(working, gcd.magnitude);

  working.push_back({StepKind::EuclidAnotherWay, {}});
  std::uint64_t x = std::max(a, b), y = std::min(a, b);
  while (true) {
    const std::uint64_t r = x % y;
    working.push_back({StepKind::EuclidLine, {Whole{false, x}, Whole{false, x / y}, Whole{false, y}, Whole{false, r}}});
    if (r == 0) break;
    x = y;
    y = r;
  }
  working.push_back({StepKind::EuclidResult, {gcd}});
  return working;
}

}  // namespace numlark
