#pragma once

#include <QString>

#include "form/error_reporter.h"

class QWidget;

namespace numlark {

// The application's title as the error box shows it: the program file's
// name without its extension, its first character unchanged and the rest in
// lower case.
QString ApplicationTitle(const QString& programFile);

// The failures of the calculations, each shown in a modal box with the error
// icon and one OK button over the window.
class ErrorBox : public ErrorReporter {
 public:
  explicit ErrorBox(const QString& programFile) : title_(ApplicationTitle(programFile)) {}
  void SetParent(QWidget* window) { window_ = window; }
  void ShowError(const Failure& failure) override;

 private:
  QString title_;
  QWidget* window_ = nullptr;
};

}  // namespace numlark
