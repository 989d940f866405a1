#include "form1.h"

#include <array>

#include "arithmetic.h"
#include "decimal_row.h"
#include "errors.h"
#include "factors.h"
#include "mixed_number.h"
#include "multiple_divisor.h"
#include "simplified_fraction.h"

namespace numlark {

TForm1::TForm1(ErrorReporter& reporter) : reporter_(reporter) { BindChangeHandlers(); }

void TForm1::BindChangeHandlers() {
  // Bound after the controls hold their initial texts, so no change event
  // fires while the form is built.
  const auto bind = [this](TEdit& edit, void (TForm1::*handler)()) { edit.OnChange = [this, handler] { (this->*handler)(); }; };
  bind(Edit1, &TForm1::Edit1Change);
  bind(Edit2, &TForm1::Edit2Change);
  bind(Edit3, &TForm1::Edit3Change);
  bind(Edit4, &TForm1::Edit4Change);
  bind(Edit5, &TForm1::Edit5Change);
  bind(Edit6, &TForm1::Edit6Change);
  bind(Edit7, &TForm1::Edit7Change);
  bind(Edit8, &TForm1::Edit8Change);
  bind(Edit9, &TForm1::Edit9Change);
  bind(Edit10, &TForm1::Edit10Change);
  bind(Edit11, &TForm1::Edit11Change);
  bind(Edit15, &TForm1::Edit15Change);
  bind(Edit16, &TForm1::Edit16Change);
  bind(Edit17, &TForm1::Edit17Change);
  bind(Edit18, &TForm1::Edit18Change);
  bind(Edit19, &TForm1::Edit19Change);
  bind(Edit20, &TForm1::Edit20Change);
  bind(Edit21, &TForm1::Edit21Change);
  bind(Edit22, &TForm1::Edit22Change);
  bind(Edit23, &TForm1::Edit23Change);
  bind(Edit24, &TForm1::Edit24Change);
  bind(Edit25, &TForm1::Edit25Change);
  bind(Edit26, &TForm1::Edit26Change);
  RadioGroup1.OnClick = [this] { RadioGroup1Click(); };
}

void TForm1::FormCreate() {
  MixedChanged = true;
  ImproperChanged = false;
  SimplifiedChanged = true;
  DecimalChanged = true;
  ArithmeticChanged = true;
}

void TForm1::Edit1Change() { MixedChanged = true, ImproperChanged = false; }
void TForm1::Edit2Change() { MixedChanged = true, ImproperChanged = false; }
void TForm1::Edit3Change() { MixedChanged = true, ImproperChanged = false; }
void TForm1::Edit4Change() { MixedChanged = false, ImproperChanged = true; }
void TForm1::Edit5Change() { MixedChanged = false, ImproperChanged = true; }
void TForm1::Edit6Change() { SimplifiedChanged = true; }
void TForm1::Edit7Change() { SimplifiedChanged = true; }
void TForm1::Edit8Change() {}
void TForm1::Edit9Change() { DecimalChanged = true; }
void TForm1::Edit10Change() { DecimalFractionChanged = true; }
void TForm1::Edit11Change() { DecimalFractionChanged = true; }
void TForm1::Edit15Change() { FactorsChanged = true; }
void TForm1::Edit16Change() { PrimeFactorsChanged = true; }
void TForm1::Edit17Change() { MultipleChanged = true; }
void TForm1::Edit18Change() { MultipleChanged = true; }
void TForm1::Edit19Change() { DivisorChanged = true; }
void TForm1::Edit20Change() { DivisorChanged = true; }
void TForm1::Edit21Change() { ArithmeticChanged = true; }
void TForm1::Edit22Change() { ArithmeticChanged = true; }
void TForm1::Edit23Change() { ArithmeticChanged = true; }
void TForm1::Edit24Change() { ArithmeticChanged = true; }
void TForm1::Edit25Change() { ArithmeticChanged = true; }
void TForm1::Edit26Change() { ArithmeticChanged = true; }
void TForm1::RadioGroup1Click() { ArithmeticChanged = true; }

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
  if (outcome) ApplyArithmeticOutcome(fields, *outcome, *this);
}

void TForm1::WaitForArithmeticSearch() { arithmeticWorker_.Wait(); }

namespace {
constexpr std::array<TForm1::Calculation, 10> kTickOrder = {
    &TForm1::Button1Click, &TForm1::Button2Click, &TForm1::Button4Click, &TForm1::Button5Click,
    &TForm1::Button6Click, &TForm1::Button7Click, &TForm1::Button8Click, &TForm1::Button9Click,
    &TForm1::Button10Click, &TForm1::Button11Click};
}  // namespace

void TForm1::Timer1Timer() {
  // The error box runs an event loop of its own; its timer messages must not
  // start a tick inside the one that is reporting.
  if (reporting_) return;
  for (const Calculation calculation : kTickOrder) {
    try {
      (this->*calculation)();
    } catch (const CalcError& error) {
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

void TForm1::Click(Calculation calculation) {
  if (reporting_) return;
  try {
    (this->*calculation)();
  } catch (const CalcError& error) {
    Report(error.what());
  }
}

void TForm1::Report(const std::string& message) {
  reporting_ = true;
  reporter_.ShowError(ErrorBoxText(message));
  reporting_ = false;
}

std::string TForm1::InputsOf(Calculation calculation) const {
  // The separator decides how the texts read, so it belongs to the inputs.
  std::string inputs = decimalSeparator_ + '\0';
  const auto add = [&inputs](const Field& field) {
    inputs += field.Text();
    inputs += '\0';
  };
  if (calculation == &TForm1::Button1Click) {
    for (const Field* field : {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5}) add(*field);
  } else if (calculation == &TForm1::Button2Click || calculation == &TForm1::Button4Click) {
    add(Edit4), add(Edit5);
  } else if (calculation == &TForm1::Button5Click) {
    add(Edit9);
  } else if (calculation == &TForm1::Button6Click) {
    add(Edit10), add(Edit11);
  } else if (calculation == &TForm1::Button7Click) {
    add(Edit15);
  } else if (calculation == &TForm1::Button8Click) {
    add(Edit16);
  } else if (calculation == &TForm1::Button9Click) {
    add(Edit17), add(Edit18);
  } else if (calculation == &TForm1::Button10Click) {
    add(Edit19), add(Edit20);
  } else {
    for (const Field* field : {&Edit21, &Edit22, &Edit23, &Edit24, &Edit25, &Edit26}) add(*field);
    inputs += std::to_string(RadioGroup1.ItemIndex());
  }
  return inputs;
}

}  // namespace numlark
