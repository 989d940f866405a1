#pragma once

#include "form/message.h"

namespace numlark {

// Where the failures of the calculations go: the window shows a modal box,
// tests record them.
class ErrorReporter {
 public:
  virtual ~ErrorReporter() = default;
  // Returns when the box is closed.
  virtual void ShowError(const Failure& failure) = 0;
};

}  // namespace numlark
