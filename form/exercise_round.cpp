/*
 * Puts exercises into the form, from the generator or from a teacher's set, and keeps the tally of
 * the set. Fill writes an exercise and remembers it; Current then compares the form with it, so
 * that a check counts only while the question still stands as filled. Changed is called after the
 * state is updated.
 */
#include "form/exercise_round.h"

#include <algorithm>

#include "form/exercise_fields.h"
#include "form/form.h"

namespace numlark {

using practice::Exercise;
using practice::Question;

// Leaves the exercise in the form alone; the level counts from the next generated one.
void ExerciseRound::SetLevel(practice::Level level) {
  if (level == level_) return;
  level_ = level;
  Changed();
}

void ExerciseRound::NewExercise() {
  if (!set_.empty() && !setFinished_) {
    if (setPlace_ + 1 < set_.size()) {
      Fill(set_[++setPlace_]);
    } else {
      // The last exercise stays in the form and the set stays open, so Progress can still tell the
      // result. With three exercises, the third call after opening ends here, and the fourth
      // closes the set and generates.
      setFinished_ = true;
    }
    return Changed();
  }
  if (!set_.empty()) CloseSet();
  // The kind of the field the pupil used last, unless that is still the
  // one filled in last (the filling itself uses fields).
  const Control& used = form_.LastUsedControl();
  Question question = filled_.value_or(Question::MixedToImproper);
  // A field that belongs to no question keeps the kind filled last.
  if (&used != usedWhenFilled_) question = QuestionOf(form_, used).value_or(question);
  Fill(generator_.Next(question, level_));
}

std::vector<practice::SetError> ExerciseRound::OpenSet(std::string_view text) {
  practice::TeacherSet set = practice::ReadTeacherSet(text);
  // A text with errors leaves the open set, its tally and the form untouched.
  if (!set.errors.empty()) return std::move(set.errors);
  set_ = std::move(set.exercises);
  setPlace_ = 0;
  setFinished_ = false;
  tally_ = practice::Tally(set_.size());
  Fill(set_.front());
  Changed();
  return {};
}

// The place and the finished flag keep their old values; they are read only while a set is open,
// and OpenSet resets them.
void ExerciseRound::CloseSet() {
  if (set_.empty()) return;
  set_.clear();
  tally_ = practice::Tally();
  Changed();
}

std::optional<ExerciseRound::SetProgress> ExerciseRound::Progress() const {
  if (set_.empty()) return std::nullopt;
  // Places count from 0 inside and from 1 here: the first of five is 1 of 5.
  return SetProgress{setPlace_ + 1, set_.size(), tally_.RightAtFirstTry(), setFinished_};
}

void ExerciseRound::Fill(const Exercise& exercise) {
  const ExerciseFields fields = FieldsOf(form_, exercise.question);
  // The answers of the exercise before are no answers to this one. Emptied
  // first, so that the question's fields are the last ones changed: the
  // mixed number's row converts from the side typed last.
  for (Control* answer : fields.answers)
    if (auto* field = dynamic_cast<Field*>(answer)) field->SetText("");
  for (std::size_t i = 0; i < fields.alsoAsking.size(); ++i) fields.alsoAsking[i]->SetText(Written(exercise.texts.at(i)));
  for (std::size_t i = 0; i < fields.question.size(); ++i) fields.question[i]->SetText(Written(exercise.texts.at(i)));
  // The enumerator's value serves as the item's index, so both must keep the same order.
  if (fields.operation) fields.operation->Choose(static_cast<int>(exercise.operation));
  filled_ = exercise.question;
  // Taken after the writes; taken earlier, a field used by the filling could pass for the pupil's
  // own choice.
  usedWhenFilled_ = &form_.LastUsedControl();
  current_ = exercise;
}

// Fill and Current both go through here, so the comparison sees the text as it was written.
std::string ExerciseRound::Written(std::string text) const { return practice::WithDecimalSign(std::move(text), form_.DecimalSeparator()); }

// Compares text for text: 3 retyped as 03 gives none, and typing 3 again makes the exercise
// current once more.
std::optional<Exercise> ExerciseRound::Current() const {
  if (!current_) return std::nullopt;
  const ExerciseFields fields = FieldsOf(form_, current_->question);
  for (std::size_t i = 0; i < fields.question.size(); ++i)
    if (fields.question[i]->Text() != Written(current_->texts.at(i))) return std::nullopt;
  if (fields.operation && fields.operation->ItemIndex() != static_cast<int>(current_->operation)) return std::nullopt;
  return current_;
}

void ExerciseRound::AnswerChecked(Question question, bool right) {
  if (set_.empty() || setFinished_ || !Current() || current_->question != question) return;
  // Only the first check at each place counts; a later right answer does not alter it.
  if (tally_.WasChecked(setPlace_)) return;
  tally_.Checked(setPlace_, right);
  Changed();
}

}  // namespace numlark
