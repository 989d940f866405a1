#include <cmath>

#include "arithmetic/number_theory.h"
#include "sections/section_working.h"
#include "sections/working_steps.h"

namespace numlark {

Working FactorsWorking(std::uint64_t number) {
  if (number == 0) return {{StepKind::EveryNumberIsAFactorOfZero, {}}};
  const std::vector<std::uint64_t> divisors = Divisors(number);
  // The pairs run up to the square root: past it, each factor's partner is
  // smaller, and was found with it already.
  PairList pairs;
  for (const std::uint64_t d : divisors) {
    if (d > number / d) break;
    pairs.pairs.emplace_back(d, number / d);
  }
  // The whole square root: the floating-point guess is off by at most one.
  auto root = static_cast<std::uint64_t>(std::sqrt(static_cast<long double>(number)));
  while (static_cast<unsigned __int128>(root) * root > number) --root;
  while (static_cast<unsigned __int128>(root + 1) * (root + 1) <= number) ++root;
  const Whole n{false, number};
  return {{StepKind::FactorPairs, {n, pairs}},
          {StepKind::FactorSearchStops, {Whole{false, root + 1}, n}},
          {StepKind::FactorList, {n, NumberList{divisors}}}};
}

}  // namespace numlark
