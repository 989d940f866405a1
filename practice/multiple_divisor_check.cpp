// The lowest common multiple and the highest common factor of two numbers.
#include <cstdint>
#include <string>
#include <utility>

#include "arithmetic/number_theory.h"
#include "practice/judging.h"
#include "practice/section_checks.h"
#include "sections/multiple_divisor.h"

namespace numlark::practice {

namespace {

using enum TwoNumbersField;

struct AskedPair {
  WideInteger a, b;
  WideInteger Highest() const { return GreatestCommonDivisorOf(a, b); }
  // Dividing before multiplying keeps the intermediate value small: 12 and 18 give 12 / 6 * 18 =
  // 36 without passing through 216. The division is exact, as the highest common factor divides a.
  WideInteger Lowest() const { return a / Highest() * b; }
};

std::optional<AskedPair> Asked(const Attempt& attempt) {
  const std::optional<WideInteger> a = QuestionCount(attempt.asked.at(0));
  const std::optional<WideInteger> b = QuestionCount(attempt.asked.at(1));
  if (!a || !b) return std::nullopt;
  return AskedPair{*a, *b};
}

// Shared by both questions, which differ only in the changed flag they set and the section
// function they pass.
std::optional<SectionAnswer> AnswerFor(const Attempt& attempt, bool working, ChangedFlags flags,
                                       Outcome<TwoNumbersField> (*sectionRule)(const SectionInputs&)) {
  if (!Asked(attempt)) return std::nullopt;
  QuestionTexts texts(3, attempt, flags, working);
  texts.Put(first, attempt.asked[0]);
  texts.Put(second, attempt.asked[1]);
  auto written = AnswerOf(sectionRule(texts.Inputs()), {answer});
  return Wholes(std::move(written));
}

std::optional<SectionAnswer> LowestCommonMultiple(const Attempt& attempt, bool working) {
  return AnswerFor(attempt, working, {.multipleChanged = true}, SmallestCommonMultiple);
}

std::optional<SectionAnswer> HighestCommonFactor(const Attempt& attempt, bool working) {
  return AnswerFor(attempt, working, {.divisorChanged = true}, GreatestCommonDivisor);
}

std::vector<FaultyAnswer> MultipleFaults(const Attempt& attempt) {
  // Needs a pair that Asked can read, as the result is dereferenced unchecked. 4 and 6 give the
  // product 24 and the factor 2 beside the right 12.
  const AskedPair pair = *Asked(attempt);
  return {{Misconception::ProductNotLowest, pair.a * pair.b}, {Misconception::HcfForLcm, pair.Highest()}};
}

std::vector<FaultyAnswer> FactorFaults(const Attempt& attempt) {
  const AskedPair pair = *Asked(attempt);
  std::vector<FaultyAnswer> faults{{Misconception::LcmForHcf, pair.Lowest()}};
  // For 12 and 18 the divisors of 6 include 1, 2 and 3, each a common factor but not the highest.
  for (const std::uint64_t common : Divisors(static_cast<std::uint64_t>(pair.Highest())))
    faults.push_back({Misconception::CommonNotHighest, static_cast<WideInteger>(common)});
  return faults;
}

// The fault function is a template argument because judge in QuestionRules is a plain function
// pointer and could not carry it as captured state.
template <auto Faults>
Verdict JudgeWhole(const Attempt& attempt, const std::vector<std::string>& right) {
  const auto answer = ReadWholeAnswer(attempt, 0);
  if (const auto* verdict = std::get_if<Verdict>(&answer)) return *verdict;
  const WideInteger given = std::get<WideInteger>(answer), wanted = *ReadWhole(right.front());
  // Equality is settled before the faults are looked at, since a fault can give the right number:
  // for 4 and 9 the product 36 is also the lowest common multiple.
  if (given == wanted) return {.kind = VerdictKind::Right};
  return WrongAnswer(Faults(attempt), given, std::nullopt, wanted);
}

}  // namespace

QuestionRules MultipleDivisorRules(Question question) {
  if (question == Question::LowestCommonMultiple) return {LowestCommonMultiple, MultipleFaults, JudgeWhole<MultipleFaults>};
  return {HighestCommonFactor, FactorFaults, JudgeWhole<FactorFaults>};
}

}  // namespace numlark::practice
