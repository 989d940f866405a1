#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "support/literal_searches.h"
#include "sections/factors.h"
#include "arithmetic/number_theory.h"

namespace numlark::testing {
namespace {

using Calculation = void (*)(Field&, Field&, ChangedFlags&, DecimalSeparator);
constexpr Calculation kFactors = OnNumberFields<ListFactors, &ChangedFlags::factorsChanged>;
constexpr Calculation kPrimeFactors = OnNumberFields<ListPrimeFactors, &ChangedFlags::primeFactorsChanged>;

void Run(benchmark::State& state, Calculation calculation, const std::string& number) {
  const std::array<std::pair<const char*, std::string>, 2> texts = {{{"Edit", number}, {"Label", ""}}};
  ChangedFlags flags;
  flags.factorsChanged = flags.primeFactorsChanged = true;
  for (auto _ : state) benchmark::DoNotOptimize(RunOn(texts, flags, calculation));
}

// The factor line: 99999999 takes the counting search the most passes,
// 73513440 has the most factors of any eight-digit number. The prime factor
// line: an eight-digit prime; the product of the two largest primes whose
// product stays below 2^53, the most passes of the trial division; and the
// product of the two largest 32-bit primes, as hard as twenty digits get.
// Counting searches of more than a second run once.
const bool registered = [] {
  struct Input {
    const char *name, *number;
    Calculation fast, literal;
    bool literalRunsOnce;
  } inputs[] = {
      {"factors/99999999", "99999999", kFactors, literal::ListFactors, true},
      {"factors/73513440", "73513440", kFactors, nullptr, false},
      {"prime factors/99999989", "99999989", kPrimeFactors, literal::ListPrimeFactors, false},
      {"prime factors/9007195909437503", "9007195909437503", kPrimeFactors, literal::ListPrimeFactors, true},
      {"prime factors/18446743979220271189", "18446743979220271189", kPrimeFactors, nullptr, false},
  };
  for (const Input& input : inputs) {
    benchmark::RegisterBenchmark((std::string(input.name) + "/fast").c_str(), Run, input.fast, input.number)
        ->Unit(benchmark::kMicrosecond);
    if (!input.literal) continue;
    auto* literal =
        benchmark::RegisterBenchmark((std::string(input.name) + "/literal").c_str(), Run, input.literal, input.number)
            ->Unit(benchmark::kMillisecond);
    if (input.literalRunsOnce) literal->Iterations(1);
  }
  return true;
}();

// The factorisation's time varies from number to number: the average over
// products of two random primes of the given size.
void FactoriseSemiprimes(benchmark::State& state) {
  const int bits = static_cast<int>(state.range(0));
  std::mt19937_64 random(bits);
  const auto prime = [&] {
    for (;;) {
      const std::uint64_t candidate = (random() >> (64 - bits)) | (std::uint64_t{1} << (bits - 1)) | 1;
      if (IsPrime(candidate)) return candidate;
    }
  };
  std::vector<std::uint64_t> numbers;
  for (int i = 0; i < 100; ++i) numbers.push_back(prime() * prime());
  for (auto _ : state)
    for (const std::uint64_t n : numbers) benchmark::DoNotOptimize(PrimeFactors(n));
  state.SetItemsProcessed(state.iterations() * numbers.size());
}
BENCHMARK(FactoriseSemiprimes)->Arg(26)->Arg(32)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace numlark::testing
