// The arithmetic row's searches on their worst inputs: the step-by-step
// definition beside the program's method. Searches that would run for
// seconds are cut after kCap steps; the "full_s" counter extrapolates their
// time per step to the whole search.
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
constexpr double kWideA = -506529060543.09937, kWideB = -0.52993962467663225;
constexpr double kSlowestDivisorA = 622.2348, kSlowestDivisorB = 1175.3324;

void Extrapolate(benchmark::State& state, double stepsOfWholeSearch) {
  if (stepsOfWholeSearch <= static_cast<double>(kCap)) return;  // timed whole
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

void CommonDenominatorProgram(benchmark::State& state, double d1, double d2) {
  for (auto _ : state) {
    SearchBudget budget;
    benchmark::DoNotOptimize(FindCommonDenominator(d1, d2, budget, [] {}));
  }
}

void CommonDivisorStepByStep(benchmark::State& state, double rn, double rd, double steps) {
  for (auto _ : state) {
    SearchBudget budget(kCap);
    benchmark::DoNotOptimize(testing::LiteralCommonDivisor(rn, rd, budget));
  }
  Extrapolate(state, steps);
}

void CommonDivisorProgram(benchmark::State& state, double rn, double rd) {
  for (auto _ : state) {
    SearchBudget budget;
    benchmark::DoNotOptimize(FindCommonDivisor(rn, rd, budget));
  }
}

void Row(benchmark::State& state, ArithmeticInputs inputs) {
  for (auto _ : state) {
    SearchBudget budget;
    benchmark::DoNotOptimize(ComputeArithmeticRow(inputs, budget));
  }
}

BENCHMARK_CAPTURE(CommonDenominatorStepByStep, primes_near_1e9, kPrimeA, kPrimeB, 999999937.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CommonDenominatorProgram, primes_near_1e9, kPrimeA, kPrimeB)->Unit(benchmark::kNanosecond);
BENCHMARK_CAPTURE(CommonDenominatorStepByStep, decimals_12345_1_and_54321_7, kDecimalA, kDecimalB, 670606820.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CommonDenominatorProgram, decimals_12345_1_and_54321_7, kDecimalA, kDecimalB)
    ->Unit(benchmark::kMicrosecond);
// The longest search there is: no step passes up to the last, 2^31 - 1.
BENCHMARK_CAPTURE(CommonDenominatorStepByStep, decimals_100000_1_and_100000_3, kLongestA, kLongestB, 2147483647.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CommonDenominatorProgram, decimals_100000_1_and_100000_3, kLongestA, kLongestB)
    ->Unit(benchmark::kMicrosecond);
// The program's slowest known input, the worst of a run over wide negative
// denominators: their ratio near 2^40, so that the steps near a whole
// quotient are many; L at step 390062, after 10871 of them are tested.
BENCHMARK_CAPTURE(CommonDenominatorStepByStep, negative_ratio_near_2_to_40, kWideA, kWideB, 390062.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CommonDenominatorProgram, negative_ratio_near_2_to_40, kWideA, kWideB)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CommonDivisorStepByStep, primes_near_1e9, kPrimeA, kPrimeB, 999999929.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CommonDivisorProgram, primes_near_1e9, kPrimeA, kPrimeB)->Unit(benchmark::kNanosecond);
// The candidates step down to 0.25, the first to divide both.
BENCHMARK_CAPTURE(CommonDivisorStepByStep, decimals_1000000000_5_over_1000000000_25, kHalfDecimal, kQuarterDecimal,
                  1000000001.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CommonDivisorProgram, decimals_1000000000_5_over_1000000000_25, kHalfDecimal, kQuarterDecimal)
    ->Unit(benchmark::kMicrosecond);
// The program's slowest of the differential run: factoring Rmin × 2^f,
// about 2^52, with no candidate passing; the step-by-step search never
// ends, and is extrapolated to the 2^31 candidates the program gives it.
BENCHMARK_CAPTURE(CommonDivisorStepByStep, decimals_622_2348_over_1175_3324, kSlowestDivisorA, kSlowestDivisorB,
                  2147483647.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CommonDivisorProgram, decimals_622_2348_over_1175_3324, kSlowestDivisorA, kSlowestDivisorB)
    ->Unit(benchmark::kMicrosecond);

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
