// The long differential run of the arithmetic row's searches: the program's
// against the step-by-step definition on seeded inputs until `count` of
// each search have been compared. Not part of the ordinary test run; see
// the usage line. Inputs whose step-by-step search needs more than `cap`
// steps are drawn but not counted. With --wide, denominators where the
// program tests the most steps are drawn instead, and the most it tested is
// shown. With --slowest, the inputs the step-by-step search took seconds for
// are searched to the end.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "search_differential.h"

namespace numlark::testing {
namespace {

using Clock = std::chrono::steady_clock;

std::string Describe(const std::optional<SearchOutcome>& outcome) {
  if (!outcome) return "(out of steps)";
  char text[64] = "";
  if (outcome->value) std::snprintf(text, sizeof text, "%.17g", *outcome->value);
  return text + outcome->error + " found " + std::to_string(outcome->found);
}

using Search = std::optional<SearchOutcome> (*)(double, double);

// The slowest inputs of the program's search. One timing can catch the
// machine busy elsewhere, so the twenty slowest are timed again over many
// runs before the three slowest are shown.
class Slowest {
 public:
  void Note(double seconds, double a, double b) {
    entries_.push_back({seconds, a, b});
    std::sort(entries_.begin(), entries_.end(), [](const Entry& x, const Entry& y) { return x.seconds > y.seconds; });
    if (entries_.size() > 20) entries_.pop_back();
  }
  void Print(const char* what, Search program) {
    constexpr int kRuns = 1000;
    for (Entry& e : entries_) {
      const auto start = Clock::now();
      for (int run = 0; run < kRuns; ++run) program(e.a, e.b);
      e.seconds = std::chrono::duration<double>(Clock::now() - start).count() / kRuns;
    }
    std::sort(entries_.begin(), entries_.end(), [](const Entry& x, const Entry& y) { return x.seconds > y.seconds; });
    for (std::size_t i = 0; i < std::min<std::size_t>(3, entries_.size()); ++i)
      std::printf("  slowest %s: %.17g, %.17g: %.2f us\n", what, entries_[i].a, entries_[i].b, entries_[i].seconds * 1e6);
  }

 private:
  struct Entry {
    double seconds, a, b;
  };
  std::vector<Entry> entries_;
};

template <typename Program>
double Timed(Program program, std::optional<SearchOutcome>& outcome) {
  const auto start = Clock::now();
  outcome = program();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

struct Tally {
  std::int64_t compared = 0, beyondCap = 0, differences = 0;
  Slowest slowest;
};

// Draws one pair of inputs and compares the searches on it, unless the
// step-by-step search runs past the cap.
template <typename StepByStep, typename Program>
void CompareOnce(Tally& tally, const char* what, std::pair<double, double> input, StepByStep stepByStep,
                 Program program) {
  const double a = input.first, b = input.second;
  // Every input counts among the program's slowest, compared or not.
  std::optional<SearchOutcome> actual;
  tally.slowest.Note(Timed([&] { return program(a, b); }, actual), a, b);
  const auto expected = stepByStep(a, b);
  if (!expected) {
    ++tally.beyondCap;
    return;
  }
  ++tally.compared;
  if (actual == expected) return;
  if (++tally.differences <= 20)
    std::printf("DIFFERENCE %s %.17g, %.17g: program %s, step by step %s\n", what, a, b, Describe(actual).c_str(),
                Describe(expected).c_str());
}

int Run(std::int64_t count, std::uint64_t seed, std::int64_t cap) {
  SearchInputs inputs(seed);
  Tally denominators, divisors;
  const auto start = Clock::now();
  std::int64_t reported = 0;
  while (denominators.compared < count || divisors.compared < count) {
    // So that a run cut short still says how far it came.
    if (const std::int64_t done = std::min(denominators.compared, divisors.compared); done >= reported + 100'000) {
      reported = done;
      std::printf("%lld of each compared, %lld differences, %.0f s\n", static_cast<long long>(done),
                  static_cast<long long>(denominators.differences + divisors.differences),
                  std::chrono::duration<double>(Clock::now() - start).count());
      std::fflush(stdout);
    }
    if (denominators.compared < count)
      CompareOnce(denominators, "common denominator", inputs.Denominators(),
                  [cap](double d1, double d2) { return StepByStepCommonDenominator(d1, d2, cap); },
                  ProgramCommonDenominator);
    if (divisors.compared < count)
      CompareOnce(divisors, "common divisor", inputs.UnreducedResult(),
                  [cap](double rn, double rd) { return StepByStepCommonDivisor(rn, rd, cap); }, ProgramCommonDivisor);
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  std::printf("seed %llu, cap %lld steps, %.0f s\n", static_cast<unsigned long long>(seed), static_cast<long long>(cap),
              seconds);
  const auto report = [](const char* what, Tally& tally, Search program) {
    std::printf("%s: %lld compared, %lld differences, %lld beyond the cap (not counted)\n", what,
                static_cast<long long>(tally.compared), static_cast<long long>(tally.differences),
                static_cast<long long>(tally.beyondCap));
    tally.slowest.Print(what, program);
  };
  report("common denominator", denominators, ProgramCommonDenominator);
  report("common divisor", divisors, ProgramCommonDivisor);
  return denominators.differences + divisors.differences == 0 ? 0 : 1;
}

// The step-by-step search to its end, 2^31 - 1 steps at most.
int RunSlowest() {
  constexpr std::int64_t kAllSteps = std::numeric_limits<std::int32_t>::max();
  int differences = 0;
  const auto report = [&](const char* what, double a, double b, const std::optional<SearchOutcome>& expected,
                          const std::optional<SearchOutcome>& actual, double seconds) {
    const bool same = expected == actual;
    differences += !same;
    std::printf("%s %.17g, %.17g: step by step %s in %.1f s; program %s\n", what, a, b, Describe(expected).c_str(),
                seconds, same ? "the same" : Describe(actual).c_str());
    std::fflush(stdout);  // each takes minutes
  };
  // Quickest first: about 10^9, 6.7 × 10^8 and 2^31 steps.
  {
    const double rn = 1000000000.5, rd = 1000000000.25;
    std::optional<SearchOutcome> expected;
    const double seconds = Timed([=] { return StepByStepCommonDivisor(rn, rd, kAllSteps); }, expected);
    report("common divisor", rn, rd, expected, ProgramCommonDivisor(rn, rd), seconds);
  }
  for (const auto& pair : {std::pair{12345.1, 54321.7}, std::pair{100000.1, 100000.3}}) {
    const double d1 = pair.first, d2 = pair.second;
    std::optional<SearchOutcome> expected;
    const double seconds = Timed([=] { return StepByStepCommonDenominator(d1, d2, kAllSteps); }, expected);
    report("common denominator", d1, d2, expected, ProgramCommonDenominator(d1, d2), seconds);
  }
  return differences == 0 ? 0 : 1;
}

// The fewest budget steps with which the program's search ends.
std::int64_t TestedSteps(double d1, double d2) {
  const auto endsWithin = [=](std::int64_t steps) {
    SearchBudget budget(steps);
    return FindCommonDenominator(d1, d2, budget, [] {}).has_value();
  };
  std::int64_t enough = 1;
  while (!endsWithin(enough)) enough *= 2;
  std::int64_t tooFew = enough / 2;
  while (enough - tooFew > 1) {
    const std::int64_t middle = (tooFew + enough) / 2;
    (endsWithin(middle) ? enough : tooFew) = middle;
  }
  return enough;
}

// Denominators where the program tests the most steps, against the
// step-by-step search where it ends within the cap.
int RunWide(std::int64_t count, std::uint64_t seed, std::int64_t cap) {
  SearchInputs inputs(seed);
  Tally tally;
  std::int64_t mostSteps = 0;
  std::pair<double, double> mostAt;
  const auto start = Clock::now();
  for (std::int64_t n = 0; n < count; ++n) {
    const auto input = inputs.WideNegativeDenominators();
    CompareOnce(tally, "common denominator", input,
                [cap](double d1, double d2) { return StepByStepCommonDenominator(d1, d2, cap); },
                ProgramCommonDenominator);
    const std::int64_t steps = TestedSteps(input.first, input.second);
    if (steps > mostSteps) std::tie(mostSteps, mostAt) = std::pair{steps, input};
  }
  std::printf("wide negative denominators, seed %llu, cap %lld steps, %.0f s: %lld drawn, %lld compared, %lld "
              "differences\n",
              static_cast<unsigned long long>(seed), static_cast<long long>(cap),
              std::chrono::duration<double>(Clock::now() - start).count(), static_cast<long long>(count),
              static_cast<long long>(tally.compared), static_cast<long long>(tally.differences));
  std::printf("  most steps tested: %lld, at %.17g, %.17g\n", static_cast<long long>(mostSteps), mostAt.first,
              mostAt.second);
  tally.slowest.Print("common denominator", ProgramCommonDenominator);
  return tally.differences == 0 ? 0 : 1;
}

}  // namespace
}  // namespace numlark::testing

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--slowest") == 0) return numlark::testing::RunSlowest();
  const bool wide = argc > 1 && std::strcmp(argv[1], "--wide") == 0;
  const int first = wide ? 2 : 1;
  if (argc > first + 3) {
    std::fprintf(stderr, "usage: %s [--wide] [count [seed [cap]]] | --slowest\n", argv[0]);
    return 2;
  }
  const std::int64_t count = argc > first ? std::atoll(argv[first]) : 1'000'000;
  const std::uint64_t seed = argc > first + 1 ? std::strtoull(argv[first + 1], nullptr, 10) : 20261217;
  const std::int64_t cap = argc > first + 2 ? std::atoll(argv[first + 2]) : 1 << 17;
  return wide ? numlark::testing::RunWide(count, seed, cap) : numlark::testing::Run(count, seed, cap);
}
