#include "form/form.h"

#include <array>

#include "sections/arithmetic.h"
#include "sections/decimal_row.h"
#include "arithmetic/errors.h"
#include "sections/factors.h"
#include "sections/mixed_number.h"
#include "sections/multiple_divisor.h"
#include "sections/simplified_fraction.h"

namespace numlark {

CalculatorForm::CalculatorForm(ErrorReporter& reporter) : reporter_(reporter) { BindChangeHandlers(); }

void CalculatorForm::BindChangeHandlers() {
  // Bound after the controls hold their initial texts, so no change event
  // fires while the form is built.
  const auto bind = [this](EditControl& edit, void (CalculatorForm::*handler)()) { edit.OnChange = [this, handler] { (this->*handler)(); }; };
  bind(mixedWhole, &CalculatorForm::Edit1Change);
  bind(mixedNumerator, &CalculatorForm::Edit2Change);
  bind(mixedDenominator, &CalculatorForm::Edit3Change);
  bind(improperNumerator, &CalculatorForm::Edit4Change);
  bind(improperDenominator, &CalculatorForm::Edit5Change);
  bind(simplifiedNumerator, &CalculatorForm::Edit6Change);
  bind(simplifiedDenominator, &CalculatorForm::Edit7Change);
  bind(decimalValue, &CalculatorForm::Edit8Change);
  bind(decimalNumber, &CalculatorForm::Edit9Change);
  bind(decimalFractionNumerator, &CalculatorForm::Edit10Change);
  bind(decimalFractionDenominator, &CalculatorForm::Edit11Change);
  bind(factorsNumber, &CalculatorForm::Edit15Change);
  bind(primeFactorsNumber, &CalculatorForm::Edit16Change);
  bind(multipleFirst, &CalculatorForm::Edit17Change);
  bind(multipleSecond, &CalculatorForm::Edit18Change);
  bind(divisorFirst, &CalculatorForm::Edit19Change);
  bind(divisorSecond, &CalculatorForm::Edit20Change);
  bind(firstWhole, &CalculatorForm::Edit21Change);
  bind(firstNumerator, &CalculatorForm::Edit22Change);
  bind(firstDenominator, &CalculatorForm::Edit23Change);
  bind(secondWhole, &CalculatorForm::Edit24Change);
  bind(secondNumerator, &CalculatorForm::Edit25Change);
  bind(secondDenominator, &CalculatorForm::Edit26Change);
  operationChoice.OnClick = [this] { RadioGroup1Click(); };
}

void CalculatorForm::SetStartFlags() {
  mixedChanged = true;
  improperChanged = false;
  simplifiedChanged = true;
  decimalChanged = true;
  arithmeticChanged = true;
}

void CalculatorForm::Edit1Change() { mixedChanged = true, improperChanged = false; }
void CalculatorForm::Edit2Change() { mixedChanged = true, improperChanged = false; }
void CalculatorForm::Edit3Change() { mixedChanged = true, improperChanged = false; }
void CalculatorForm::Edit4Change() { mixedChanged = false, improperChanged = true; }
void CalculatorForm::Edit5Change() { mixedChanged = false, improperChanged = true; }
void CalculatorForm::Edit6Change() { simplifiedChanged = true; }
void CalculatorForm::Edit7Change() { simplifiedChanged = true; }
void CalculatorForm::Edit8Change() {}
void CalculatorForm::Edit9Change() { decimalChanged = true; }
void CalculatorForm::Edit10Change() { decimalFractionChanged = true; }
void CalculatorForm::Edit11Change() { decimalFractionChanged = true; }
void CalculatorForm::Edit15Change() { factorsChanged = true; }
void CalculatorForm::Edit16Change() { primeFactorsChanged = true; }
void CalculatorForm::Edit17Change() { multipleChanged = true; }
void CalculatorForm::Edit18Change() { multipleChanged = true; }
void CalculatorForm::Edit19Change() { divisorChanged = true; }
void CalculatorForm::Edit20Change() { divisorChanged = true; }
void CalculatorForm::Edit21Change() { arithmeticChanged = true; }
void CalculatorForm::Edit22Change() { arithmeticChanged = true; }
void CalculatorForm::Edit23Change() { arithmeticChanged = true; }
void CalculatorForm::Edit24Change() { arithmeticChanged = true; }
void CalculatorForm::Edit25Change() { arithmeticChanged = true; }
void CalculatorForm::Edit26Change() { arithmeticChanged = true; }
void CalculatorForm::RadioGroup1Click() { arithmeticChanged = true; }

void CalculatorForm::MixedNumberStep() {
  ConvertMixedNumber({mixedWhole, mixedNumerator, mixedDenominator, improperNumerator, improperDenominator}, *this, decimalSeparator_);
}

void CalculatorForm::SimplifiedFractionStep() {
  ReduceFraction({improperNumerator, improperDenominator, simplifiedNumerator, simplifiedDenominator, decimalValue}, *this, decimalSeparator_);
}

void CalculatorForm::DecimalValueStep() {
  WriteDecimalValue({improperNumerator, improperDenominator, simplifiedNumerator, simplifiedDenominator, decimalValue}, *this, decimalSeparator_);
}

void CalculatorForm::DecimalFractionStep() {
  DecimalToFraction({decimalNumber, decimalFractionNumerator, decimalFractionDenominator, decimalMixedWhole, decimalMixedNumerator, decimalMixedDenominator}, *this, decimalSeparator_);
}

void CalculatorForm::DecimalMixedNumberStep() {
  FractionToMixedNumber({decimalNumber, decimalFractionNumerator, decimalFractionDenominator, decimalMixedWhole, decimalMixedNumerator, decimalMixedDenominator}, *this, decimalSeparator_);
}

void CalculatorForm::FactorsStep() { ListFactors(factorsNumber, factorsAnswer, *this, decimalSeparator_); }

void CalculatorForm::PrimeFactorsStep() { ListPrimeFactors(primeFactorsNumber, primeFactorsAnswer, *this, decimalSeparator_); }

void CalculatorForm::CommonMultipleStep() { SmallestCommonMultiple(multipleFirst, multipleSecond, multipleAnswer, *this, decimalSeparator_); }

void CalculatorForm::CommonDivisorStep() { GreatestCommonDivisor(divisorFirst, divisorSecond, divisorAnswer, *this, decimalSeparator_); }

void CalculatorForm::ArithmeticStep() {
  if (!arithmeticChanged) return;
  const ArithmeticRowFields fields{firstWhole, firstNumerator, firstDenominator, secondWhole, secondNumerator, secondDenominator, operatorSign, firstConvertedNumerator,
                                   firstConvertedDenominator, secondConvertedNumerator, secondConvertedDenominator, unreducedNumerator, unreducedDenominator, reducedNumerator, reducedDenominator, reducedDecimal};
  const auto outcome = arithmeticWorker_.OutcomeFor(
      ReadArithmeticInputs(fields, static_cast<Operation>(operationChoice.ItemIndex()), decimalSeparator_));
  // Until its outcome arrives the row shows nothing new and keeps its flag
  // set, so that every tick asks again.
  arithmeticBusy.SetActive(!outcome);
  if (outcome) ApplyArithmeticOutcome(fields, *outcome, *this);
}

void CalculatorForm::WaitForArithmeticSearch() { arithmeticWorker_.Wait(); }

namespace {
constexpr std::array<CalculatorForm::Calculation, 10> kTickOrder = {
    &CalculatorForm::MixedNumberStep, &CalculatorForm::SimplifiedFractionStep, &CalculatorForm::DecimalValueStep, &CalculatorForm::DecimalFractionStep,
    &CalculatorForm::DecimalMixedNumberStep, &CalculatorForm::FactorsStep, &CalculatorForm::PrimeFactorsStep, &CalculatorForm::CommonMultipleStep,
    &CalculatorForm::CommonDivisorStep, &CalculatorForm::ArithmeticStep};
}  // namespace

void CalculatorForm::Tick() {
  // The error box runs an event loop of its own; its timer messages must not
  // start a tick inside the one that is reporting.
  if (reporting_) return;
  for (const Calculation calculation : kTickOrder) {
    try {
      (this->*calculation)();
    } catch (const CalculationError& error) {
      // A failure that persists on unchanged inputs fails again at every
      // tick; it is shown once, not five times a second.
      Failure failure{calculation, error.what(), InputsOf(calculation)};
      if (failure != lastReported_) {
        lastReported_ = failure;
        Report(failure.message);
      }
      return;
    }
  }
  lastReported_.reset();
}

void CalculatorForm::Click(Calculation calculation) {
  if (reporting_) return;
  try {
    (this->*calculation)();
  } catch (const CalculationError& error) {
    Report(error.what());
  }
}

void CalculatorForm::Report(const std::string& message) {
  reporting_ = true;
  reporter_.ShowError(ErrorBoxText(message));
  reporting_ = false;
}

std::string CalculatorForm::InputsOf(Calculation calculation) const {
  // The separator decides how the texts read, so it belongs to the inputs.
  std::string inputs = decimalSeparator_ + '\0';
  const auto add = [&inputs](const Field& field) {
    inputs += field.Text();
    inputs += '\0';
  };
  if (calculation == &CalculatorForm::MixedNumberStep) {
    for (const Field* field : {&mixedWhole, &mixedNumerator, &mixedDenominator, &improperNumerator, &improperDenominator}) add(*field);
  } else if (calculation == &CalculatorForm::SimplifiedFractionStep || calculation == &CalculatorForm::DecimalValueStep) {
    add(improperNumerator), add(improperDenominator);
  } else if (calculation == &CalculatorForm::DecimalFractionStep) {
    add(decimalNumber);
  } else if (calculation == &CalculatorForm::DecimalMixedNumberStep) {
    add(decimalFractionNumerator), add(decimalFractionDenominator);
  } else if (calculation == &CalculatorForm::FactorsStep) {
    add(factorsNumber);
  } else if (calculation == &CalculatorForm::PrimeFactorsStep) {
    add(primeFactorsNumber);
  } else if (calculation == &CalculatorForm::CommonMultipleStep) {
    add(multipleFirst), add(multipleSecond);
  } else if (calculation == &CalculatorForm::CommonDivisorStep) {
    add(divisorFirst), add(divisorSecond);
  } else {
    for (const Field* field : {&firstWhole, &firstNumerator, &firstDenominator, &secondWhole, &secondNumerator, &secondDenominator}) add(*field);
    inputs += std::to_string(operationChoice.ItemIndex());
  }
  return inputs;
}

}  // namespace numlark
