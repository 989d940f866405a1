#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "form/arithmetic_worker.h"
#include "sections/changed_flags.h"
#include "form/controls.h"
#include "form/error_reporter.h"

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

  // The calculations, each guarded by its flag, in the order of the tick.
  void MixedNumberStep();
  void SimplifiedFractionStep();
  void DecimalValueStep();
  void DecimalFractionStep();
  void DecimalMixedNumberStep();
  void FactorsStep();
  void PrimeFactorsStep();
  void CommonMultipleStep();
  void CommonDivisorStep();
  void ArithmeticStep();

  // One step of the tick, and what an "=" button runs.
  using Step = void (CalculatorForm::*)();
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

  // Mixed-number row
  EditControl mixedWhole{"2", {.maxLength = 4}};
  EditControl mixedNumerator{"3", {.maxLength = 4}};
  EditControl mixedDenominator{"9", {.maxLength = 4}};
  EditControl improperNumerator{"21"};
  EditControl improperDenominator{"9"};
  EditControl simplifiedNumerator{"7", {.readOnly = true}};
  EditControl simplifiedDenominator{"3", {.readOnly = true}};
  EditControl decimalValue{"", {.readOnly = true}};
  LabelControl mixedRowHeader{
      "This mixed number               =           this untrue fraction   =    this fraction simplified    =   "
      "           This decimal number "};

  // Factors and prime factors
  LabelControl factorsCaption{"Factors of "};
  EditControl factorsNumber{"10", {.maxLength = 8}};
  LabelControl factorsAnswer{"1 , 2 , 5 , 10"};
  LabelControl primeFactorsCaption{"Prime factors of "};
  EditControl primeFactorsNumber{"10"};
  LabelControl primeFactorsAnswer{"2 , 5"};

  // Decimal row
  LabelControl decimalRowHeader{
      "This decimal number                 =           this fraction              =              this mixed number"};
  EditControl decimalNumber{"9.876", {.maxLength = 8}};
  EditControl decimalFractionNumerator{"", {.readOnly = true}};
  EditControl decimalFractionDenominator{"", {.readOnly = true}};
  EditControl decimalMixedWhole{"", {.readOnly = true}};
  EditControl decimalMixedNumerator{"", {.readOnly = true}};
  EditControl decimalMixedDenominator{"", {.readOnly = true}};

  // Smallest common denominator and greatest common divisor
  LabelControl multipleCaption{"Smallest common denominator"};
  EditControl multipleFirst{"12"};
  LabelControl multipleAnd{"en"};
  EditControl multipleSecond{"15"};
  LabelControl multipleAnswer{"60"};
  LabelControl divisorCaption{"Greatest common divider"};
  EditControl divisorFirst{"12"};
  LabelControl divisorAnd{"en"};
  EditControl divisorSecond{"15"};
  LabelControl divisorAnswer{"3"};

  // Arithmetic row
  EditControl firstWhole{"3"};
  EditControl firstNumerator{"3"};
  EditControl firstDenominator{"9"};
  RadioGroupControl operationChoice{"action", {"plus", "minus", "multiply", "divide"}, 0};
  EditControl secondWhole{"2"};
  EditControl secondNumerator{"2"};
  EditControl secondDenominator{"3"};
  EditControl firstConvertedNumerator{"", {.readOnly = true}};
  EditControl firstConvertedDenominator{"", {.readOnly = true}};
  LabelControl operatorSign{"+"};
  EditControl secondConvertedNumerator{"", {.readOnly = true}};
  EditControl secondConvertedDenominator{"", {.readOnly = true}};
  EditControl unreducedNumerator{"", {.readOnly = true}};
  EditControl unreducedDenominator{"", {.readOnly = true}};
  EditControl reducedNumerator;
  EditControl reducedDenominator;
  EditControl reducedDecimal;
  // Active while the arithmetic row's search runs in the background.
  ActivityControl arithmeticBusy;

 private:
  // One calculation of the window: the texts it reads, the fields whose
  // change makes it run again (and whose answers its own answers follow),
  // the answers it writes, its flag, and why its answers wait when it stops
  // at its screening. The change handlers, the once-only reporting and the
  // out-of-date marking all read this one description.
  struct Calculation {
    Step step;
    std::vector<Control*> reads;
    std::vector<Control*> watches;
    std::vector<Control*> answers;
    bool ChangedFlags::*sets = nullptr;    // set by a change of a watched field
    bool ChangedFlags::*clears = nullptr;  // cleared by the same change
    std::string_view waitingFor{};
    // The mixed-number row is one step with two directions; the one the user
    // typed into last is the one that applies.
    bool (CalculatorForm::*applies)() const = nullptr;
    // The failure of its last run, while its inputs stay the same.
    std::optional<std::string> failure{};
  };
  // When a control's text last changed, and when its calculation last wrote
  // it (also without a change): an answer written after every change of the
  // fields it follows belongs to them.
  struct Stamps {
    std::uint64_t changed = 0;
    std::uint64_t written = 0;
  };

  std::vector<Calculation> DescribeCalculations();
  void BindChangeHandlers();
  void Changed(const Control& control);
  // Runs one calculation; the message of its failure, if it fails.
  std::optional<std::string> Run(const Calculation& calculation);
  Calculation& ApplyingTo(Step step);
  bool MixedToImproperApplies() const { return !improperTypedLast_; }
  bool ImproperToMixedApplies() const { return improperTypedLast_; }
  void UpdateOutOfDateMarks();
  std::optional<std::string> WhyOutOfDate(const Calculation& calculation, const Control& answer);
  void Report(const std::vector<std::string>& messages);

  ErrorReporter& reporter_;
  std::string decimalSeparator_;
  bool reporting_ = false;
  std::vector<Calculation> calculations_;
  std::unordered_map<const Control*, Stamps> stamps_;
  std::uint64_t clock_ = 0;
  const Calculation* running_ = nullptr;
  // The side of the mixed-number row the user typed into last.
  bool improperTypedLast_ = false;
  // Why the arithmetic row's last outcome left some of its answers.
  std::optional<std::string> arithmeticLeftOut_;
  ArithmeticWorker arithmeticWorker_;
};

}  // namespace numlark
