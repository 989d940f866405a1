#include "form1.h"

#include <algorithm>
#include <array>

#include "arithmetic.h"
#include "decimal_row.h"
#include "errors.h"
#include "factors.h"
#include "mixed_number.h"
#include "multiple_divisor.h"
#include "simplified_fraction.h"

namespace numlark {

TForm1::TForm1(ErrorReporter& reporter, std::string decimalSeparator)
    : reporter_(reporter), decimalSeparator_(std::move(decimalSeparator)), calculations_(DescribeCalculations()) {
  std::string start = Edit9.Text();
  start.replace(start.find('.'), 1, decimalSeparator_);
  Edit9.SetText(start);
  BindChangeHandlers();
}

std::vector<TForm1::Calculation> TForm1::DescribeCalculations() {
  constexpr std::string_view kWholeNumbers = "waiting for whole numbers";
  const std::vector<Control*> mixed{&Edit1, &Edit2, &Edit3};
  const std::vector<Control*> improper{&Edit4, &Edit5};
  const std::vector<Control*> operands{&Edit21, &Edit22, &Edit23, &Edit24, &Edit25, &Edit26, &RadioGroup1};
  return {
      {.step = &TForm1::Button1Click, .reads = mixed, .watches = mixed, .answers = {&Edit4, &Edit5},
       .sets = &ChangedFlags::MixedChanged, .clears = &ChangedFlags::ImproperChanged, .waitingFor = kWholeNumbers,
       .applies = &TForm1::MixedToImproperApplies},
      {.step = &TForm1::Button1Click, .reads = improper, .watches = improper, .answers = {&Edit1, &Edit2, &Edit3},
       .sets = &ChangedFlags::ImproperChanged, .clears = &ChangedFlags::MixedChanged, .waitingFor = kWholeNumbers,
       .applies = &TForm1::ImproperToMixedApplies},
      {.step = &TForm1::Button2Click, .reads = improper, .watches = improper, .answers = {&Edit6, &Edit7},
       .waitingFor = kWholeNumbers},
      // The decimal value is that of the fraction in lowest terms: it runs
      // again when those change, though it reads the improper fraction.
      {.step = &TForm1::Button4Click, .reads = improper, .watches = {&Edit6, &Edit7}, .answers = {&Edit8},
       .sets = &ChangedFlags::SimplifiedChanged, .waitingFor = kWholeNumbers},
      {.step = &TForm1::Button5Click, .reads = {&Edit9}, .watches = {&Edit9}, .answers = {&Edit10, &Edit11},
       .sets = &ChangedFlags::DecimalChanged, .waitingFor = "waiting for a number"},
      {.step = &TForm1::Button6Click, .reads = {&Edit10, &Edit11}, .watches = {&Edit10, &Edit11},
       .answers = {&Edit12, &Edit13, &Edit14}, .sets = &ChangedFlags::DecimalFractionChanged,
       .waitingFor = "a mixed number is written only for a fraction of plain whole numbers"},
      {.step = &TForm1::Button7Click, .reads = {&Edit15}, .watches = {&Edit15}, .answers = {&Label4},
       .sets = &ChangedFlags::FactorsChanged, .waitingFor = "waiting for a whole number"},
      {.step = &TForm1::Button8Click, .reads = {&Edit16}, .watches = {&Edit16}, .answers = {&Label6},
       .sets = &ChangedFlags::PrimeFactorsChanged, .waitingFor = "waiting for a whole number"},
      {.step = &TForm1::Button9Click, .reads = {&Edit17, &Edit18}, .watches = {&Edit17, &Edit18},
       .answers = {&Label9}, .sets = &ChangedFlags::MultipleChanged, .waitingFor = kWholeNumbers},
      {.step = &TForm1::Button10Click, .reads = {&Edit19, &Edit20}, .watches = {&Edit19, &Edit20},
       .answers = {&Label12}, .sets = &ChangedFlags::DivisorChanged, .waitingFor = kWholeNumbers},
      {.step = &TForm1::Button11Click, .reads = operands, .watches = operands,
       .answers = {&Label13, &Edit27, &Edit28, &Edit29, &Edit30, &Edit31, &Edit32, &Edit33, &Edit34, &Edit35},
       .sets = &ChangedFlags::ArithmeticChanged,
       .waitingFor = "waiting for two mixed numbers whose denominators are not 0"},
  };
}

void TForm1::BindChangeHandlers() {
  // Bound after the controls hold their initial texts, so no change event
  // fires while the form is built.
  std::vector<Control*> controls{&RadioGroup1};
  for (Calculation& calculation : calculations_) {
    controls.insert(controls.end(), calculation.reads.begin(), calculation.reads.end());
    controls.insert(controls.end(), calculation.answers.begin(), calculation.answers.end());
  }
  for (Control* control : controls) {
    control->OnWrite = [this, control](bool changed) {
      ++clock_;
      Stamps& stamps = stamps_[control];
      if (changed) stamps.changed = clock_;
      if (running_ && std::ranges::count(running_->answers, control)) stamps.written = clock_;
    };
  }
  for (auto* edit : {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7, &Edit9, &Edit10, &Edit11, &Edit15,
                     &Edit16, &Edit17, &Edit18, &Edit19, &Edit20, &Edit21, &Edit22, &Edit23, &Edit24, &Edit25, &Edit26})
    edit->OnChange = [this, edit] { Changed(*edit); };
  RadioGroup1.OnClick = [this] { Changed(RadioGroup1); };
}

// The change handler of every input field: the flags of the calculations
// that follow it, and a fresh chance for their failures to be reported.
void TForm1::Changed(const Control& control) {
  ChangedFlags& flags = *this;
  for (Calculation& calculation : calculations_) {
    if (std::ranges::count(calculation.reads, &control)) calculation.failure.reset();
    if (!std::ranges::count(calculation.watches, &control)) continue;
    if (calculation.sets) flags.*calculation.sets = true;
    if (calculation.clears) flags.*calculation.clears = false;
    // The user's typing decides which way the mixed-number row converts.
    if (!running_ && calculation.applies) improperTypedLast_ = calculation.applies == &TForm1::ImproperToMixedApplies;
  }
}

void TForm1::FormCreate() {
  MixedChanged = true;
  ImproperChanged = false;
  SimplifiedChanged = true;
  DecimalChanged = true;
  ArithmeticChanged = true;
}


void TForm1::Button1Click() {
  ConvertMixedNumber({Edit1, Edit2, Edit3, Edit4, Edit5}, *this, decimalSeparator_);
}

void TForm1::Button2Click() {
  ReduceFraction({Edit4, Edit5, Edit6, Edit7, Edit8}, *this, decimalSeparator_);
}

void TForm1::Button4Click() {
  WriteDecimalValue({Edit4, Edit5, Edit6, Edit7, Edit8}, *this, decimalSeparator_);
}

void TForm1::Button5Click() {
  DecimalToFraction({Edit9, Edit10, Edit11, Edit12, Edit13, Edit14}, *this, decimalSeparator_);
}

void TForm1::Button6Click() {
  FractionToMixedNumber({Edit9, Edit10, Edit11, Edit12, Edit13, Edit14}, *this, decimalSeparator_);
}

void TForm1::Button7Click() { ListFactors(Edit15, Label4, *this, decimalSeparator_); }

void TForm1::Button8Click() { ListPrimeFactors(Edit16, Label6, *this, decimalSeparator_); }

void TForm1::Button9Click() { SmallestCommonMultiple(Edit17, Edit18, Label9, *this, decimalSeparator_); }

void TForm1::Button10Click() { GreatestCommonDivisor(Edit19, Edit20, Label12, *this, decimalSeparator_); }

void TForm1::Button11Click() {
  if (!ArithmeticChanged) return;
  const ArithmeticRowFields fields{Edit21, Edit22, Edit23, Edit24, Edit25, Edit26, Label13, Edit27,
                                   Edit28, Edit29, Edit30, Edit31, Edit32, Edit33, Edit34, Edit35};
  const auto outcome = arithmeticWorker_.OutcomeFor(
      ReadArithmeticInputs(fields, static_cast<Operation>(RadioGroup1.ItemIndex()), decimalSeparator_));
  // Until its outcome arrives the row shows nothing new and keeps its flag
  // set, so that every tick asks again.
  ArithmeticActivity.SetActive(!outcome);
  if (!outcome) return;
  arithmeticLeftOut_ = outcome->leftOut;
  ApplyArithmeticOutcome(fields, *outcome, *this);
}

void TForm1::WaitForArithmeticSearch() { arithmeticWorker_.Wait(); }

namespace {
constexpr std::array<TForm1::Step, 10> kTickOrder = {
    &TForm1::Button1Click, &TForm1::Button2Click, &TForm1::Button4Click, &TForm1::Button5Click,
    &TForm1::Button6Click, &TForm1::Button7Click, &TForm1::Button8Click, &TForm1::Button9Click,
    &TForm1::Button10Click, &TForm1::Button11Click};

// Clears a flag on every way out of a scope, also an exception.
class Raised {
 public:
  explicit Raised(bool& flag) : flag_(flag) { flag_ = true; }
  Raised(const Raised&) = delete;
  Raised& operator=(const Raised&) = delete;
  ~Raised() { flag_ = false; }

 private:
  bool& flag_;
};
}  // namespace

void TForm1::Timer1Timer() {
  // The error box runs an event loop of its own; its timer messages must not
  // start a tick inside the one that is reporting.
  if (reporting_) return;
  // A failure ends its own calculation only: the later ones still bring
  // their sections up to date.
  std::vector<std::string> newFailures;
  for (const Step step : kTickOrder) {
    Calculation& calculation = ApplyingTo(step);
    const std::optional<std::string> failure = Run(calculation);
    if (!failure) continue;
    // A failure that persists on unchanged inputs fails again at every
    // tick; it is shown once, not five times a second, and a message that
    // two calculations raise in one tick is shown once.
    if (calculation.failure != failure && !std::ranges::count(newFailures, *failure))
      newFailures.push_back(*failure);
    calculation.failure = failure;
  }
  UpdateOutOfDateMarks();
  Report(newFailures);
}

void TForm1::Click(Step step) {
  if (reporting_) return;
  Calculation& calculation = ApplyingTo(step);
  // A click reports its failure even when the ticks have shown it before.
  const std::optional<std::string> failure = Run(calculation);
  if (failure) calculation.failure = failure;
  UpdateOutOfDateMarks();
  Report(failure ? std::vector{*failure} : std::vector<std::string>{});
}

TForm1::Calculation& TForm1::ApplyingTo(Step step) {
  const auto applying = std::ranges::find_if(calculations_, [this, step](const Calculation& calculation) {
    return calculation.step == step && (!calculation.applies || (this->*calculation.applies)());
  });
  return *applying;
}

std::optional<std::string> TForm1::Run(const Calculation& calculation) {
  running_ = &calculation;
  try {
    (this->*calculation.step)();
  } catch (const CalcError& error) {
    running_ = nullptr;
    return error.what();
  }
  running_ = nullptr;
  return std::nullopt;
}

void TForm1::UpdateOutOfDateMarks() {
  // Upstream first, so that an answer whose inputs are themselves out of date
  // is marked with the reason at the root.
  for (Calculation& calculation : calculations_)
    if (calculation.applies && !(this->*calculation.applies)())
      for (Control* answer : calculation.answers) answer->MarkCurrent();  // the user's own input now
  for (Calculation& calculation : calculations_) {
    if (calculation.applies && !(this->*calculation.applies)()) continue;
    for (Control* answer : calculation.answers) {
      const std::optional<std::string> reason = WhyOutOfDate(calculation, *answer);
      reason ? answer->MarkOutOfDate(*reason) : answer->MarkCurrent();
    }
  }
}

std::optional<std::string> TForm1::WhyOutOfDate(const Calculation& calculation, const Control& answer) {
  for (const Control* input : calculation.watches)
    if (input->OutOfDate()) return input->OutOfDateReason();
  const std::uint64_t written = stamps_[&answer].written;
  if (std::ranges::none_of(calculation.watches, [&](const Control* input) { return stamps_[input].changed > written; }))
    return std::nullopt;
  if (calculation.failure) return "the calculation failed: " + ErrorBoxText(*calculation.failure);
  if (calculation.step == &TForm1::Button11Click) {
    if (ArithmeticActivity.Active()) return "still being worked out";
    if (arithmeticLeftOut_) return *arithmeticLeftOut_;
  }
  return std::string(calculation.waitingFor);
}

void TForm1::SetDecimalSeparator(std::string separator) {
  if (separator == decimalSeparator_) return;
  decimalSeparator_ = std::move(separator);
  // The same texts may now read otherwise: a failure is news again.
  for (Calculation& calculation : calculations_) calculation.failure.reset();
}

void TForm1::Report(const std::vector<std::string>& messages) {
  if (messages.empty()) return;
  Raised guard(reporting_);
  // One box after another, in the order of the tick.
  for (const std::string& message : messages) reporter_.ShowError(ErrorBoxText(message));
}

}  // namespace numlark
