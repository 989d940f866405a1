#include <benchmark/benchmark.h>

#include "support/literal_searches.h"
#include "sections/simplified_fraction.h"

namespace numlark::testing {
namespace {

using Calculation = void (*)(Field&, Field&, Field&, Field&, Field&, ChangedFlags&, DecimalSeparator);

// 1 over the denominator, a fraction in lowest terms: the counting search
// goes all the way down to 1.
void OneOver(benchmark::State& state, Calculation calculation) {
  const std::string denominator = std::to_string(state.range(0));
  const std::array<std::pair<const char*, std::string>, 5> texts = {
      {{"improperNumerator", "1"}, {"improperDenominator", denominator}, {"simplifiedNumerator", "7"}, {"simplifiedDenominator", "3"}, {"decimalValue", ""}}};
  ChangedFlags flags;
  flags.simplifiedChanged = true;
  for (auto _ : state) benchmark::DoNotOptimize(RunOn(texts, flags, calculation));
}

BENCHMARK_CAPTURE(OneOver, reduce_fast, OnFractionFields<ReduceFraction, nullptr>)
    ->Arg(2147483647)
    ->Unit(benchmark::kMicrosecond);
// The counting search takes one pass per unit of the denominator; it is
// timed over a denominator 128 times smaller than the largest.
BENCHMARK_CAPTURE(OneOver, reduce_literal, literal::ReduceFraction)
    ->Arg(16777213)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OneOver, decimal_value, OnFractionFields<WriteDecimalValue, &ChangedFlags::simplifiedChanged>)
    ->Arg(2147483647)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace numlark::testing
