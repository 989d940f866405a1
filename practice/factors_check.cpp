// The factors line and the prime factors line.
#include <algorithm>
#include <cstdint>
#include <string>

#include "arithmetic/number_theory.h"
#include "practice/judging.h"
#include "practice/number_list.h"
#include "practice/section_checks.h"
#include "sections/factors.h"

namespace numlark::practice {

namespace {

using enum FactorsField;

// The section's list for the number; none for a number whose answer is no
// list (0, and 1 for prime factors), or is one of numbers too large to read
// back.
template <auto ListRule>
std::optional<SectionAnswer> SectionList(const Attempt& attempt, bool working, ChangedFlags flags, WideInteger least) {
  // QuestionCount already refuses 0, a minus and more than nine digits, so a least of 1 adds no
  // limit, while 2 also turns away the number 1.
  const std::optional<WideInteger> number = QuestionCount(attempt.asked.at(0));
  if (!number || *number < least) return std::nullopt;
  QuestionTexts texts(2, attempt, flags, working);
  texts.Put(FactorsField::number, attempt.asked[0]);
  // The braces hold FactorsField::answer, brought in by the using enum above.
  auto written = AnswerOf(ListRule(texts.Inputs()), {answer});
  // The judges below dereference ReadNumberList of the section's text without a check; this test
  // is what makes that possible.
  if (!written || !ReadNumberList(written->texts.front())) return std::nullopt;
  return written;
}

std::optional<SectionAnswer> Factors(const Attempt& attempt, bool working) {
  return SectionList<ListFactors>(attempt, working, {.factorsChanged = true}, 1);
}

std::optional<SectionAnswer> PrimeFactors(const Attempt& attempt, bool working) {
  return SectionList<ListPrimeFactors>(attempt, working, {.primeFactorsChanged = true}, 2);
}

bool Lists(const std::vector<std::uint64_t>& list, std::uint64_t number) { return std::find(list.begin(), list.end(), number) != list.end(); }

// Compares the lists as sets, so neither order nor a repeated number matters to the verdict. For
// 12, leaving out 6 gives MissingFactor with 6, and adding 5 to the full list gives NotAFactor
// with 5.
Verdict JudgeFactors(const Attempt& attempt, const std::vector<std::string>& right) {
  const std::optional<std::vector<std::uint64_t>> listed = ReadNumberList(attempt.answered.at(0));
  if (!listed) return Incomplete(0);
  const std::vector<std::uint64_t> factors = *ReadNumberList(right.front());
  // The first stray in the pupil's order is the one reported; the first missing factor follows the
  // section's order.
  const auto notAFactor = std::find_if(listed->begin(), listed->end(), [&](std::uint64_t n) { return !Lists(factors, n); });
  const auto missing = std::find_if(factors.begin(), factors.end(), [&](std::uint64_t n) { return !Lists(*listed, n); });
  const bool strays = notAFactor != listed->end(), lacks = missing != factors.end();
  if (!strays && !lacks) return {.kind = VerdictKind::Right};
  // Both at once: no one rule gives the list.
  if (strays && lacks) return {.kind = VerdictKind::Wrong};
  if (strays) return {.kind = VerdictKind::Wrong, .misconception = Misconception::NotAFactor, .number = *notAFactor};
  return {.kind = VerdictKind::Wrong, .misconception = Misconception::MissingFactor, .number = *missing};
}

// Unlike JudgeFactors, repeats count here: for 12 the list must be 2, 2, 3 in some order. "2, 3"
// is all primes and gives ProductWrong.
Verdict JudgePrimeFactors(const Attempt& attempt, const std::vector<std::string>& right) {
  std::optional<std::vector<std::uint64_t>> listed = ReadNumberList(attempt.answered.at(0));
  if (!listed) return Incomplete(0);
  std::vector<std::uint64_t> primes = *ReadNumberList(right.front());
  // Sorting makes the order typed irrelevant, and also means that the number reported below is the
  // smallest that is not prime, not the first one typed.
  std::sort(listed->begin(), listed->end());
  std::sort(primes.begin(), primes.end());
  if (*listed == primes) return {.kind = VerdictKind::Right};
  const auto notPrime = std::find_if(listed->begin(), listed->end(), [](std::uint64_t n) { return !IsPrime(n); });
  // Comes before the product verdict, so "4, 3" for 12 is told that 4 is not prime although the
  // product is right.
  if (notPrime != listed->end()) return {.kind = VerdictKind::Wrong, .misconception = Misconception::NotPrime, .number = *notPrime};
  // Primes all, so by their product alone they are not the number's.
  return {.kind = VerdictKind::Wrong, .misconception = Misconception::ProductWrong};
}

}  // namespace

// Each question other than Factors gets the prime factor rules, so callers must pass only the two
// kinds. The judges name the misconceptions themselves, hence no faulty answers to match.
QuestionRules FactorsRules(Question question) {
  if (question == Question::Factors) return {Factors, NoFaultyAnswers, JudgeFactors};
  return {PrimeFactors, NoFaultyAnswers, JudgePrimeFactors};
}

}  // namespace numlark::practice
