#pragma once

#include <QString>

#include "error_box.h"
#include "form1.h"
#include "qt_view.h"

namespace numlark {

// The running program: the form, its window and the error box its failures
// go to, started as at launch (FormCreate done, the tick running).
class Program {
 public:
  Program(const QString& programFile, LocaleSource locale);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  TForm1& Form() { return form_; }
  QtView& Window() { return window_; }

 private:
  ErrorBox errorBox_;
  TForm1 form_;
  QtView window_;
};

}  // namespace numlark
