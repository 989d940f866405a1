#pragma once

#include <optional>
#include <string>
#include <vector>

#include "practice/answer_check.h"

// How each kind of question is checked; the sections' files of practice/
// each give the rules of their own questions.
namespace numlark::practice {

struct QuestionRules {
  // With the working where `working` is set.
  std::optional<SectionAnswer> (*sectionAnswer)(const Attempt&, bool working);
  std::vector<FaultyAnswer> (*faultyAnswers)(const Attempt&);
  // The verdict, given the section's own answers.
  Verdict (*judge)(const Attempt&, const std::vector<std::string>& right);
};

QuestionRules MixedNumberRowRules(Question question);
QuestionRules DecimalRowRules(Question question);
QuestionRules FactorsRules(Question question);
QuestionRules MultipleDivisorRules(Question question);
QuestionRules ArithmeticRules();

}  // namespace numlark::practice
