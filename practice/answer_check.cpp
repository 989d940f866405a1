#include "practice/answer_check.h"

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
  const std::optional<std::vector<std::string>> right = rules.sectionAnswers(attempt);
  if (!right) return std::nullopt;
  return rules.judge(attempt, *right);
}

std::optional<std::vector<std::string>> SectionAnswers(const Attempt& attempt) {
  return RulesOf(attempt.question).sectionAnswers(attempt);
}

std::vector<FaultyAnswer> FaultyAnswers(const Attempt& attempt) {
  const QuestionRules rules = RulesOf(attempt.question);
  if (!rules.sectionAnswers(attempt)) return {};
  return rules.faultyAnswers(attempt);
}

}  // namespace numlark::practice
