#include "form/form.h"

#include <algorithm>
#include <utility>

#include "form/control_table.h"

namespace numlark {

CalculatorForm::CalculatorForm(ErrorReporter& reporter, std::string decimalSeparator, ArithmeticSearches searches)
    : SectionUnits(searches),
      reporter_(reporter),
      decimalSeparator_(std::move(decimalSeparator)),
      calculations_(DescribeCalculations()),
      practiceChecks_(DescribePracticeChecks()),
      practiceFollows_(&practiceChecks_.front()) {
  StartControls();
  BindChangeHandlers();
}

void CalculatorForm::StartControls() {
  for (const auto& entry : controls::kEdits) {
    std::string start = entry.startText;
    if (const auto point = start.find('.'); point != std::string::npos) start.replace(point, 1, decimalSeparator_);
    this->*entry.edit = EditControl(start, entry.options);
  }
  for (const auto& entry : controls::kLabels) this->*entry.label = LabelControl(entry.startText);
  const auto& choice = controls::kOperationChoice;
  this->*choice.group = RadioGroupControl(choice.caption, {choice.items.begin(), choice.items.end()}, choice.startItem);
}

Control* CalculatorForm::FindControl(std::string_view objectName) {
  for (const auto& entry : controls::kEdits)
    if (entry.name == objectName) return &(this->*entry.edit);
  for (const auto& entry : controls::kLabels)
    if (entry.name == objectName) return &(this->*entry.label);
  for (const auto& entry : controls::kMessageLines)
    if (entry.name == objectName) return &(this->*entry.line);
  if (controls::kOperationChoice.name == objectName) return &(this->*controls::kOperationChoice.group);
  if (controls::kArithmeticActivity.name == objectName) return &(this->*controls::kArithmeticActivity.activity);
  return nullptr;
}

// Every unit's calculations, in the order of the units, each saying its
// failures and waits in its band's message line.
std::vector<Calculation> CalculatorForm::DescribeCalculations() {
  std::vector<Calculation> calculations;
  SectionUnits::ForEachUnit([&]<class Unit>() {
    for (Calculation& calculation : static_cast<Unit&>(*this).Calculations()) {
      calculation.messageLine = &(this->*controls::BandOf(Unit::kBand).messageLine.line);
      calculations.push_back(std::move(calculation));
    }
  });
  return calculations;
}

void CalculatorForm::BindChangeHandlers() {
  // Bound after the controls hold their start texts, so no change event
  // fires while the form is built.
  const auto timeWrites = [this](Control* control) {
    control->OnWrite = [this, control](bool changed) {
      ++clock_;
      if (changed) control->writeTimes.changed = clock_;
      if (running_ && std::count(running_->answers.begin(), running_->answers.end(), control)) control->writeTimes.written = clock_;
    };
  };
  const auto listen = [this](Control* input) { input->OnChange = [this, input] { Changed(*input); }; };
  for (Calculation& calculation : calculations_) {
    std::for_each(calculation.reads.begin(), calculation.reads.end(), listen);
    std::for_each(calculation.watches.begin(), calculation.watches.end(), listen);
    for (const auto* group : {&calculation.reads, &calculation.watches, &calculation.answers})
      std::for_each(group->begin(), group->end(), timeWrites);
  }
}

// The change handler of every input field: the flags of the calculations
// that follow it, and a fresh chance for their failures to be reported.
void CalculatorForm::Changed(const Control& control) {
  ChangedFlags& flags = *this;
  if (!running_) workingFollows_ = &control;
  if (practising_) FollowPracticeOf(control);
  for (Calculation& calculation : calculations_) {
    if (std::count(calculation.reads.begin(), calculation.reads.end(), &control)) calculation.failure.reset();
    if (!std::count(calculation.watches.begin(), calculation.watches.end(), &control)) continue;
    if (calculation.sets) flags.*calculation.sets = true;
    if (calculation.clears) flags.*calculation.clears = false;
    // The user's typing, not the form's own writes, decides which of the
    // calculations of a step applies; in practice the pupil types answers,
    // which decide nothing.
    if (!running_ && !practising_ && calculation.choose) calculation.choose();
  }
}

void CalculatorForm::SetStartFlags() {
  for (const controls::StartFlag& start : controls::kStartFlags) this->*start.flag = start.value;
}

const SectionInputs& CalculatorForm::InputsOf(const Calculation& calculation) {
  // One set of inputs serves every calculation in turn, so that a steady tick
  // allocates nothing to read its texts. The rules are done with it before
  // their outcome is shown.
  reading_.texts.clear();
  for (const Field* field : calculation.fields) reading_.texts.push_back(field->Text());
  reading_.flags = *this;
  reading_.separator = decimalSeparator_;
  return reading_;
}

std::optional<Failure> CalculatorForm::Perform(const Calculation& calculation) {
  const std::optional<Outcome<std::size_t>> outcome = calculation.rules(InputsOf(calculation));
  // Until its outcome arrives the section shows nothing new and keeps its
  // flag set, so that every tick asks again.
  if (calculation.busy) calculation.busy->SetActive(!outcome);
  if (!outcome) return std::nullopt;
  ChangedFlags& flags = *this;
  return ApplyOutcome(*outcome, calculation.fields, [&] {
    if (calculation.sets) flags.*calculation.sets = false;
    if (calculation.clears) flags.*calculation.clears = false;
  });
}

namespace {
// Holds a variable at a value for a scope, and gives it back its old value
// on every way out, also an exception.
template <class T>
class Holding {
 public:
  Holding(T& variable, T value) : variable_(variable), old_(std::exchange(variable, std::move(value))) {}
  Holding(const Holding&) = delete;
  Holding& operator=(const Holding&) = delete;
  ~Holding() { variable_ = std::move(old_); }

 private:
  T& variable_;
  T old_;
};
}  // namespace

void CalculatorForm::Tick() {
  // The error box runs an event loop of its own; its timer messages must not
  // start a tick inside the one that is reporting. In practice the answers
  // are the pupil's.
  if (reporting_ || practising_) return;
  // A failure ends its own calculation only: the later ones still bring
  // their sections up to date. It is shown in its section's message line,
  // never in a box: a box would take the keys the pupil goes on typing.
  for (Calculation& calculation : calculations_) {
    if (!Applies(calculation)) continue;
    if (std::optional<Failure> failure = Run(calculation)) calculation.failure = std::move(failure);
  }
  UpdateOutOfDateMarks();
  UpdateMessageLines();
}

void CalculatorForm::Click(Step step) {
  if (reporting_) return;
  if (practising_) return CheckAnswers(step);
  Calculation& calculation = ApplyingTo(step);
  const std::optional<Failure> failure = Run(calculation);
  if (failure) calculation.failure = failure;
  UpdateOutOfDateMarks();
  UpdateMessageLines();
  // A click asks for its answer, so its failure is told in a box even when
  // the message line shows it already.
  if (!failure) return;
  const Holding reporting(reporting_, true);
  reporter_.ShowError(*failure);
}

Calculation& CalculatorForm::ApplyingTo(Step step) {
  return *std::find_if(calculations_.begin(), calculations_.end(), [step](const Calculation& calculation) {
    return calculation.step == step && Applies(calculation);
  });
}

std::optional<Failure> CalculatorForm::Run(const Calculation& calculation) {
  const Holding running(running_, &calculation);
  try {
    return Perform(calculation);
  } catch (const std::exception& error) {
    // The rules hand back their failures; anything they did not expect
    // (memory running out, a thread that cannot start) ends this
    // calculation as a failure too, and the window goes on.
    return UnexpectedFailure::Saying(error.what());
  }
}

void CalculatorForm::UpdateOutOfDateMarks() {
  // Upstream first, so that an answer whose inputs are themselves out of date
  // is marked with the reason at the root.
  for (Calculation& calculation : calculations_)
    if (!Applies(calculation))
      for (Control* answer : calculation.answers) answer->MarkCurrent();  // the user's own input now
  for (Calculation& calculation : calculations_) {
    if (!Applies(calculation)) continue;
    for (Control* answer : calculation.answers) {
      const std::optional<Reason> reason = WhyOutOfDate(calculation, *answer);
      reason ? answer->MarkOutOfDate(*reason) : answer->MarkCurrent();
    }
  }
}

std::vector<Failure> CalculatorForm::CurrentFailures() const {
  std::vector<Failure> failures;
  for (const Calculation& calculation : calculations_)
    if (calculation.failure && Applies(calculation) && std::count(failures.begin(), failures.end(), *calculation.failure) == 0)
      failures.push_back(*calculation.failure);
  return failures;
}

void CalculatorForm::UpdateMessageLines() {
  // Each section's line says its first failure, in the tick's order, and
  // otherwise why its first faded answer waits; nothing when all is current.
  for (const auto& entry : controls::kMessageLines) {
    MessageLineControl& line = this->*entry.line;
    const Failure* failure = nullptr;
    const Reason* reason = nullptr;
    for (const Calculation& calculation : calculations_) {
      if (calculation.messageLine != &line || !Applies(calculation)) continue;
      if (calculation.failure && !failure) failure = &*calculation.failure;
      for (const Control* answer : calculation.answers)
        if (answer->OutOfDate() && !reason) reason = &*answer->OutOfDateReason();
    }
    if (failure)
      line.Say(*failure);
    else if (reason)
      line.Say(*reason);
    else
      line.Say(std::nullopt);
  }
}

std::optional<Reason> CalculatorForm::WhyOutOfDate(const Calculation& calculation, const Control& answer) {
  for (const Control* input : calculation.watches)
    if (input->OutOfDate()) return input->OutOfDateReason();
  const std::uint64_t written = answer.writeTimes.written;
  if (std::none_of(calculation.watches.begin(), calculation.watches.end(), [&](const Control* input) { return input->writeTimes.changed > written; }))
    return std::nullopt;
  if (calculation.failure) return Reason{ReasonId::CalculationFailed, calculation.failure};
  if (calculation.busy && calculation.busy->Active()) return Reason{ReasonId::StillBeingWorkedOut};
  return Reason{calculation.waitingFor};
}

void CalculatorForm::SetDecimalSeparator(std::string separator) {
  if (separator == decimalSeparator_) return;
  decimalSeparator_ = std::move(separator);
  // The same texts may now read otherwise: a failure is news again.
  for (Calculation& calculation : calculations_) calculation.failure.reset();
}


}  // namespace numlark
