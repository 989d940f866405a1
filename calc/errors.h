#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace numlark {

// The four failures a calculation can raise. Nothing inside a calculation
// catches them; the recalculation tick ends and hands the message on.
class CalcError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class EConvertError : public CalcError {
 public:
  using CalcError::CalcError;
};

class EInvalidOp : public CalcError {
 public:
  EInvalidOp() : CalcError("Invalid floating point operation") {}
};

class EZeroDivide : public CalcError {
 public:
  EZeroDivide() : CalcError("Floating point division by zero") {}
};

class EOverflow : public CalcError {
 public:
  EOverflow() : CalcError("Floating point overflow") {}
};

// A typed text as it appears inside a message: whole when it is short enough
// to read (64 characters), otherwise its first 64 characters and an ellipsis,
// so a pasted megabyte cannot turn an error box into a wall of digits.
std::string QuoteText(std::string_view text);

// Messages are built by concatenation only: a typed text never reaches a
// printf-style format string.
EConvertError NotAValidInteger(std::string_view text);
EConvertError NotAValidFloat(std::string_view text);
// Whole numbers beyond what a line computes exactly are refused, not rounded.
EConvertError TooLargeForThisCalculation(std::string_view text);
// A decimal number no whole multiplier up to 2^53 makes whole.
EConvertError TooSmallToWriteAsAFraction(std::string_view text);

// The text of the error box: the message, with "." appended when its last
// character sorts above ".".
std::string ErrorBoxText(std::string_view message);

}  // namespace numlark
