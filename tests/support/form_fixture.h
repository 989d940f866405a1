#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "form/form.h"

namespace numlark::testing {

class RecordingReporter : public ErrorReporter {
 public:
  void ShowError(const std::string& boxText) override { shown.push_back(boxText); }
  std::vector<std::string> shown;
};

// A started form, as the window has it after SetStartFlags and before its
// first tick.
struct StartedForm {
  StartedForm() { form.SetStartFlags(); }
  StartedForm(const StartedForm&) = delete;

  // Records every shown change of the named fields as "name=text", in the
  // order the calculations make them.
  void LogWrites(std::initializer_list<std::pair<const char*, EditControl*>> edits) {
    // The control shows hint changes too; only its text counts here.
    for (auto [name, edit] : edits)
      edit->OnShow = [this, name = std::string(name), edit, shown = edit->Text()]() mutable {
        if (edit->Text() == shown) return;
        shown = edit->Text();
        writes.push_back(name + "=" + shown);
      };
  }

  RecordingReporter reporter;
  CalculatorForm form{reporter};
  std::vector<std::string> writes;
};

// What the user does: the control takes the text and its change handler
// runs at once.
inline void Type(EditControl& edit, const std::string& text) { edit.SetText(text); }

class FormTest : public ::testing::Test, public StartedForm {};

// An improper fraction over "00": the division faults by what its numerator is.
struct OverZeroZero {
  const char* numerator;
  const char* message;
};
inline constexpr OverZeroZero kOverZeroZero[] = {{"21", "Floating point division by zero"},
                                                 {"0", "Invalid floating point operation"}};

}  // namespace numlark::testing
