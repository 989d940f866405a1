/*
 * Times the common multiple and common divisor calculations on pairs of numbers given as text. A
 * table built during static initialisation registers a fast benchmark for each pair and, where one
 * is given, a counting-search benchmark. Both kinds go through the same runner, so their times
 * differ by the calculation alone.
 */
#include <benchmark/benchmark.h>

#include "support/literal_searches.h"
#include "sections/multiple_divisor.h"

namespace numlark::testing {
namespace {

using Calculation = void (*)(Field&, Field&, Field&, ChangedFlags&, DecimalSeparator);
constexpr Calculation kMultiple = OnTwoNumberFields<SmallestCommonMultiple, &ChangedFlags::multipleChanged>;
constexpr Calculation kDivisor = OnTwoNumberFields<GreatestCommonDivisor, &ChangedFlags::divisorChanged>;

void Run(benchmark::State& state, Calculation calculation, const std::string& first, const std::string& second) {
  const std::array<std::pair<const char*, std::string>, 3> texts = {
      {{"First", first}, {"Second", second}, {"Label", ""}}};
  ChangedFlags flags;
  // Each calculation is bound to its own flag; setting both lets this one runner serve either.
  flags.multipleChanged = flags.divisorChanged = true;
  for (auto _ : state) benchmark::DoNotOptimize(RunOn(texts, flags, calculation));
}

// 12345678 and 87654321 take both searches ten million passes and more,
// 99999999 and 66666666 the divisor search 33 million; 99999989 and 99999971
// give the largest common multiple of two eight-digit numbers, and two
// twenty-digit numbers one of 39 digits. The counting searches run once.
const bool registered = [] {
  struct Input {
    // These point to string literals, so the pointers passed at registration stay valid after this
    // local table is gone.
    const char *name, *first, *second;
    Calculation fast, literal;
  } inputs[] = {
      {"multiple/12345678,87654321", "12345678", "87654321", kMultiple, literal::SmallestCommonMultiple},
      {"multiple/99999989,99999971", "99999989", "99999971", kMultiple, nullptr},
      {"multiple/20 digits", "18446744073709551615", "18446744073709551614", kMultiple, nullptr},
      {"divisor/12345678,87654321", "12345678", "87654321", kDivisor, literal::GreatestCommonDivisor},
      {"divisor/99999999,66666666", "99999999", "66666666", kDivisor, literal::GreatestCommonDivisor},
  };
  for (const Input& input : inputs) {
    benchmark::RegisterBenchmark((std::string(input.name) + "/fast").c_str(), Run, input.fast, input.first,
                                 input.second)
        ->Unit(benchmark::kMicrosecond);
    // A null literal leaves the pair with its fast benchmark alone: the five rows give five fast
    // and three literal benchmarks.
    if (input.literal)
      benchmark::RegisterBenchmark((std::string(input.name) + "/literal").c_str(), Run, input.literal, input.first,
                                   input.second)
          ->Iterations(1)
          ->Unit(benchmark::kMillisecond);
  }
  // The value only gives the constant something to hold; initialising it is what runs the
  // registrations.
  return true;
}();

}  // namespace
}  // namespace numlark::testing
