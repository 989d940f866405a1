#pragma once

#include <optional>
#include <vector>

#include "form/controls.h"
#include "practice/question.h"

namespace numlark {

class CalculatorForm;

// Where a kind of question stands on the form: the fields that ask it, one
// for each text of an exercise (practice/exercise.h), the operation's choice
// for the arithmetic row, and the fields of its answer. Fields that also
// hold the question, so that the tick of the mode without practice keeps it
// there (the lowest terms of the fraction typed above them), are filled
// with it too.
struct ExerciseFields {
  std::vector<EditControl*> question;
  std::vector<EditControl*> alsoAsking;
  RadioGroupControl* operation = nullptr;
  std::vector<Control*> answers;
};

ExerciseFields FieldsOf(CalculatorForm& form, practice::Question question);

// The kind of question a field belongs to: the one it answers, or else the
// one it asks. None for a field of no question.
std::optional<practice::Question> QuestionOf(CalculatorForm& form, const Control& control);

}  // namespace numlark
