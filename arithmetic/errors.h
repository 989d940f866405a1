#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "arithmetic/calculation_message.h"

namespace numlark {

// The four failures a calculation can raise, each carrying its message.
// They leave the deep arithmetic at once; a section's rules catch them and
// keep the message as data from then on. what() is the message in English,
// for logs.
class CalculationError : public std::runtime_error {
 public:
  explicit CalculationError(CalculationMessage message);
  const CalculationMessage& Message() const { return *message_; }

 private:
  // Shared, so that copying the exception cannot throw.
  std::shared_ptr<const CalculationMessage> message_;
};

class ConversionError : public CalculationError {
 public:
  using CalculationError::CalculationError;
};

class InvalidOperationError : public CalculationError {
 public:
  InvalidOperationError() : CalculationError({CalculationMessageId::InvalidOperation, {}}) {}
};

class DivisionByZeroError : public CalculationError {
 public:
  DivisionByZeroError() : CalculationError({CalculationMessageId::DivisionByZero, {}}) {}
};

class OverflowError : public CalculationError {
 public:
  OverflowError() : CalculationError({CalculationMessageId::Overflow, {}}) {}
};

// A typed text as it appears inside a message: whole when it is short enough
// to read (64 characters), otherwise its first 64 characters and an ellipsis,
// so a pasted megabyte cannot turn an error box into a wall of digits.
std::string QuoteText(std::string_view text);

// The conversions' refusals, each quoting the text refused.
ConversionError NotAValidInteger(std::string_view text);
ConversionError NotAValidFloat(std::string_view text);
// Whole numbers beyond what a line computes exactly are refused, not rounded.
ConversionError TooLargeForThisCalculation(std::string_view text);
// A decimal number no whole multiplier up to 2^53 makes whole.
ConversionError TooSmallToWriteAsAFraction(std::string_view text);

}  // namespace numlark
