// The decimal row's hardest typed inputs: the multiplier found directly
// beside the literal one-by-one search. The literal search runs at most
// kLiteralPasses passes; for larger multipliers its full time is the
// multiplier divided by the passes_per_s counter. 1e-300 is left out: its
// literal search never ends.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "support/literal_multiplier_search.h"
#include "form/error_reporter.h"
#include "form/form.h"
#include "arithmetic/number_text.h"
#include "arithmetic/smallest_multiplier.h"

namespace numlark {
namespace {

constexpr std::uint64_t kLiteralPasses = 200'000'000;

// 9.876 is the start value; .5586971 and .1250111 need the largest
// multipliers among texts of a separator and seven digits; 1111e-19 the
// largest of all texts of eight characters; .2575027 is the slowest one
// for the direct method; 1e-300 has no multiplier at all.
const char* const kInputs[] = {"9.876", ".5586971", "1e-9", ".1250111", "1111e-19", ".2575027", "1e-300"};

double Typed(const char* text) { return StoreDouble(ParseNumber(text, ".")); }

void BM_SmallestWholeMultiplier(benchmark::State& state) {
  const double x = Typed(kInputs[state.range(0)]);
  state.SetLabel(kInputs[state.range(0)]);
  for (auto _ : state) benchmark::DoNotOptimize(SmallestWholeMultiplier(x));
  state.counters["m"] = SmallestWholeMultiplier(x).value_or(0);
}
BENCHMARK(BM_SmallestWholeMultiplier)->DenseRange(0, std::size(kInputs) - 1);

void BM_LiteralMultiplierSearch(benchmark::State& state) {
  const double x = Typed(kInputs[state.range(0)]);
  const double m = SmallestWholeMultiplier(x).value_or(0);
  const auto passes = m == 0 ? kLiteralPasses : static_cast<std::uint64_t>(std::min<double>(m, kLiteralPasses));
  state.SetLabel(kInputs[state.range(0)]);
  for (auto _ : state) benchmark::DoNotOptimize(testing::LiteralMultiplierSearch(x, passes));
  state.counters["m"] = m;
  state.counters["passes_per_s"] =
      benchmark::Counter(static_cast<double>(passes), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_LiteralMultiplierSearch)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

class SilentReporter : public ErrorReporter {
 public:
  void ShowError(const Failure&) override {}
};

// The row as a tick runs it after each keystroke. Retyping the same text
// leaves the fraction as it was, so the mixed number returns at its guard.
void BM_DecimalRowTick(benchmark::State& state) {
  SilentReporter reporter;
  CalculatorForm form(reporter);
  form.SetStartFlags();
  const char* text = kInputs[state.range(0)];
  state.SetLabel(text);
  for (auto _ : state) {
    form.decimalNumber.SetText("");
    form.decimalNumber.SetText(text);
    form.Click(&CalculatorForm::DecimalFractionStep);
    form.Click(&CalculatorForm::DecimalMixedNumberStep);
  }
}
BENCHMARK(BM_DecimalRowTick)->DenseRange(0, std::size(kInputs) - 1);

}  // namespace
}  // namespace numlark
