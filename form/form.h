#pragma once

#include <optional>
#include <string>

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
  explicit CalculatorForm(ErrorReporter& reporter);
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

  using Calculation = void (CalculatorForm::*)();
  // A click on an "=" button: its one calculation, each failure reported.
  void Click(Calculation calculation);

  // Blocks until the arithmetic row's background search, if one runs, has
  // its outcome; the next ArithmeticStep shows it.
  void WaitForArithmeticSearch();

  const ChangedFlags& Flags() const { return *this; }
  const std::string& DecimalSeparator() const { return decimalSeparator_; }
  void SetDecimalSeparator(std::string separator) { decimalSeparator_ = std::move(separator); }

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
  // Change handlers: each sets the flag of the calculation that reads it.
  void Edit1Change();
  void Edit2Change();
  void Edit3Change();
  void Edit4Change();
  void Edit5Change();
  void Edit6Change();
  void Edit7Change();
  void Edit8Change();
  void Edit9Change();
  void Edit10Change();
  void Edit11Change();
  void Edit15Change();
  void Edit16Change();
  void Edit17Change();
  void Edit18Change();
  void Edit19Change();
  void Edit20Change();
  void Edit21Change();
  void Edit22Change();
  void Edit23Change();
  void Edit24Change();
  void Edit25Change();
  void Edit26Change();
  void RadioGroup1Click();
  void BindChangeHandlers();

  // The input texts a calculation reads: the same failure on the same
  // inputs is reported only once.
  std::string InputsOf(Calculation calculation) const;
  void Report(const std::string& message);

  ErrorReporter& reporter_;
  std::string decimalSeparator_ = ".";
  bool reporting_ = false;
  struct Failure {
    Calculation calculation;
    std::string message;
    std::string inputs;
    bool operator==(const Failure&) const = default;
  };
  std::optional<Failure> lastReported_;
  ArithmeticWorker arithmeticWorker_;
};

}  // namespace numlark
