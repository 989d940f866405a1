// The arithmetic row's searches on their worst inputs: the step-by-step
// definition beside the program's method. Searches that would run for
// seconds are cut after kCap steps; the "full_s" counter extrapolates their
// time per step to the whole search. The program steps too where it has no
// direct method (decimal denominators, values that are not whole), in the
// background past its first hundred thousand steps.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "support/literal_arithmetic_searches.h"
#include "arithmetic/arithmetic_reduction.h"
#include "sections/arithmetic_row.h"
#include "arithmetic/common_denominator.h"

namespace numlark {
namespace {

constexpr std::int64_t kCap = 10'000'000;

// Two primes near 10^9: their smallest common multiple is their product,
// reached at step 999999937, and their greatest common divisor 1, reached
// after 999999929 candidates.
constexpr double kPrimeA = 999999937, kPrimeB = 999999929;
// Decimal denominators: no step passes up to the bound R = 670606819.
constexpr double kDecimalA = 12345.1, kDecimalB = 54321.7;
// Their bound R is beyond 2^31.
constexpr double kLongestA = 100000.1, kLongestB = 100000.3;
// A reduction: 1000000000.5 over 1000000000.25 is reduced by 0.25, a
// billion candidates down.
constexpr double kHalfDecimal = 1000000000.5, kQuarterDecimal = 1000000000.25;

void Extrapolate(benchmark::State& state, double stepsOfWholeSearch) {
  state.counters["full_s"] = benchmark::Counter(static_cast<double>(kCap) / stepsOfWholeSearch,
                                                benchmark::Counter::kIsIterationInvariantRate |
                                                    benchmark::Counter::kInvert);
}

void CommonDenominatorStepByStep(benchmark::State& state, double d1, double d2, double steps) {
  for (auto _ : state) {
    SearchBudget budget(kCap);
    benchmark::DoNotOptimize(testing::LiteralCommonDenominator(d1, d2, budget, [] {}));
  }
  Extrapolate(state, steps);
}

void CommonDenominatorProgram(benchmark::State& state, double d1, double d2, double steps) {
  for (auto _ : state) {
    SearchBudget budget(kCap);
    benchmark::DoNotOptimize(FindCommonDenominator(d1, d2, budget, [] {}));
  }
  if (steps > 0) Extrapolate(state, steps);
}

void CommonDivisorStepByStep(benchmark::State& state, double rn, double rd, double steps) {
  for (auto _ : state) {
    SearchBudget budget(kCap);
    benchmark::DoNotOptimize(testing::LiteralCommonDivisor(rn, rd, budget));
  }
  Extrapolate(state, steps);
}

void CommonDivisorProgram(benchmark::State& state, double rn, double rd, double steps) {
  for (auto _ : state) {
    SearchBudget budget(kCap);
    benchmark::DoNotOptimize(FindCommonDivisor(rn, rd, budget));
  }
  if (steps > 0) Extrapolate(state, steps);
}

void Row(benchmark::State& state, ArithmeticInputs inputs) {
  for (auto _ : state) {
    SearchBudget budget;
    benchmark::DoNotOptimize(ComputeArithmeticRow(inputs, budget));
  }
}

BENCHMARK_CAPTURE(CommonDenominatorStepByStep, primes_near_1e9, kPrimeA, kPrimeB, 999999937.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CommonDenominatorProgram, primes_near_1e9, kPrimeA, kPrimeB, 0.0)->Unit(benchmark::kNanosecond);
// Decimal denominators have no fast method: the program steps through them too.
BENCHMARK_CAPTURE(CommonDenominatorStepByStep, decimals_12345_1_and_54321_7, kDecimalA, kDecimalB, 670606820.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CommonDenominatorProgram, decimals_12345_1_and_54321_7, kDecimalA, kDecimalB, 670606820.0)
    ->Unit(benchmark::kMillisecond);
// The longest search there is: no step passes before the last, 2^31 - 1.
BENCHMARK_CAPTURE(CommonDenominatorStepByStep, decimals_100000_1_and_100000_3, kLongestA, kLongestB, 2147483647.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CommonDenominatorProgram, decimals_100000_1_and_100000_3, kLongestA, kLongestB, 2147483647.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CommonDivisorStepByStep, primes_near_1e9, kPrimeA, kPrimeB, 999999929.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CommonDivisorProgram, primes_near_1e9, kPrimeA, kPrimeB, 0.0)->Unit(benchmark::kNanosecond);
// Values that are not whole have no fast method either: the candidates step
// down to 0.25, the first to divide both.
BENCHMARK_CAPTURE(CommonDivisorStepByStep, decimals_1000000000_5_over_1000000000_25, kHalfDecimal, kQuarterDecimal,
                  1000000001.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CommonDivisorProgram, decimals_1000000000_5_over_1000000000_25, kHalfDecimal, kQuarterDecimal,
                  1000000001.0)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(Row, initial_texts_plus, ArithmeticInputs{{"3", "3", "9", "2", "2", "3"}, Operation::Plus})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Row, primes_near_1e9_plus,
                  ArithmeticInputs{{"0", "1", "999999937", "0", "1", "999999929"}, Operation::Plus})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Row, primes_near_1e9_divide,
                  ArithmeticInputs{{"0", "999999937", "1", "0", "999999929", "1"}, Operation::Divide})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace numlark
