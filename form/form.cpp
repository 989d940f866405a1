#include "form/form.h"

#include <algorithm>
#include <map>
#include <utility>

#include "arithmetic/errors.h"
#include "form/control_table.h"
#include "sections/factors.h"
#include "sections/multiple_divisor.h"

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
  return {
      {.step = &CalculatorForm::MixedNumberStep, .reads = mixed, .watches = mixed, .answers = {&improperNumerator, &improperDenominator},
       .sets = &ChangedFlags::mixedChanged, .clears = &ChangedFlags::improperChanged, .waitingFor = kWholeNumbers,
       .applies = &CalculatorForm::MixedToImproperApplies, .messageLine = &mixedRowMessage, .working = &CalculatorForm::MixedNumberWorking},
      {.step = &CalculatorForm::MixedNumberStep, .reads = improper, .watches = improper, .answers = {&mixedWhole, &mixedNumerator, &mixedDenominator},
       .sets = &ChangedFlags::improperChanged, .clears = &ChangedFlags::mixedChanged, .waitingFor = kWholeNumbers,
       .applies = &CalculatorForm::ImproperToMixedApplies, .messageLine = &mixedRowMessage, .working = &CalculatorForm::MixedNumberWorking},
      {.step = &CalculatorForm::SimplifiedFractionStep, .reads = improper, .watches = improper, .answers = {&simplifiedNumerator, &simplifiedDenominator},
       .waitingFor = kWholeNumbers, .messageLine = &mixedRowMessage, .working = &CalculatorForm::SimplifiedFractionWorking},
      // The decimal value is that of the fraction in lowest terms: it runs
      // again when those change, though it reads the improper fraction.
      {.step = &CalculatorForm::DecimalValueStep, .reads = improper, .watches = {&simplifiedNumerator, &simplifiedDenominator}, .answers = {&decimalValue},
       .sets = &ChangedFlags::simplifiedChanged, .waitingFor = kWholeNumbers, .messageLine = &mixedRowMessage, .working = &CalculatorForm::SimplifiedFractionWorking},
      {.step = &CalculatorForm::DecimalFractionStep, .reads = {&decimalNumber}, .watches = {&decimalNumber}, .answers = {&decimalFractionNumerator, &decimalFractionDenominator},
       .sets = &ChangedFlags::decimalChanged, .waitingFor = ReasonId::WaitingForANumber, .messageLine = &decimalRowMessage,
       .working = &CalculatorForm::DecimalRowWorking, .waitingReason = NoWorkingReason::WaitingForInput},
      {.step = &CalculatorForm::DecimalMixedNumberStep, .reads = {&decimalFractionNumerator, &decimalFractionDenominator}, .watches = {&decimalFractionNumerator, &decimalFractionDenominator},
       .answers = {&decimalMixedWhole, &decimalMixedNumerator, &decimalMixedDenominator}, .sets = &ChangedFlags::decimalFractionChanged,
       .waitingFor = ReasonId::MixedNumberOnlyForPlainFraction, .messageLine = &decimalRowMessage,
       .working = &CalculatorForm::DecimalRowWorking, .waitingReason = NoWorkingReason::WaitingForInput},
      {.step = &CalculatorForm::FactorsStep, .reads = {&factorsNumber}, .watches = {&factorsNumber}, .answers = {&factorsAnswer},
       .sets = &ChangedFlags::factorsChanged, .waitingFor = ReasonId::WaitingForAWholeNumber, .messageLine = &factorsMessage, .working = &CalculatorForm::FactorsWorking},
      {.step = &CalculatorForm::PrimeFactorsStep, .reads = {&primeFactorsNumber}, .watches = {&primeFactorsNumber}, .answers = {&primeFactorsAnswer},
       .sets = &ChangedFlags::primeFactorsChanged, .waitingFor = ReasonId::WaitingForAWholeNumber, .messageLine = &factorsMessage, .working = &CalculatorForm::PrimeFactorsWorking},
      {.step = &CalculatorForm::CommonMultipleStep, .reads = {&multipleFirst, &multipleSecond}, .watches = {&multipleFirst, &multipleSecond},
       .answers = {&multipleAnswer}, .sets = &ChangedFlags::multipleChanged, .waitingFor = kWholeNumbers, .messageLine = &multipleDivisorMessage, .working = &CalculatorForm::CommonMultipleWorking},
      {.step = &CalculatorForm::CommonDivisorStep, .reads = {&divisorFirst, &divisorSecond}, .watches = {&divisorFirst, &divisorSecond},
       .answers = {&divisorAnswer}, .sets = &ChangedFlags::divisorChanged, .waitingFor = kWholeNumbers, .messageLine = &multipleDivisorMessage, .working = &CalculatorForm::CommonDivisorWorking},
      {.step = &CalculatorForm::ArithmeticStep, .reads = operands, .watches = operands,
       .answers = {&operatorSign, &firstConvertedNumerator, &firstConvertedDenominator, &secondConvertedNumerator, &secondConvertedDenominator, &unreducedNumerator, &unreducedDenominator, &reducedNumerator, &reducedDenominator, &reducedDecimal},
       .sets = &ChangedFlags::arithmeticChanged,
       .waitingFor = ReasonId::WaitingForTwoMixedNumbers,
       .waitingBecause = &CalculatorForm::ArithmeticWaitingBecause, .messageLine = &arithmeticMessage,
       .working = &CalculatorForm::ArithmeticWorking, .waitingReason = NoWorkingReason::WaitingForInput},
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


// The fields of each section, by name, as its rules take them.
MixedNumberRow CalculatorForm::MixedNumberFields() {
  return {.mixedWhole = mixedWhole,
          .mixedNumerator = mixedNumerator,
          .mixedDenominator = mixedDenominator,
          .improperNumerator = improperNumerator,
          .improperDenominator = improperDenominator};
}

SimplifiedFractionFields CalculatorForm::SimplifiedFields() {
  return {.improperNumerator = improperNumerator,
          .improperDenominator = improperDenominator,
          .simplifiedNumerator = simplifiedNumerator,
          .simplifiedDenominator = simplifiedDenominator,
          .decimalValue = decimalValue};
}

DecimalRowFields CalculatorForm::DecimalFields() {
  return {.decimalNumber = decimalNumber,
          .decimalFractionNumerator = decimalFractionNumerator,
          .decimalFractionDenominator = decimalFractionDenominator,
          .decimalMixedWhole = decimalMixedWhole,
          .decimalMixedNumerator = decimalMixedNumerator,
          .decimalMixedDenominator = decimalMixedDenominator};
}

ArithmeticRowFields CalculatorForm::ArithmeticFields() {
  return {.firstWhole = firstWhole,
          .firstNumerator = firstNumerator,
          .firstDenominator = firstDenominator,
          .secondWhole = secondWhole,
          .secondNumerator = secondNumerator,
          .secondDenominator = secondDenominator,
          .operatorSign = operatorSign,
          .firstConvertedNumerator = firstConvertedNumerator,
          .firstConvertedDenominator = firstConvertedDenominator,
          .secondConvertedNumerator = secondConvertedNumerator,
          .secondConvertedDenominator = secondConvertedDenominator,
          .unreducedNumerator = unreducedNumerator,
          .unreducedDenominator = unreducedDenominator,
          .reducedNumerator = reducedNumerator,
          .reducedDenominator = reducedDenominator,
          .reducedDecimal = reducedDecimal};
}

void CalculatorForm::MixedNumberStep() { ConvertMixedNumber(MixedNumberFields(), *this, decimalSeparator_); }

void CalculatorForm::SimplifiedFractionStep() { ReduceFraction(SimplifiedFields(), *this, decimalSeparator_); }

void CalculatorForm::DecimalValueStep() { WriteDecimalValue(SimplifiedFields(), *this, decimalSeparator_); }

void CalculatorForm::DecimalFractionStep() { DecimalToFraction(DecimalFields(), *this, decimalSeparator_); }

void CalculatorForm::DecimalMixedNumberStep() { FractionToMixedNumber(DecimalFields(), *this, decimalSeparator_); }

void CalculatorForm::FactorsStep() { ListFactors(factorsNumber, factorsAnswer, *this, decimalSeparator_); }

void CalculatorForm::PrimeFactorsStep() { ListPrimeFactors(primeFactorsNumber, primeFactorsAnswer, *this, decimalSeparator_); }

void CalculatorForm::CommonMultipleStep() { SmallestCommonMultiple(multipleFirst, multipleSecond, multipleAnswer, *this, decimalSeparator_); }

void CalculatorForm::CommonDivisorStep() { GreatestCommonDivisor(divisorFirst, divisorSecond, divisorAnswer, *this, decimalSeparator_); }

void CalculatorForm::ArithmeticStep() {
  if (!arithmeticChanged) return;
  const ArithmeticRowFields fields = ArithmeticFields();
  const auto outcome = arithmeticWorker_.OutcomeFor(
      ReadArithmeticInputs(fields, static_cast<Operation>(operationChoice.ItemIndex()), decimalSeparator_));
  // Until its outcome arrives the row shows nothing new and keeps its flag
  // set, so that every tick asks again.
  arithmeticBusy.SetActive(!outcome);
  if (!outcome) return;
  ApplyArithmeticOutcome(fields, *outcome, *this);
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
    (this->*calculation.step)();
  } catch (const CalculationError& error) {
    return error.Message();
  } catch (const std::exception& error) {
    // Anything else (memory running out, a thread that cannot start) ends
    // this calculation as a failure too, and the window goes on.
    return UnexpectedFailure::Saying(error.what());
  }
  return std::nullopt;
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
  struct Said {
    std::optional<Failure> failure;
    std::optional<Reason> reason;
  };
  std::map<MessageLineControl*, Said> lines;
  for (const Calculation& calculation : calculations_) {
    Said& said = lines[calculation.messageLine];
    if (!Applies(calculation)) continue;
    if (calculation.failure && !said.failure) said.failure = calculation.failure;
    for (const Control* answer : calculation.answers)
      if (answer->OutOfDate() && !said.reason) said.reason = answer->OutOfDateReason();
  }
  for (auto& [line, said] : lines) {
    if (said.failure)
      line->Say(*said.failure);
    else if (said.reason)
      line->Say(*said.reason);
    else
      line->Say(std::nullopt);
  }
}

std::optional<Reason> CalculatorForm::WhyOutOfDate(const Calculation& calculation, const Control& answer) {
  for (const Control* input : calculation.watches)
    if (input->OutOfDate()) return input->OutOfDateReason();
  const std::uint64_t written = answer.writeTimes.written;
  if (std::none_of(calculation.watches.begin(), calculation.watches.end(), [&](const Control* input) { return input->writeTimes.changed > written; }))
    return std::nullopt;
  if (calculation.failure) return Reason{ReasonId::CalculationFailed, calculation.failure};
  if (calculation.waitingBecause)
    if (const std::optional<ReasonId> reason = (this->*calculation.waitingBecause)()) return Reason{*reason};
  return Reason{calculation.waitingFor};
}

std::optional<ReasonId> CalculatorForm::ArithmeticWaitingBecause() const {
  if (arithmeticBusy.Active()) return ReasonId::StillBeingWorkedOut;
  return std::nullopt;
}

void CalculatorForm::SetDecimalSeparator(std::string separator) {
  if (separator == decimalSeparator_) return;
  decimalSeparator_ = std::move(separator);
  // The same texts may now read otherwise: a failure is news again.
  for (Calculation& calculation : calculations_) calculation.failure.reset();
}


}  // namespace numlark
