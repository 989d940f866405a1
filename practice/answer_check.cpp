/*
 * Routes a pupil's attempt to the rules of the section its question belongs to, and returns a
 * verdict, the section's answers, its working or the answers of faulty rules. Each entry point
 * looks the rules up afresh and asks for the section's own answer first; when there is none, the
 * result is nullopt or an empty list. No state is kept between calls.
 */
#include "practice/answer_check.h"

#include <utility>

#include "practice/section_checks.h"

namespace numlark::practice {

namespace {

QuestionRules RulesOf(Question question) {
  switch (question) {
    case Question::MixedToImproper:
    case Question::LowestTerms:
    case Question::DecimalValue:
      return MixedNumberRowRules(question);
    case Question::DecimalToFraction:
    case Question::FractionToMixed:
      return DecimalRowRules(question);
    case Question::Factors:
    case Question::PrimeFactors:
      return FactorsRules(question);
    case Question::LowestCommonMultiple:
    case Question::HighestCommonFactor:
      return MultipleDivisorRules(question);
    case Question::Arithmetic:
      break;
  }
  // Arithmetic breaks out of the switch to here, so the function returns rules on every path.
  return ArithmeticRules();
}

}  // namespace

std::string_view IdOf(VerdictKind kind) {
  switch (kind) {
    case VerdictKind::Right:
      return "right";
    case VerdictKind::RightValue:
      return "right-value";
    case VerdictKind::Wrong:
      return "wrong";
    case VerdictKind::Incomplete:
      break;
  }
  return "incomplete";
}

std::optional<Verdict> Check(const Attempt& attempt) {
  const QuestionRules rules = RulesOf(attempt.question);
  const std::optional<SectionAnswer> right = rules.sectionAnswer(attempt, false);
  if (!right) return std::nullopt;
  return rules.judge(attempt, right->texts);
}

std::optional<std::vector<std::string>> SectionAnswers(const Attempt& attempt) {
  std::optional<SectionAnswer> answer = RulesOf(attempt.question).sectionAnswer(attempt, false);
  if (!answer) return std::nullopt;
  return std::move(answer->texts);
}

std::optional<Working> QuestionWorking(const Attempt& attempt) {
  std::optional<SectionAnswer> answer = RulesOf(attempt.question).sectionAnswer(attempt, true);
  if (!answer) return std::nullopt;
  return std::move(answer->working);
}

std::vector<FaultyAnswer> FaultyAnswers(const Attempt& attempt) {
  const QuestionRules rules = RulesOf(attempt.question);
  // The answer is computed only as a guard: the faulty rules dereference the parsed question
  // without testing it, as RowFaults does with Asked.
  if (!rules.sectionAnswer(attempt, false)) return {};
  return rules.faultyAnswers(attempt);
}

}  // namespace numlark::practice
