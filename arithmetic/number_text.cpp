/*
 * Reads integers and decimal numbers from text and writes values back as text. ParseInteger works
 * alone, while ParseNumber goes through ReadNumber, which has SplitNumber take the text apart and
 * then sums and scales the digits. On the way out, WriteNumber settles the sign and the special
 * values and passes the magnitude to WriteMagnitude, which prints small whole numbers directly and
 * sends the rest through FifteenDigits and Layout. The views in NumberParts point into the
 * caller's text, which must outlive them.
 */
#include "arithmetic/number_text.h"

#include <cstdint>
#include <optional>
#include <string>

#include "arithmetic/errors.h"
#include "arithmetic/number_text_rules.h"

namespace numlark {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::size_t SkipBlanks(std::string_view text, std::size_t pos) {
  while (pos < text.size() && text[pos] == ' ') ++pos;
  return pos;
}

}  // namespace

bool IsDigitString(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (!IsDigit(c)) return false;
  return true;
}

bool IsSignedDigitString(std::string_view text) {
  // At most one minus is dropped, so "--5" fails, and "-" fails as an empty digit string.
  if (text.starts_with('-')) text.remove_prefix(1);
  return IsDigitString(text);
}

std::int32_t ParseInteger(std::string_view text) {
  std::size_t pos = SkipBlanks(text, 0);
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';

  const std::string_view rest = text.substr(pos);
  std::size_t prefix = 0;
  if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X'))
    prefix = 1;
  else if (rest.starts_with("0x") || rest.starts_with("0X"))
    prefix = 2;

  if (prefix > 0) {
    const std::string_view digits = rest.substr(prefix);
    if (digits.empty()) throw NotAValidInteger(text);
    std::uint64_t bits = 0;
    for (char c : digits) {
      const int v = HexValue(c);
      if (v < 0) throw NotAValidInteger(text);
      bits = bits * 16 + static_cast<unsigned>(v);
      // Testing after every digit keeps bits far below 64 bits, however many digits follow, while
      // leading zeros cost nothing.
      if (bits > 0xFFFFFFFFu) throw NotAValidInteger(text);
    }
    // The bit pattern is a two's-complement value; negation wraps like the
    // 32-bit arithmetic it stands for.
    const auto pattern = static_cast<std::uint32_t>(bits);
    // "$FFFFFFFF" and "-$1" both give -1.
    return static_cast<std::int32_t>(negative ? 0u - pattern : pattern);
  }

  if (rest.empty()) throw NotAValidInteger(text);
  // The negative side reaches one further, so "-2147483648" is accepted; the 64-bit value holds
  // that magnitude before it is negated.
  const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
  std::int64_t value = 0;
  for (char c : rest) {
    if (!IsDigit(c)) throw NotAValidInteger(text);
    value = value * 10 + (c - '0');
    if (value > limit) throw NotAValidInteger(text);
  }
  return static_cast<std::int32_t>(negative ? -value : value);
}

NumberParts SplitNumber(std::string_view text, DecimalSeparator separator) {
  std::size_t pos = SkipBlanks(text, 0);
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';

  // Moves pos past the digits it returns, so the next step starts where this one stopped.
  const auto digitsFrom = [&](std::size_t start) {
    while (pos < text.size() && IsDigit(text[pos])) ++pos;
    return text.substr(start, pos - start);
  };
  const std::string_view whole = digitsFrom(pos);
  bool mantissa = !whole.empty();
  std::string_view fraction;
  // Every text starts with an empty separator, so without the first test a text with no digits
  // would count as having a mantissa.
  if (!separator.empty() && text.substr(pos).starts_with(separator)) {
    pos += separator.size();
    mantissa = true;
    fraction = digitsFrom(pos);
  }
  if (!mantissa) throw NotAValidFloat(text);

  std::optional<std::int64_t> exponent;
  if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
    ++pos;
    bool negativeExponent = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negativeExponent = text[pos++] == '-';
    // Reading stops once the value reaches 500, so it is at most 4999 (from 499 and a 9). A digit
    // left over, as in "1E5000", fails the end-of-text test below.
    std::int64_t written = 0;
    while (pos < text.size() && IsDigit(text[pos]) && written < 500) written = written * 10 + (text[pos++] - '0');
    exponent = negativeExponent ? -written : written;
  }

  pos = SkipBlanks(text, pos);
  if (pos != text.size()) throw NotAValidFloat(text);
  // "12.34E5" has two fraction digits, so its power is 5 - 2 = 3: 1234 × 10^3.
  return {negative, whole, fraction, exponent, exponent.value_or(0) - static_cast<std::int64_t>(fraction.size())};
}

Extended ParseNumber(std::string_view text, DecimalSeparator separator) {
  return ReadNumber<Extended>(text, separator);
}

namespace {

// The significant digits of a number, without trailing zeros, and how many
// of them stand before the decimal point. Rounds to 18 significant digits
// first, then cuts those to 15 with the sixteenth digit rounding half up:
// the double rounding is intended.
DecimalDigits FifteenDigits(BinaryValue magnitude) {
  DecimalDigits number = RoundedDecimalDigits(magnitude, 18);
  std::string& digits = number.digits;
  digits.resize(16);
  // With digits 123456789012345|4996, the first rounding gives 123456789012345|500, so the
  // sixteenth digit is now 5 and the result ends in 346.
  const bool roundUp = digits[15] >= '5';
  digits.resize(15);
  if (roundUp) {
    int i = 14;
    while (i >= 0 && digits[i] == '9') digits[i--] = '0';
    if (i >= 0) {
      ++digits[i];
    } else {
      // All fifteen digits were nines and are now zeros: 9.99999999999999 becomes 10, with the
      // point one place further right.
      digits.insert(digits.begin(), '1');
      digits.pop_back();
      ++number.pointPosition;
    }
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  return number;
}

// The value when it is a whole number from 1 up to 10^15.
std::optional<std::uint64_t> SmallWholeNumber(BinaryValue magnitude) {
  constexpr std::uint64_t kLimit = 1'000'000'000'000'000;
  const std::uint64_t significand = magnitude.significand;
  const int exponent = magnitude.exponent;
  // These bounds keep the shifts below under 64 bits, beyond which they would be undefined.
  if (significand == 0 || exponent <= -64 || exponent >= 64) return std::nullopt;
  if (exponent < 0) {
    // The low -exponent bits are the fractional part: 5 × 2^-1 is refused, 6 × 2^-1 gives 3.
    if ((significand & ((std::uint64_t{1} << -exponent) - 1)) != 0) return std::nullopt;
    const std::uint64_t whole = significand >> -exponent;
    return whole < kLimit ? std::optional(whole) : std::nullopt;
  }
  // Shifting the limit down, not the significand up, keeps high bits from being lost before the
  // comparison.
  if (significand >= kLimit >> exponent) return std::nullopt;
  return significand << exponent;
}

// Plain digits from 0.0001 up to 15 digits before the point; otherwise one
// digit before the point and an exponent.
std::string Layout(const DecimalDigits& number, DecimalSeparator separator) {
  const std::string& digits = number.digits;
  const int exponent = number.pointPosition;
  const int count = static_cast<int>(digits.size());
  std::string text;
  // Digits "12" with the point at 17 give "1.2E16"; at -3 they still give "0.00012".
  if (exponent > 15 || exponent < -3) {
    text += digits.substr(0, 1);
    if (count > 1) {
      text += separator;
      text += digits.substr(1);
    }
    return text + "E" + std::to_string(exponent - 1);
  }
  if (exponent <= 0) {
    text += "0";
    text += separator;
    return text + std::string(-exponent, '0') + digits;
  }
  // Puts back the trailing zeros that FifteenDigits dropped: "12" with the point at 4 becomes
  // "1200".
  if (count <= exponent) return digits + std::string(exponent - count, '0');
  text += digits.substr(0, exponent);
  text += separator;
  return text + digits.substr(exponent);
}

}  // namespace

std::string WriteMagnitude(BinaryValue magnitude, std::string_view separator) {
  // A whole number below 10^15 (most answers are) keeps every digit through
  // the rounding and is written plain: its digits are all there is to do.
  if (const std::optional<std::uint64_t> whole = SmallWholeNumber(magnitude)) return std::to_string(*whole);
  return Layout(FifteenDigits(magnitude), separator);
}

std::string FormatNumber(Extended value, DecimalSeparator separator) { return WriteNumber(value, separator); }

std::string FormatInteger(std::int64_t value) { return std::to_string(value); }

}  // namespace numlark
