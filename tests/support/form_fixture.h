#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "form/form.h"

namespace numlark::testing {

// Records each failure a box would show, in English.
class RecordingReporter : public ErrorReporter {
 public:
  void ShowError(const Failure& failure) override { shown.push_back(EnglishText(failure)); }
  std::vector<std::string> shown;
};

// What a message line says, in English; empty while it says nothing.
inline std::string Said(const MessageLineControl& line) { return line.Message() ? EnglishText(*line.Message()) : ""; }
// A field's hint in the program's own words; empty while it has none.
inline std::string HintOf(const EditControl& edit) { return edit.Hint() ? EnglishText(*edit.Hint()) : ""; }

// A field of the form with the name a test reports it by.
using NamedField = std::pair<const char*, Field*>;

// The arithmetic row's answers, in the row's order from the operator sign to
// the decimal value.
inline std::vector<NamedField> ArithmeticAnswers(CalculatorForm& form) {
  return {{"operatorSign", &form.operatorSign},
          {"firstConvertedNumerator", &form.firstConvertedNumerator},
          {"firstConvertedDenominator", &form.firstConvertedDenominator},
          {"secondConvertedNumerator", &form.secondConvertedNumerator},
          {"secondConvertedDenominator", &form.secondConvertedDenominator},
          {"unreducedNumerator", &form.unreducedNumerator},
          {"unreducedDenominator", &form.unreducedDenominator},
          {"reducedNumerator", &form.reducedNumerator},
          {"reducedDenominator", &form.reducedDenominator},
          {"reducedDecimal", &form.reducedDecimal}};
}

// A started form, as the window has it after SetStartFlags and before its
// first tick.
struct StartedForm {
  StartedForm() { form.SetStartFlags(); }
  StartedForm(const StartedForm&) = delete;

  // Records every shown change of the named fields as "name=text", in the
  // order the calculations make them.
  void LogWrites(const std::vector<NamedField>& fields) {
    // A control also shows a new hint or out-of-date mark; only its text
    // counts here.
    for (const NamedField& named : fields) {
      Field* field = named.second;
      dynamic_cast<Control&>(*field).OnShow = [this, name = std::string(named.first), field,
                                               shown = field->Text()]() mutable {
        if (field->Text() == shown) return;
        shown = field->Text();
        writes.push_back(name + "=" + shown);
      };
    }
  }

  RecordingReporter reporter;
  CalculatorForm form{reporter};
  std::vector<std::string> writes;
};

// What the user does: the control takes the text and its change handler
// runs at once.
inline void Type(EditControl& edit, const std::string& text) { edit.SetText(text); }

class FormTest : public ::testing::Test, public StartedForm {};

// Denominators that are 0 by their value, each refused with the division
// by 0 (over a numerator 0 too) and never emptied.
inline constexpr const char* kZeroDenominators[] = {"0", "00", "0.0", "-0", "0e5"};
inline constexpr const char* kDivisionByZero = "Floating point division by zero.";

}  // namespace numlark::testing
