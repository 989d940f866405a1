#include <algorithm>

#include "arithmetic/number_theory.h"
#include "sections/section_working.h"
#include "sections/working_steps.h"

namespace numlark {

namespace {

// A ladder is worked by hand while it is short and its primes are ones a
// pupil finds by trying: beyond that, the primes are given and checked.
constexpr std::size_t kLongestLadder = 12;
constexpr std::uint64_t kLargestLadderPrime = 1000;

}  // namespace

Working PrimeFactorsWorking(std::uint64_t number) {
  if (number == 0) return {{StepKind::ZeroHasNoPrimeFactors, {}}};
  if (number == 1) return {{StepKind::OneHasNoPrimeFactors, {}}};
  const Whole n{false, number};
  if (IsPrime(number)) return {{StepKind::PrimeNumber, {n}}};

  const std::vector<std::uint64_t> primes = PrimeFactors(number);
  const bool byHand = primes.size() <= kLongestLadder && primes.back() <= kLargestLadderPrime;
  Working working{byHand ? Step{StepKind::LadderStart, {}} : Step{StepKind::LargeFactorisation, {n}}};
  if (byHand) {
    std::uint64_t rest = number;
    for (const std::uint64_t p : primes) {
      working.push_back({StepKind::LadderRung, {Whole{false, rest}, Whole{false, p}, Whole{false, rest / p}}});
      rest /= p;
    }
  } else {
    for (const PrimePower& power : PowersOf(primes).powers)
      working.push_back({StepKind::PrimeDivides, {n, Whole{false, power.prime}, Whole{false, number / power.prime}}});
  }
  working.push_back({StepKind::PrimeProduct, {n, Product{primes}}});
  working.push_back({StepKind::PrimePowers, {n, PowersOf(primes)}});
  return working;
}

}  // namespace numlark
