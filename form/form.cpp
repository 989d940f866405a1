#include "form/form.h"

#include <algorithm>
#include <utility>

#include "form/control_table.h"
#include "sections/arithmetic_row.h"
#include "sections/decimal_row.h"
#include "sections/factors.h"
#include "sections/mixed_number.h"
#include "sections/multiple_divisor.h"
#include "sections/simplified_fraction.h"

namespace numlark {

CalculatorForm::CalculatorForm(ErrorReporter& reporter, std::string decimalSeparator, ArithmeticSearches searches)
    : reporter_(reporter),
      decimalSeparator_(std::move(decimalSeparator)),
      calculations_(DescribeCalculations()),
      arithmeticWorker_(searches) {
  StartControls();
  BindChangeHandlers();
}

void CalculatorForm::StartControls() {
  for (const auto& entry : controls::kEdits) {
    std::string start = entry.startText;
    // The sample decimal number is written with the separator the form
    // starts with, so the first tick reads it in every locale.
    if (entry.edit == &CalculatorForm::decimalNumber) start.replace(start.find('.'), 1, decimalSeparator_);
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

// In the order of the tick.
std::vector<CalculatorForm::Calculation> CalculatorForm::DescribeCalculations() {
  constexpr ReasonId kWholeNumbers = ReasonId::WaitingForWholeNumbers;
  const std::vector<Control*> mixed{&mixedWhole, &mixedNumerator, &mixedDenominator};
  const std::vector<Control*> improper{&improperNumerator, &improperDenominator};
  const std::vector<Control*> operands{&firstWhole, &firstNumerator, &firstDenominator, &secondWhole, &secondNumerator, &secondDenominator, &operationChoice};
  const std::vector<Control*> arithmeticAnswers{&operatorSign, &firstConvertedNumerator, &firstConvertedDenominator, &secondConvertedNumerator, &secondConvertedDenominator,
                                                &unreducedNumerator, &unreducedDenominator, &reducedNumerator, &reducedDenominator, &reducedDecimal};
  // Each section's fields in the order of its roles (sections/*.h).
  const std::vector<Field*> mixedRow{&mixedWhole, &mixedNumerator, &mixedDenominator, &improperNumerator, &improperDenominator};
  const std::vector<Field*> simplifiedFraction{&improperNumerator, &improperDenominator, &simplifiedNumerator, &simplifiedDenominator, &decimalValue};
  const std::vector<Field*> decimalRow{&decimalNumber, &decimalFractionNumerator, &decimalFractionDenominator, &decimalMixedWhole, &decimalMixedNumerator, &decimalMixedDenominator};
  const std::vector<Field*> arithmeticRow{&operatorSign, &firstConvertedNumerator, &firstConvertedDenominator, &secondConvertedNumerator, &secondConvertedDenominator,
                                          &unreducedNumerator, &unreducedDenominator, &reducedNumerator, &reducedDenominator, &reducedDecimal,
                                          &firstWhole, &firstNumerator, &firstDenominator, &secondWhole, &secondNumerator, &secondDenominator};
  // The arithmetic row's outcome comes from its worker, which searches in
  // the background when a search takes long.
  const auto arithmeticRules = [this](const SectionInputs& inputs) -> std::optional<Outcome<std::size_t>> {
    if (!inputs.flags.arithmeticChanged) return Outcome<std::size_t>{};
    auto outcome = arithmeticWorker_.OutcomeFor(ArithmeticInputsOf(inputs, static_cast<Operation>(operationChoice.ItemIndex())), inputs.working);
    if (!outcome) return std::nullopt;
    return ByPlace(std::move(*outcome));
  };
  return {
      {.step = &CalculatorForm::MixedNumberStep, .rules = Rules(ConvertMixedNumber), .fields = mixedRow, .reads = mixed, .watches = mixed,
       .answers = {&improperNumerator, &improperDenominator}, .sets = &ChangedFlags::mixedChanged, .clears = &ChangedFlags::improperChanged,
       .waitingFor = kWholeNumbers, .applies = &CalculatorForm::MixedToImproperApplies, .messageLine = &mixedRowMessage},
      {.step = &CalculatorForm::MixedNumberStep, .rules = Rules(ConvertMixedNumber), .fields = mixedRow, .reads = improper, .watches = improper,
       .answers = {&mixedWhole, &mixedNumerator, &mixedDenominator}, .sets = &ChangedFlags::improperChanged, .clears = &ChangedFlags::mixedChanged,
       .waitingFor = kWholeNumbers, .applies = &CalculatorForm::ImproperToMixedApplies, .messageLine = &mixedRowMessage},
      {.step = &CalculatorForm::SimplifiedFractionStep, .rules = Rules(ReduceFraction), .fields = simplifiedFraction, .reads = improper, .watches = improper,
       .answers = {&simplifiedNumerator, &simplifiedDenominator}, .waitingFor = kWholeNumbers, .messageLine = &mixedRowMessage},
      // The decimal value is that of the fraction in lowest terms: it runs
      // again when those change, though it reads the improper fraction.
      {.step = &CalculatorForm::DecimalValueStep, .rules = Rules(WriteDecimalValue), .fields = simplifiedFraction, .reads = improper,
       .watches = {&simplifiedNumerator, &simplifiedDenominator}, .answers = {&decimalValue}, .sets = &ChangedFlags::simplifiedChanged,
       .waitingFor = kWholeNumbers, .messageLine = &mixedRowMessage},
      {.step = &CalculatorForm::DecimalFractionStep, .rules = Rules(DecimalToFraction), .fields = decimalRow, .reads = {&decimalNumber},
       .watches = {&decimalNumber}, .answers = {&decimalFractionNumerator, &decimalFractionDenominator}, .sets = &ChangedFlags::decimalChanged,
       .waitingFor = ReasonId::WaitingForANumber, .messageLine = &decimalRowMessage, .waitingReason = NoWorkingReason::WaitingForInput},
      {.step = &CalculatorForm::DecimalMixedNumberStep, .rules = Rules(FractionToMixedNumber), .fields = decimalRow,
       .reads = {&decimalFractionNumerator, &decimalFractionDenominator}, .watches = {&decimalFractionNumerator, &decimalFractionDenominator},
       .answers = {&decimalMixedWhole, &decimalMixedNumerator, &decimalMixedDenominator}, .sets = &ChangedFlags::decimalFractionChanged,
       .waitingFor = ReasonId::MixedNumberOnlyForPlainFraction, .messageLine = &decimalRowMessage,
       .waitingReason = NoWorkingReason::WaitingForInput},
      {.step = &CalculatorForm::FactorsStep, .rules = Rules(ListFactors), .fields = {&factorsNumber, &factorsAnswer}, .reads = {&factorsNumber},
       .watches = {&factorsNumber}, .answers = {&factorsAnswer}, .sets = &ChangedFlags::factorsChanged, .waitingFor = ReasonId::WaitingForAWholeNumber,
       .messageLine = &factorsMessage},
      {.step = &CalculatorForm::PrimeFactorsStep, .rules = Rules(ListPrimeFactors), .fields = {&primeFactorsNumber, &primeFactorsAnswer},
       .reads = {&primeFactorsNumber}, .watches = {&primeFactorsNumber}, .answers = {&primeFactorsAnswer}, .sets = &ChangedFlags::primeFactorsChanged,
       .waitingFor = ReasonId::WaitingForAWholeNumber, .messageLine = &factorsMessage},
      {.step = &CalculatorForm::CommonMultipleStep, .rules = Rules(SmallestCommonMultiple), .fields = {&multipleFirst, &multipleSecond, &multipleAnswer},
       .reads = {&multipleFirst, &multipleSecond}, .watches = {&multipleFirst, &multipleSecond}, .answers = {&multipleAnswer},
       .sets = &ChangedFlags::multipleChanged, .waitingFor = kWholeNumbers, .messageLine = &multipleDivisorMessage},
      {.step = &CalculatorForm::CommonDivisorStep, .rules = Rules(GreatestCommonDivisor), .fields = {&divisorFirst, &divisorSecond, &divisorAnswer},
       .reads = {&divisorFirst, &divisorSecond}, .watches = {&divisorFirst, &divisorSecond}, .answers = {&divisorAnswer},
       .sets = &ChangedFlags::divisorChanged, .waitingFor = kWholeNumbers, .messageLine = &multipleDivisorMessage},
      {.step = &CalculatorForm::ArithmeticStep, .rules = arithmeticRules, .fields = arithmeticRow, .reads = operands, .watches = operands,
       .answers = arithmeticAnswers, .sets = &ChangedFlags::arithmeticChanged,
       .waitingFor = ReasonId::WaitingForTwoMixedNumbers, .busy = &arithmeticBusy,
       .messageLine = &arithmeticMessage, .waitingReason = NoWorkingReason::WaitingForInput},
  };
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
  for (Calculation& calculation : calculations_) {
    if (std::count(calculation.reads.begin(), calculation.reads.end(), &control)) calculation.failure.reset();
    if (!std::count(calculation.watches.begin(), calculation.watches.end(), &control)) continue;
    if (calculation.sets) flags.*calculation.sets = true;
    if (calculation.clears) flags.*calculation.clears = false;
    // The user's typing decides which way the mixed-number row converts.
    if (!running_ && calculation.applies) improperTypedLast_ = calculation.applies == &CalculatorForm::ImproperToMixedApplies;
  }
}

void CalculatorForm::SetStartFlags() {
  mixedChanged = true;
  improperChanged = false;
  simplifiedChanged = true;
  decimalChanged = true;
  arithmeticChanged = true;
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

void CalculatorForm::WaitForArithmeticSearch() { arithmeticWorker_.Wait(); }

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
  // start a tick inside the one that is reporting.
  if (reporting_) return;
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

CalculatorForm::Calculation& CalculatorForm::ApplyingTo(Step step) {
  return *std::find_if(calculations_.begin(), calculations_.end(), [this, step](const Calculation& calculation) {
    return calculation.step == step && Applies(calculation);
  });
}

bool CalculatorForm::Applies(const Calculation& calculation) const {
  return !calculation.applies || (this->*calculation.applies)();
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
