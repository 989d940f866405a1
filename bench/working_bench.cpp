#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "sections/decimal_row.h"
#include "sections/section_working.h"
#include "sections/working_text.h"

namespace numlark {
namespace {

using Builder = std::function<numlark::Working()>;

// The working is built for the section shown, once per tick that changes
// it; its worst inputs must stay far below a tick. Each is timed built (/0),
// and built and written in English as a view would (/1).
void Working(benchmark::State& state, const Builder& build) {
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

// The decimal number's rules asked for their working, as the pane asks.
numlark::Working DecimalRowWorkingOf(const std::string& text) {
  return *DecimalToFraction({{text, "", "", "", "", ""}, {.decimalChanged = true}, ".", true}).working;
}

// 73513440 has 384 factor pairs, the most of any eight-digit number. The
// largest 64-bit prime is found prime by Miller-Rabin alone. The product of
// the two largest 32-bit primes, and its pair with the square of the larger,
// are twenty-digit numbers whose factors lie where factorising is hardest.
// How long a factorisation takes varies with the number, most among products
// of two 32-bit primes. Of 10000 such twenty-digit products (each factor the
// first prime among (r >> 32) | 2^31 | 1 for successive r of
// std::mt19937_64 seeded with 2024; factors_bench times the average),
// 11612914071974530111 and 11963022286544814703 need the most elliptic
// curves (37 and 34), and 11291897518163281387 and 16464443706919396333 the
// longest walks of Pollard's rho. Euclid's longest run below 2^64 is on
// neighbouring Fibonacci numbers (92 lines). The arithmetic row's longest
// working: both mixed numbers negative with negative denominators, a sum
// over a common denominator both must be brought to, and a reduction.
// .2575027 is the decimal row's slowest multiplier search; twenty digits are
// more than the row keeps.
const bool registered = [] {
  struct Input {
    std::string name;
    Builder build;
  };
  std::vector<Input> inputs = {
      {"Factors/73513440", [] { return FactorsWorking(73513440); }},
      {"PrimeFactors/18446744073709551557", [] { return PrimeFactorsWorking(18446744073709551557u); }},
      {"PrimeFactors/18446743979220271189", [] { return PrimeFactorsWorking(18446743979220271189u); }},
      {"PrimeFactors/11612914071974530111", [] { return PrimeFactorsWorking(11612914071974530111u); }},
      {"CommonDivisor/12200160415121876738,7540113804746346429",
       [] { return GreatestCommonDivisorWorking(12200160415121876738u, 7540113804746346429u); }},
      {"ArithmeticRow/longest",
       [] { return ArithmeticRowWorking(Row({"-99999", "99998", "-99991", "-99997", "99996", "-99989"}, Operation::Minus)); }},
      {"DecimalRow/.2575027", [] { return DecimalRowWorkingOf(".2575027"); }},
      {"DecimalRow/0.1234567890123456789", [] { return DecimalRowWorkingOf("0.1234567890123456789"); }},
  };
  // Both the common multiple and the common divisor factorise both numbers.
  const std::pair<std::uint64_t, std::uint64_t> pairs[] = {
      {18446743979220271189u, 18446744030759878681u},
      {11612914071974530111u, 11963022286544814703u},
      {11291897518163281387u, 16464443706919396333u},
  };
  for (const auto& [a, b] : pairs) {
    const std::string numbers = std::to_string(a) + "," + std::to_string(b);
    inputs.push_back({"CommonMultiple/" + numbers, [a, b] { return LowestCommonMultipleWorking(a, b); }});
    inputs.push_back({"CommonDivisor/" + numbers, [a, b] { return GreatestCommonDivisorWorking(a, b); }});
  }
  for (const Input& input : inputs)
    benchmark::RegisterBenchmark(("Working/" + input.name).c_str(), Working, input.build)
        ->Arg(0)
        ->Arg(1)
        ->Unit(benchmark::kMicrosecond);
  return true;
}();

}  // namespace
}  // namespace numlark
