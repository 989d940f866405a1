#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "form/arithmetic_worker.h"
#include "form/controls.h"
#include "form/error_reporter.h"
#include "sections/changed_flags.h"
#include "sections/outcome.h"
#include "sections/working.h"

namespace numlark {

// The main window without any toolkit: its controls, the changed flags, the
// change handlers, the recalculation tick and the calculations behind the
// "=" buttons. A view mirrors the controls on the screen and calls
// Tick every 200 ms.
class CalculatorForm : private ChangedFlags {
 public:
  // The decimal number's start text is written with the separator the form
  // starts with, so the first tick reads it in every locale.
  // The arithmetic row's searches can be replaced in tests.
  explicit CalculatorForm(ErrorReporter& reporter, std::string decimalSeparator = ".",
                          ArithmeticSearches searches = ArithmeticSearches::Program());
  CalculatorForm(const CalculatorForm&) = delete;
  CalculatorForm& operator=(const CalculatorForm&) = delete;

  void SetStartFlags();
  void Tick();

  // The calculations, each guarded by its flag, in the order of the tick;
  // each hands back its failure, if it failed. Each runs the rules of the
  // calculation that the window's description gives it.
  std::optional<Failure> MixedNumberStep() { return Perform(ApplyingTo(&CalculatorForm::MixedNumberStep)); }
  std::optional<Failure> SimplifiedFractionStep() { return Perform(ApplyingTo(&CalculatorForm::SimplifiedFractionStep)); }
  std::optional<Failure> DecimalValueStep() { return Perform(ApplyingTo(&CalculatorForm::DecimalValueStep)); }
  std::optional<Failure> DecimalFractionStep() { return Perform(ApplyingTo(&CalculatorForm::DecimalFractionStep)); }
  std::optional<Failure> DecimalMixedNumberStep() { return Perform(ApplyingTo(&CalculatorForm::DecimalMixedNumberStep)); }
  std::optional<Failure> FactorsStep() { return Perform(ApplyingTo(&CalculatorForm::FactorsStep)); }
  std::optional<Failure> PrimeFactorsStep() { return Perform(ApplyingTo(&CalculatorForm::PrimeFactorsStep)); }
  std::optional<Failure> CommonMultipleStep() { return Perform(ApplyingTo(&CalculatorForm::CommonMultipleStep)); }
  std::optional<Failure> CommonDivisorStep() { return Perform(ApplyingTo(&CalculatorForm::CommonDivisorStep)); }
  std::optional<Failure> ArithmeticStep() { return Perform(ApplyingTo(&CalculatorForm::ArithmeticStep)); }

  // One step of the tick, and what an "=" button runs.
  using Step = std::optional<Failure> (CalculatorForm::*)();
  // A click on an "=" button: its one calculation, each failure reported.
  void Click(Step step);

  // Blocks until the arithmetic row's background search, if one runs, has
  // its outcome; the next ArithmeticStep shows it.
  void WaitForArithmeticSearch();

  const ChangedFlags& Flags() const { return *this; }
  const std::string& DecimalSeparator() const { return decimalSeparator_; }
  // From the next tick on numbers are read and written with this separator;
  // no text is rewritten.
  void SetDecimalSeparator(std::string separator);

  // The failures the message lines say now, in the order of the tick.
  std::vector<Failure> CurrentFailures() const;

  // The working pane follows the control the pupil last typed into, or that
  // the view says took the focus: the working of the calculations that read
  // it or answer into it, and of those that follow from their answers. It is
  // built when asked, and again only once a text, a failure or a faded
  // answer changed, so it never shows more than the answers do.
  void FollowWorkingOf(const Control& control);
  const Working& ShownWorking();

  // The control the window's table names so; nullptr for an unknown name.
  Control* FindControl(std::string_view objectName);

  // The controls, by section. Their start texts, limits, places and object
  // names are declared in the one table of the window's controls
  // (form/control_table.h).

  // Mixed-number row
  EditControl mixedWhole;
  EditControl mixedNumerator;
  EditControl mixedDenominator;
  EditControl improperNumerator;
  EditControl improperDenominator;
  EditControl simplifiedNumerator;
  EditControl simplifiedDenominator;
  EditControl decimalValue;
  LabelControl mixedRowHeader;
  MessageLineControl mixedRowMessage;

  // Factors and prime factors
  LabelControl factorsCaption;
  EditControl factorsNumber;
  LabelControl factorsAnswer;
  LabelControl primeFactorsCaption;
  EditControl primeFactorsNumber;
  LabelControl primeFactorsAnswer;
  MessageLineControl factorsMessage;

  // Decimal row
  LabelControl decimalRowHeader;
  EditControl decimalNumber;
  EditControl decimalFractionNumerator;
  EditControl decimalFractionDenominator;
  EditControl decimalMixedWhole;
  EditControl decimalMixedNumerator;
  EditControl decimalMixedDenominator;
  MessageLineControl decimalRowMessage;

  // Smallest common denominator and greatest common divisor
  LabelControl multipleCaption;
  EditControl multipleFirst;
  LabelControl multipleAnd;
  EditControl multipleSecond;
  LabelControl multipleAnswer;
  LabelControl divisorCaption;
  EditControl divisorFirst;
  LabelControl divisorAnd;
  EditControl divisorSecond;
  LabelControl divisorAnswer;
  MessageLineControl multipleDivisorMessage;

  // Arithmetic row
  EditControl firstWhole;
  EditControl firstNumerator;
  EditControl firstDenominator;
  RadioGroupControl operationChoice;
  EditControl secondWhole;
  EditControl secondNumerator;
  EditControl secondDenominator;
  EditControl firstConvertedNumerator;
  EditControl firstConvertedDenominator;
  LabelControl operatorSign;
  EditControl secondConvertedNumerator;
  EditControl secondConvertedDenominator;
  EditControl unreducedNumerator;
  EditControl unreducedDenominator;
  EditControl reducedNumerator;
  EditControl reducedDenominator;
  EditControl reducedDecimal;
  // Active while the arithmetic row's search runs in the background.
  ActivityControl arithmeticBusy;
  MessageLineControl arithmeticMessage;

 private:
  // One calculation of the window, described once: its rules, the fields of
  // its section, the fields it reads, the fields whose change makes it run
  // again (and whose answers its own answers follow), the answers it
  // writes, its flag, and why its answers wait when it stops at its
  // screening. The tick (in their order), the "=" buttons, the change
  // handlers, the once-only reporting, the out-of-date marking, the message
  // lines and the working pane all read this one description.
  struct Calculation {
    Step step;
    // The outcome for the section's inputs (its working too when asked);
    // none while it is still being worked out.
    std::function<std::optional<Outcome<std::size_t>>(const SectionInputs&)> rules;
    // The section's fields, in the order of its roles. Calculations on the
    // same fields are one section, and the working pane shows their
    // workings together.
    std::vector<Field*> fields;
    std::vector<Control*> reads;
    std::vector<Control*> watches;
    std::vector<Control*> answers;
    // Both are down once its rules say its flag is cleared.
    bool ChangedFlags::*sets = nullptr;    // set by a change of a watched field
    bool ChangedFlags::*clears = nullptr;  // cleared by the same change
    ReasonId waitingFor{};
    // Shows that its outcome is being worked out in the background; its
    // answers meanwhile wait for that, not for other inputs.
    ActivityControl* busy = nullptr;
    // The mixed-number row is one step with two directions; the one the user
    // typed into last is the one that applies.
    bool (CalculatorForm::*applies)() const = nullptr;
    // The failure of its last run, while its inputs stay the same.
    std::optional<Failure> failure{};
    // Where its section says why it failed or why its answers wait.
    MessageLineControl* messageLine = nullptr;
    // What its working says while its answers wait.
    NoWorkingReason waitingReason = NoWorkingReason::WaitingForWholeNumber;
  };
  // A section's rules, for the description.
  template <class Role>
  static auto Rules(Outcome<Role> (*rules)(const SectionInputs&)) {
    return [rules](const SectionInputs& inputs) { return std::optional(ByPlace(rules(inputs))); };
  }
  std::vector<Calculation> DescribeCalculations();
  void StartControls();
  void BindChangeHandlers();
  void Changed(const Control& control);
  // What a calculation's rules read: its section's texts and the flags.
  const SectionInputs& InputsOf(const Calculation& calculation);
  // Runs a calculation's rules and shows their outcome; its failure, if it
  // fails.
  std::optional<Failure> Perform(const Calculation& calculation);
  // Runs one calculation; its failure, if it fails.
  std::optional<Failure> Run(const Calculation& calculation);
  Calculation& ApplyingTo(Step step);
  bool Applies(const Calculation& calculation) const;
  bool MixedToImproperApplies() const { return !improperTypedLast_; }
  bool ImproperToMixedApplies() const { return improperTypedLast_; }
  void UpdateOutOfDateMarks();
  void UpdateMessageLines();
  std::optional<Reason> WhyOutOfDate(const Calculation& calculation, const Control& answer);
  // The working pane (form/shown_working.cpp).
  std::vector<const Calculation*> FollowedCalculations() const;
  bool Stands(const Calculation& calculation) const;
  std::optional<Outcome<std::size_t>> Worked(const Calculation& calculation, const std::vector<std::string>& texts) const;

  ErrorReporter& reporter_;
  std::string decimalSeparator_;
  bool reporting_ = false;
  std::vector<Calculation> calculations_;
  SectionInputs reading_;
  std::uint64_t clock_ = 0;
  const Calculation* running_ = nullptr;
  // The side of the mixed-number row the user typed into last.
  bool improperTypedLast_ = false;
  ArithmeticWorker arithmeticWorker_;
  const Control* workingFollows_ = &mixedWhole;
  struct WorkingKey {
    const Control* follows = nullptr;
    std::uint64_t clock = 0;
    std::string separator;
    std::vector<bool> standing;
    bool operator==(const WorkingKey&) const = default;
  };
  WorkingKey shownWorkingKey_;
  std::optional<Working> shownWorking_;
};

}  // namespace numlark
