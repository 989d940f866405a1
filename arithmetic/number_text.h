#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "arithmetic/extended.h"

namespace numlark {

// Field texts are UTF-8. The decimal separator is one character (UTF-8
// encoded), handed in by whoever owns the user's regional settings.
using DecimalSeparator = std::string_view;

// At least one character, and every character one of the ASCII digits.
bool IsDigitString(std::string_view text);
// A digit string, with a minus before it or not: a whole number as a pupil
// writes a negative one.
bool IsSignedDigitString(std::string_view text);

// Text to 32-bit integer: blanks, sign, decimal digits or a hexadecimal
// prefix ("$", "x", "X", "0x", "0X"); ConversionError for anything else.
std::int32_t ParseInteger(std::string_view text);

// A number text taken apart, as ParseNumber reads it: its sign, the digits
// of its mantissa before and after the separator, the exponent as written
// (read while below 500; none without an "E"), and the power of ten the
// digits are then scaled by. ConversionError for a text that is not of the
// accepted form.
struct NumberParts {
  bool negative;
  std::string_view whole;
  std::string_view fraction;
  std::optional<std::int64_t> exponent;
  std::int64_t power;
};
NumberParts SplitNumber(std::string_view text, DecimalSeparator separator);

// Text to extended: blanks, sign, mantissa with an optional separator, an
// optional exponent read while below 500, trailing blanks; ConversionError for
// anything else and for values beyond the extended range.
Extended ParseNumber(std::string_view text, DecimalSeparator separator);

// The general number format: at most 15 significant digits, fixed notation
// for decimal exponents from -3 to 15, exponent notation otherwise.
std::string FormatNumber(Extended value, DecimalSeparator separator);

std::string FormatInteger(std::int64_t value);

}  // namespace numlark
