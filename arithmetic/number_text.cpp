#include "arithmetic/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "arithmetic/errors.h"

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

// 10^n rounded once to extended: exact products up to 10^27, a correctly
// rounded conversion beyond.
Extended PowerOfTen(std::int64_t n) {
  if (n <= 27) {
    Extended p = 1;
    for (std::int64_t i = 0; i < n; ++i) p *= 10;
    return p;
  }
  const std::string text = "1e" + std::to_string(n);
  return std::strtold(text.c_str(), nullptr);
}

// sum × 10^power with one rounding where the power fits the format; powers
// beyond it are split so that a representable result is still reached.
Extended Scale(Extended sum, std::int64_t power) {
  if (sum == 0) return 0;
  constexpr std::int64_t kLargestPower = 4900;
  while (power > kLargestPower) {
    sum *= PowerOfTen(kLargestPower);
    power -= kLargestPower;
  }
  while (power < -kLargestPower) {
    sum /= PowerOfTen(kLargestPower);
    power += kLargestPower;
  }
  return power >= 0 ? sum * PowerOfTen(power) : sum / PowerOfTen(-power);
}

}  // namespace

bool IsDigitString(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (!IsDigit(c)) return false;
  return true;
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
      if (bits > 0xFFFFFFFFu) throw NotAValidInteger(text);
    }
    // The bit pattern is a two's-complement value; negation wraps like the
    // 32-bit arithmetic it stands for.
    const auto pattern = static_cast<std::uint32_t>(bits);
    return static_cast<std::int32_t>(negative ? 0u - pattern : pattern);
  }

  if (rest.empty()) throw NotAValidInteger(text);
  const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
  std::int64_t value = 0;
  for (char c : rest) {
    if (!IsDigit(c)) throw NotAValidInteger(text);
    value = value * 10 + (c - '0');
    if (value > limit) throw NotAValidInteger(text);
  }
  return static_cast<std::int32_t>(negative ? -value : value);
}

Extended ParseNumber(std::string_view text, DecimalSeparator separator) {
  std::size_t pos = SkipBlanks(text, 0);
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';

  Extended sum = 0;
  bool mantissa = false;
  std::int64_t fractionDigits = 0;
  while (pos < text.size() && IsDigit(text[pos])) {
    sum = sum * 10 + (text[pos++] - '0');
    mantissa = true;
  }
  if (!separator.empty() && text.substr(pos).starts_with(separator)) {
    pos += separator.size();
    mantissa = true;
    while (pos < text.size() && IsDigit(text[pos])) {
      sum = sum * 10 + (text[pos++] - '0');
      ++fractionDigits;
    }
  }
  if (!mantissa) throw NotAValidFloat(text);

  std::int64_t exponent = 0;
  if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
    ++pos;
    bool negativeExponent = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negativeExponent = text[pos++] == '-';
    while (pos < text.size() && IsDigit(text[pos]) && exponent < 500) exponent = exponent * 10 + (text[pos++] - '0');
    if (negativeExponent) exponent = -exponent;
  }

  pos = SkipBlanks(text, pos);
  if (pos != text.size()) throw NotAValidFloat(text);

  // A mantissa too long for the extended range is refused like a value
  // beyond it.
  if (std::isinf(sum)) throw NotAValidFloat(text);
  const Extended value = Scale(sum, exponent - fractionDigits);
  if (!std::isfinite(value)) throw NotAValidFloat(text);
  return negative ? -value : value;
}

std::string FormatNumber(Extended value, DecimalSeparator separator) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (std::fabs(value) < std::numeric_limits<Extended>::min()) return "0";

  // Round to 18 significant digits first, then cut those to 15 with the
  // sixteenth digit rounding half up: the double rounding is intended.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.17Le", std::fabs(value));
  std::string digits;
  const char* p = buffer;
  for (; *p != 'e'; ++p)
    if (IsDigit(*p)) digits += *p;
  int exponent = std::atoi(p + 1) + 1;  // digits before the decimal point

  digits.resize(16);
  const bool roundUp = digits[15] >= '5';
  digits.resize(15);
  if (roundUp) {
    int i = 14;
    while (i >= 0 && digits[i] == '9') digits[i--] = '0';
    if (i >= 0) {
      ++digits[i];
    } else {
      digits.insert(digits.begin(), '1');
      digits.pop_back();
      ++exponent;
    }
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string text = value < 0 ? "-" : "";
  const int count = static_cast<int>(digits.size());
  if (exponent >= -3 && exponent <= 15) {
    if (exponent > 0) {
      if (count <= exponent) {
        text += digits + std::string(exponent - count, '0');
      } else {
        text += digits.substr(0, exponent);
        text += separator;
        text += digits.substr(exponent);
      }
    } else {
      text += "0";
      text += separator;
      text += std::string(-exponent, '0') + digits;
    }
  } else {
    text += digits.substr(0, 1);
    if (count > 1) {
      text += separator;
      text += digits.substr(1);
    }
    text += "E" + std::to_string(exponent - 1);
  }
  return text;
}

std::string FormatInteger(std::int64_t value) { return std::to_string(value); }

}  // namespace numlark
