// The recalculation tick as the window's thread pays for it: at rest, and
// right after the user has typed or pasted each calculation's hardest input
// into its field. Each timed tick follows a fresh edit of the field, made
// outside the timing, so the calculation really runs.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "form/error_reporter.h"
#include "form/form.h"

namespace numlark {
namespace {

class SilentReporter : public ErrorReporter {
 public:
  void ShowError(const Failure&) override {}
};

// A form after start-up and its first tick.
struct RunningForm {
  RunningForm() {
    form.SetStartFlags();
    form.Tick();
  }
  SilentReporter reporter;
  CalculatorForm form{reporter};
};

// Every flag clear: the tick runs the simplified fraction alone, which
// rewrites the texts already shown.
void SteadyTick(benchmark::State& state) {
  RunningForm running;
  for (auto _ : state) running.form.Tick();
}
BENCHMARK(SteadyTick)->Unit(benchmark::kMicrosecond);

using Edit = EditControl CalculatorForm::*;
struct Entry {
  Edit edit;
  std::string text;
};

// The entries are made one after another, then the tick runs. Each
// iteration first empties the first field and types it back, so that the
// calculation runs even when the text is the one it already holds; inputs
// that alternate between two entries make a changed text every time.
void TickAfter(benchmark::State& state, const std::vector<std::vector<Entry>>& alternatives) {
  RunningForm running;
  CalculatorForm& form = running.form;
  std::size_t next = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::vector<Entry>& entries = alternatives[next++ % alternatives.size()];
    (form.*entries.front().edit).SetText("");
    for (const Entry& entry : entries) (form.*entry.edit).SetText(entry.text);
    state.ResumeTiming();
    form.Tick();
  }
}

const std::string kMegabyteOfDigits(1 << 20, '7');

// Decimal denominators whose common-denominator search once went on in the
// background for seconds; two such rows alternate, so every tick searches
// afresh.
std::vector<Entry> ArithmeticRow(const char* d1, const char* d2) {
  return {{&CalculatorForm::firstWhole, "3"}, {&CalculatorForm::firstNumerator, "3"}, {&CalculatorForm::firstDenominator, d1},
          {&CalculatorForm::secondWhole, "2"}, {&CalculatorForm::secondNumerator, "2"}, {&CalculatorForm::secondDenominator, d2}};
}

const bool registered = [] {
  struct Input {
    const char* name;
    std::vector<std::vector<Entry>> alternatives;
  } inputs[] = {
      {"mixed number 9999 9999/9999", {{{&CalculatorForm::mixedWhole, "9999"}, {&CalculatorForm::mixedNumerator, "9999"}, {&CalculatorForm::mixedDenominator, "9999"}}}},
      {"improper fraction 1/2147483647", {{{&CalculatorForm::improperDenominator, "2147483647"}, {&CalculatorForm::improperNumerator, "1"}}}},
      {"improper fraction, a megabyte of digits", {{{&CalculatorForm::improperDenominator, kMegabyteOfDigits}}}},
      {"decimal .5586971", {{{&CalculatorForm::decimalNumber, ".5586971"}}}},
      {"decimal 1e-9", {{{&CalculatorForm::decimalNumber, "1e-9"}}}},
      {"decimal .2575027", {{{&CalculatorForm::decimalNumber, ".2575027"}}}},
      {"decimal 1e-300", {{{&CalculatorForm::decimalNumber, "1e-300"}}}},
      {"factors 99999999", {{{&CalculatorForm::factorsNumber, "99999999"}}}},
      {"factors 73513440", {{{&CalculatorForm::factorsNumber, "73513440"}}}},
      {"prime factors 18446743979220271189", {{{&CalculatorForm::primeFactorsNumber, "18446743979220271189"}}}},
      {"prime factors, a megabyte of digits", {{{&CalculatorForm::primeFactorsNumber, kMegabyteOfDigits}}}},
      {"common multiple 12345678 87654321", {{{&CalculatorForm::multipleFirst, "12345678"}, {&CalculatorForm::multipleSecond, "87654321"}}}},
      {"common multiple, a megabyte of digits", {{{&CalculatorForm::multipleFirst, kMegabyteOfDigits}}}},
      {"common divisor 12345678 87654321", {{{&CalculatorForm::divisorFirst, "12345678"}, {&CalculatorForm::divisorSecond, "87654321"}}}},
      {"common divisor, a megabyte of digits", {{{&CalculatorForm::divisorFirst, kMegabyteOfDigits}}}},
      {"arithmetic 12345.1 and 54321.7",
       {ArithmeticRow("12345.1", "54321.7"), ArithmeticRow("12345.3", "54321.7")}},
      {"arithmetic 100000.1 and 100000.3",
       {ArithmeticRow("100000.1", "100000.3"), ArithmeticRow("100000.3", "100000.1")}},
      {"arithmetic, a megabyte of digits", {{{&CalculatorForm::firstWhole, kMegabyteOfDigits}}}},
      {"arithmetic, a megabyte of decimal digits", {{{&CalculatorForm::firstNumerator, "0." + kMegabyteOfDigits}}}},
  };
  for (const Input& input : inputs)
    benchmark::RegisterBenchmark(("TickAfter/" + std::string(input.name)).c_str(), TickAfter, input.alternatives)
        ->Unit(benchmark::kMicrosecond);
  return true;
}();

}  // namespace
}  // namespace numlark
