#pragma once

#include <string>

namespace numlark {

// Where the failures of the calculations go: the window shows a modal box,
// tests record them.
class ErrorReporter {
 public:
  virtual ~ErrorReporter() = default;
  // The text as the error box shows it; returns when the box is closed.
  virtual void ShowError(const std::string& boxText) = 0;
};

}  // namespace numlark
