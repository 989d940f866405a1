// A check of a pupil's answer with every faulty rule applied, on the
// largest questions of the hardest level: negative mixed numbers with
// three-digit denominators, and numbers with many factors.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "practice/answer_check.h"

namespace numlark::practice {
namespace {

void Check(benchmark::State& state, const Attempt& attempt) {
  for (auto _ : state) benchmark::DoNotOptimize(practice::Check(attempt));
}

// Wrong answers no rule gives, so that every rule is tried and none stops
// the search early.
const bool registered = [] {
  const std::vector<std::string> wrongResult{"", "", "", "", "", "", "1", "7", ""};
  const struct {
    const char* name;
    Attempt attempt;
  } attempts[] = {
      {"arithmetic/minus", {Question::Arithmetic, {"-25", "97", "120", "18", "113", "119"}, wrongResult, Operation::Minus}},
      {"arithmetic/plus", {Question::Arithmetic, {"-25", "97", "120", "-18", "113", "119"}, wrongResult, Operation::Plus}},
      {"arithmetic/multiply", {Question::Arithmetic, {"-25", "97", "120", "18", "97", "120"}, wrongResult, Operation::Multiply}},
      {"arithmetic/divide", {Question::Arithmetic, {"-25", "97", "120", "18", "113", "119"}, wrongResult, Operation::Divide}},
      {"arithmetic/working filled in",
       {Question::Arithmetic, {"-25", "97", "120", "18", "113", "119"}, {"-3097", "120", "2255", "119", "1", "7", "1", "7", "0.5"}, Operation::Minus}},
      {"mixed to improper", {Question::MixedToImproper, {"-25", "97", "120"}, {"1", "7"}}},
      {"lowest terms/5040 over 7560", {Question::LowestTerms, {"-5040", "7560"}, {"1", "7"}}},
      {"decimal value", {Question::DecimalValue, {"-97", "120"}, {"0.5"}}},
      {"decimal to fraction", {Question::DecimalToFraction, {"-0.9875"}, {"1", "7"}}},
      {"factors/5040", {Question::Factors, {"5040"}, {"1 2 3 4 5"}}},
      {"prime factors/5040", {Question::PrimeFactors, {"5040"}, {"2 2 2 2 3 3 5"}}},
      {"highest common factor/5040,7560", {Question::HighestCommonFactor, {"5040", "7560"}, {"7"}}},
      {"lowest common multiple/5040,7560", {Question::LowestCommonMultiple, {"5040", "7560"}, {"7"}}},
  };
  for (const auto& [name, attempt] : attempts)
    benchmark::RegisterBenchmark(name, Check, attempt)->Unit(benchmark::kMicrosecond);
  return true;
}();

}  // namespace
}  // namespace numlark::practice
