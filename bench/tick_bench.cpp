// The recalculation tick as the window's thread pays for it: at rest, and
// right after the user has typed or pasted each calculation's hardest input
// into its field. Each timed tick follows a fresh edit of the field, made
// outside the timing, so the calculation really runs.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "error_reporter.h"
#include "form1.h"

namespace numlark {
namespace {

class SilentReporter : public ErrorReporter {
 public:
  void ShowError(const std::string&) override {}
};

// A form after start-up and its first tick.
struct RunningForm {
  RunningForm() {
    form.FormCreate();
    form.Timer1Timer();
  }
  SilentReporter reporter;
  TForm1 form{reporter};
};

// Every flag clear: the tick runs the simplified fraction alone, which
// rewrites the texts already shown.
void SteadyTick(benchmark::State& state) {
  RunningForm running;
  for (auto _ : state) running.form.Timer1Timer();
}
BENCHMARK(SteadyTick)->Unit(benchmark::kMicrosecond);

using Edit = TEdit TForm1::*;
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
  TForm1& form = running.form;
  std::size_t next = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::vector<Entry>& entries = alternatives[next++ % alternatives.size()];
    (form.*entries.front().edit).SetText("");
    for (const Entry& entry : entries) (form.*entry.edit).SetText(entry.text);
    state.ResumeTiming();
    form.Timer1Timer();
  }
}

const std::string kMegabyteOfDigits(1 << 20, '7');

// Decimal denominators whose common-denominator search goes on in the
// background; two such rows alternate, so every tick starts a search and
// stops the one before.
std::vector<Entry> ArithmeticRow(const char* d1, const char* d2) {
  return {{&TForm1::Edit21, "3"}, {&TForm1::Edit22, "3"}, {&TForm1::Edit23, d1},
          {&TForm1::Edit24, "2"}, {&TForm1::Edit25, "2"}, {&TForm1::Edit26, d2}};
}

const bool registered = [] {
  struct Input {
    const char* name;
    std::vector<std::vector<Entry>> alternatives;
  } inputs[] = {
      {"mixed number 9999 9999/9999", {{{&TForm1::Edit1, "9999"}, {&TForm1::Edit2, "9999"}, {&TForm1::Edit3, "9999"}}}},
      {"improper fraction 1/2147483647", {{{&TForm1::Edit5, "2147483647"}, {&TForm1::Edit4, "1"}}}},
      {"improper fraction, a megabyte of digits", {{{&TForm1::Edit5, kMegabyteOfDigits}}}},
      {"decimal .5586971", {{{&TForm1::Edit9, ".5586971"}}}},
      {"decimal 1e-9", {{{&TForm1::Edit9, "1e-9"}}}},
      {"decimal .2575027", {{{&TForm1::Edit9, ".2575027"}}}},
      {"decimal 1e-300", {{{&TForm1::Edit9, "1e-300"}}}},
      {"factors 99999999", {{{&TForm1::Edit15, "99999999"}}}},
      {"factors 73513440", {{{&TForm1::Edit15, "73513440"}}}},
      {"prime factors 18446743979220271189", {{{&TForm1::Edit16, "18446743979220271189"}}}},
      {"prime factors, a megabyte of digits", {{{&TForm1::Edit16, kMegabyteOfDigits}}}},
      {"common multiple 12345678 87654321", {{{&TForm1::Edit17, "12345678"}, {&TForm1::Edit18, "87654321"}}}},
      {"common multiple, a megabyte of digits", {{{&TForm1::Edit17, kMegabyteOfDigits}}}},
      {"common divisor 12345678 87654321", {{{&TForm1::Edit19, "12345678"}, {&TForm1::Edit20, "87654321"}}}},
      {"common divisor, a megabyte of digits", {{{&TForm1::Edit19, kMegabyteOfDigits}}}},
      {"arithmetic 12345.1 and 54321.7",
       {ArithmeticRow("12345.1", "54321.7"), ArithmeticRow("12345.3", "54321.7")}},
      {"arithmetic 100000.1 and 100000.3",
       {ArithmeticRow("100000.1", "100000.3"), ArithmeticRow("100000.3", "100000.1")}},
      {"arithmetic, a megabyte of digits", {{{&TForm1::Edit21, kMegabyteOfDigits}}}},
      {"arithmetic, a megabyte of decimal digits", {{{&TForm1::Edit22, "0." + kMegabyteOfDigits}}}},
  };
  for (const Input& input : inputs)
    benchmark::RegisterBenchmark(("TickAfter/" + std::string(input.name)).c_str(), TickAfter, input.alternatives)
        ->Unit(benchmark::kMicrosecond);
  return true;
}();

}  // namespace
}  // namespace numlark
