#include <algorithm>
#include <exception>

#include "form/control_table.h"
#include "form/form.h"
#include "practice/answer_check.h"
#include "practice/differing_step.h"

// Practice: the pupil answers and each "=" checks.

namespace numlark {

namespace {

std::vector<std::string> TextsOf(const std::vector<Field*>& fields) {
  std::vector<std::string> texts;
  for (const Field* field : fields) texts.push_back(field->Text());
  return texts;
}

}  // namespace

std::vector<PracticeCheck> CalculatorForm::DescribePracticeChecks() {
  std::vector<PracticeCheck> checks;
  SectionUnits::ForEachUnit([&]<class Unit>() {
    for (PracticeCheck& check : static_cast<Unit&>(*this).PracticeChecks()) checks.push_back(std::move(check));
  });
  return checks;
}

void CalculatorForm::SetPractising(bool on) {
  if (on == practising_) return;
  practising_ = on;
  // The pupil starts from empty answers, not from the program's.
  if (on)
    for (const PracticeCheck& check : practiceChecks_)
      for (Field* answer : check.answered) answer->SetText("");
  practiceFollows_ = &practiceChecks_.front();
  ChangedFlags& flags = *this;
  for (Calculation& calculation : calculations_) {
    calculation.failure.reset();
    if (on) {
      // Nothing the program answered waits any more: the pupil answers.
      for (Control* answer : calculation.answers) answer->MarkCurrent();
      if (calculation.busy) calculation.busy->SetActive(false);
    } else if (Applies(calculation)) {
      if (calculation.sets) flags.*calculation.sets = true;
      if (calculation.clears) flags.*calculation.clears = false;
    }
  }
  for (const auto& entry : controls::kMessageLines) (this->*entry.line).Say(std::nullopt);
  followedChecked_ = false;
  differsAt_.reset();
}

bool CalculatorForm::AnswersInPractice(const Control& control) const {
  return std::any_of(practiceChecks_.begin(), practiceChecks_.end(), [&](const PracticeCheck& check) {
    return std::any_of(check.answered.begin(), check.answered.end(), [&](const Field* field) { return dynamic_cast<const Control*>(field) == &control; });
  });
}

// The question a control asks or answers is the one the hints follow; a
// change of what it asks is a new question, not checked yet.
void CalculatorForm::FollowPracticeOf(const Control& control) {
  const auto holds = [&](const std::vector<Field*>& fields) {
    return std::any_of(fields.begin(), fields.end(), [&](const Field* field) { return dynamic_cast<const Control*>(field) == &control; });
  };
  if (holds(practiceFollows_->asked) && !running_) {
    followedChecked_ = false;
    differsAt_.reset();
  }
  if (holds(practiceFollows_->asked) || holds(practiceFollows_->answered)) return;
  for (const PracticeCheck& check : practiceChecks_) {
    if (!holds(check.asked) && !holds(check.answered)) continue;
    practiceFollows_ = &check;
    followedChecked_ = false;
    differsAt_.reset();
    return;
  }
}

void CalculatorForm::CheckAnswers(Step step) {
  const PracticeCheck& check = *std::find_if(practiceChecks_.begin(), practiceChecks_.end(), [step](const PracticeCheck& c) { return c.step == step; });
  if (practiceFollows_ != &check) {
    practiceFollows_ = &check;
    followedChecked_ = false;
  }
  MessageLineControl& line = *ApplyingTo(step).messageLine;
  const practice::Attempt attempt{check.question, TextsOf(check.asked), TextsOf(check.answered), static_cast<Operation>(operationChoice.ItemIndex()),
                                  decimalSeparator_};
  std::optional<practice::Verdict> verdict;
  try {
    verdict = practice::Check(attempt);
  } catch (const std::exception& error) {
    line.Say(Failure(UnexpectedFailure::Saying(error.what())));
    return;
  }
  if (!verdict) {
    // No question to check: the line says what the section waits for.
    line.Say(Reason{ApplyingTo(step).waitingFor});
    return;
  }
  ++checks_;
  followedChecked_ = true;
  differsAt_.reset();
  if (verdict->misconception && verdict->kind == practice::VerdictKind::Wrong)
    differsAt_ = practice::DifferingStep(PracticeWorking(), *verdict->misconception);
  line.Say(PracticeVerdict{*verdict, verdict->field ? RoleOf(check.answered.at(*verdict->field)) : nullptr});
  // A teacher's set counts the exercises right at the first try: right in
  // value but not in the form asked is not right, and an answer not yet
  // complete is no try.
  if (verdict->kind != practice::VerdictKind::Incomplete)
    exercises_.AnswerChecked(check.question, verdict->kind == practice::VerdictKind::Right);
}

const char* CalculatorForm::RoleOf(const Field* field) const {
  for (const auto& entry : controls::kEdits)
    if (static_cast<const Field*>(&(this->*entry.edit)) == field) return entry.role;
  for (const auto& entry : controls::kLabels)
    if (static_cast<const Field*>(&(this->*entry.label)) == field) return entry.role;
  return nullptr;
}

const Working& CalculatorForm::PracticeWorking() {
  const PracticeCheck& check = *practiceFollows_;
  const practice::Attempt attempt{check.question, TextsOf(check.asked), {}, static_cast<Operation>(operationChoice.ItemIndex()), decimalSeparator_};
  std::vector<std::string> key = attempt.asked;
  key.push_back(std::to_string(operationChoice.ItemIndex()));
  key.push_back(decimalSeparator_);
  key.push_back(std::to_string(practiceFollows_ - practiceChecks_.data()));
  if (key == practiceWorkingKey_) return practiceWorking_;
  practiceWorkingKey_ = std::move(key);
  practiceWorking_ = practice::QuestionWorking(attempt).value_or(NoWorkingBecause(ApplyingTo(check.step).waitingReason));
  return practiceWorking_;
}

std::optional<PracticeHint> CalculatorForm::CurrentPracticeHint() {
  if (!practising_) return std::nullopt;
  const std::size_t steps = PracticeWorking().size();
  // The last step gives the answer; a working that is only why there is
  // none is shown whole.
  const bool onlyAReason = steps == 1 && practiceWorking_.front().kind == StepKind::NoWorking;
  return PracticeHint{followedChecked_ || onlyAReason ? steps : steps - std::min<std::size_t>(steps, 1), differsAt_, checks_};
}

}  // namespace numlark
