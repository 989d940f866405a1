#include <benchmark/benchmark.h>

#include <string>

#include "sections/decimal_row.h"
#include "sections/section_working.h"
#include "sections/working_text.h"

namespace numlark {
namespace {

// The working is built for the section shown, once per tick that changes
// it; its worst inputs must stay far below a tick. Each is timed built, and
// built and written in English as a view would.
template <typename Build>
void Working(benchmark::State& state, Build build) {
  const bool written = state.range(0) != 0;
  for (auto _ : state) {
    const numlark::Working working = build();
    if (written)
      for (const Step& step : working) benchmark::DoNotOptimize(WorkingText(step, "."));
    benchmark::DoNotOptimize(working);
  }
}

ArithmeticInputs Row(std::array<std::string, 6> texts, Operation operation) {
  ArithmeticInputs inputs;
  inputs.texts = std::move(texts);
  inputs.operation = operation;
  return inputs;
}

// 73513440 has 384 factor pairs, the most of any eight-digit number.
BENCHMARK_CAPTURE(Working, Factors73513440, [] { return FactorsWorking(73513440); })->Arg(0)->Arg(1);
// The largest 64-bit prime, and the product of the two largest 32-bit
// primes: the hardest twenty-digit factorisations.
BENCHMARK_CAPTURE(Working, PrimeFactors18446744073709551557, [] { return PrimeFactorsWorking(18446744073709551557u); })->Arg(0)->Arg(1);
BENCHMARK_CAPTURE(Working, PrimeFactors18446743979220271189, [] { return PrimeFactorsWorking(18446743979220271189u); })->Arg(0)->Arg(1);
// Both numbers factorised: the product of the two largest 32-bit primes
// and the square of the larger.
BENCHMARK_CAPTURE(Working, CommonMultipleTwentyDigits,
                  [] { return LowestCommonMultipleWorking(18446743979220271189u, 18446744030759878681u); })->Arg(0)->Arg(1);
// Euclid's longest run below 2^64 is on neighbouring Fibonacci numbers (92 lines).
BENCHMARK_CAPTURE(Working, CommonDivisorFibonacci,
                  [] { return GreatestCommonDivisorWorking(12200160415121876738u, 7540113804746346429u); })->Arg(0)->Arg(1);
// The arithmetic row's longest working: both mixed numbers negative with
// negative denominators, a sum over a common denominator both must be
// brought to, and a reduction.
BENCHMARK_CAPTURE(Working, ArithmeticRowLongest,
                  [] { return ArithmeticRowWorking(Row({"-99999", "99998", "-99991", "-99997", "99996", "-99989"}, Operation::Minus)); })
    ->Arg(0)->Arg(1);
// The decimal number's rules asked for their working, as the pane asks.
BENCHMARK_CAPTURE(Working, DecimalRowLongDigits, [] {
  return *DecimalToFraction({{"0.1234567890123456789", "", "", "", "", ""}, {.decimalChanged = true}, ".", true}).working;
})->Arg(0)->Arg(1);

}  // namespace
}  // namespace numlark
