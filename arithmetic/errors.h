#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace numlark {

// The four failures a calculation can raise. Nothing inside a calculation
// catches them; the recalculation tick ends and hands the message on.
class CalculationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ConversionError : public CalculationError {
 public:
  using CalculationError::CalculationError;
};

class InvalidOperationError : public CalculationError {
 public:
  InvalidOperationError() : CalculationError("Invalid floating point operation") {}
};

class DivisionByZeroError : public CalculationError {
 public:
  DivisionByZeroError() : CalculationError("Floating point division by zero") {}
};

class OverflowError : public CalculationError {
 public:
  OverflowError() : CalculationError("Floating point overflow") {}
};

// A typed text as it appears inside a message: whole when it is short enough
// to read (64 characters), otherwise its first 64 characters and an ellipsis,
// so a pasted megabyte cannot turn an error box into a wall of digits.
std::string QuoteText(std::string_view text);

// Messages are built by concatenation only: a typed text never reaches a
// printf-style format string.
ConversionError NotAValidInteger(std::string_view text);
ConversionError NotAValidFloat(std::string_view text);
// Whole numbers beyond what a line computes exactly are refused, not rounded.
ConversionError TooLargeForThisCalculation(std::string_view text);
// A decimal number no whole multiplier up to 2^53 makes whole.
ConversionError TooSmallToWriteAsAFraction(std::string_view text);

// The text of the error box: the message, with "." appended when its last
// character sorts above ".".
std::string ErrorBoxText(std::string_view message);

}  // namespace numlark
