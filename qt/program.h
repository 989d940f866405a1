#pragma once

#include <QString>

#include "qt/error_box.h"
#include "form/form.h"
#include "qt/qt_view.h"

namespace numlark {

// The running program: the form, its window and the error box its failures
// go to, started as at launch (SetStartFlags done, the tick running).
class Program {
 public:
  Program(const QString& programFile, LocaleSource locale);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  CalculatorForm& Form() { return form_; }
  QtView& Window() { return window_; }

 private:
  ErrorBox errorBox_;
  CalculatorForm form_{errorBox_};
  QtView window_;
};

}  // namespace numlark
