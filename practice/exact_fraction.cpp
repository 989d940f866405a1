/*
 * Does exact fraction arithmetic on wide integers and reads whole and decimal numbers from text
 * into it. Of puts the sign on the numerator and divides out the common divisor, and the operators
 * build their results through it, so equality can compare the terms directly. Overflow is not
 * detected: callers have to keep their numbers within the header's bounds.
 */
#include "practice/exact_fraction.h"

#include <string>

namespace numlark::practice {

namespace {

// A number of 36 digits is below 10^36, and a signed 128-bit integer reaches about 1.7 * 10^38.
constexpr std::size_t kMostDigits = 36;
constexpr int kMostPlaces = 30;

WideInteger Magnitude(WideInteger value) { return value < 0 ? -value : value; }

// Takes off blanks only, not tabs or line ends; a text of nothing but blanks becomes empty.
std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::optional<WideInteger> DigitsValue(std::string_view digits) {
  // The length is tested before the loop, which keeps the multiplication by 10 in range.
  if (digits.size() > kMostDigits || !IsDigitString(digits)) return std::nullopt;
  WideInteger value = 0;
  for (const char digit : digits) value = value * 10 + (digit - '0');
  return value;
}

}  // namespace

WideInteger GreatestCommonDivisorOf(WideInteger a, WideInteger b) {
  a = Magnitude(a);
  b = Magnitude(b);
  // Euclid's algorithm: 12 and 18 go through (18, 12) and (12, 6) to (6, 0) and give 6. If one
  // number is 0 the result is the magnitude of the other.
  while (b != 0) {
    const WideInteger r = a % b;
    a = b;
    b = r;
  }
  return a;
}

WideInteger PowerOfTen(int power) {
  WideInteger value = 1;
  for (int i = 0; i < power; ++i) value *= 10;
  return value;
}

std::optional<ExactFraction> ExactFraction::Of(WideInteger numerator, WideInteger denominator) {
  if (denominator == 0) return std::nullopt;
  if (denominator < 0) {
    numerator = -numerator;
    denominator = -denominator;
  }
  // The denominator is above 0 here, so g is at least 1. A numerator of 0 makes g the denominator,
  // and zero becomes 0/1.
  const WideInteger g = GreatestCommonDivisorOf(numerator, denominator);
  ExactFraction fraction;
  fraction.numerator_ = numerator / g;
  fraction.denominator_ = denominator / g;
  return fraction;
}

ExactFraction ExactFraction::operator-() const { return *Of(-numerator_, denominator_); }

ExactFraction operator+(const ExactFraction& a, const ExactFraction& b) {
  const WideInteger g = GreatestCommonDivisorOf(a.denominator_, b.denominator_);
  // Works over the lowest common multiple to keep the terms small: 1/4 + 1/6 has g = 2 and becomes
  // (1 * 3 + 1 * 2) / (4 / 2 * 6) = 5/12.
  return *ExactFraction::Of(a.numerator_ * (b.denominator_ / g) + b.numerator_ * (a.denominator_ / g), a.denominator_ / g * b.denominator_);
}

ExactFraction operator*(const ExactFraction& a, const ExactFraction& b) {
  // Crosswise first, so the products stay as small as they can.
  const WideInteger g1 = GreatestCommonDivisorOf(a.numerator_, b.denominator_);
  const WideInteger g2 = GreatestCommonDivisorOf(b.numerator_, a.denominator_);
  if (g1 == 0 || g2 == 0) return 0;
  // For 4/9 * 3/8, g1 is 4 and g2 is 3, so this is (1 * 1) / (3 * 2) = 1/6.
  return *ExactFraction::Of((a.numerator_ / g1) * (b.numerator_ / g2), (a.denominator_ / g2) * (b.denominator_ / g1));
}

std::optional<ExactFraction> ExactFraction::DividedBy(const ExactFraction& divisor) const {
  if (divisor.numerator_ == 0) return std::nullopt;
  // Of moves a negative divisor's sign back to the numerator: the reciprocal of -2/3 is -3/2.
  return *this * *Of(divisor.denominator_, divisor.numerator_);
}

ExactFraction ExactFraction::TimesPowerOfTen(int power) const {
  return power >= 0 ? *Of(numerator_ * PowerOfTen(power), denominator_) : *Of(numerator_, denominator_ * PowerOfTen(-power));
}

std::optional<WideInteger> ReadWhole(std::string_view text) {
  text = Trimmed(text);
  const bool negative = text.starts_with('-');
  const std::optional<WideInteger> digits = DigitsValue(negative ? text.substr(1) : text);
  if (!digits) return std::nullopt;
  return negative ? -*digits : *digits;
}

std::optional<WrittenDecimal> ReadDecimal(std::string_view text, DecimalSeparator separator) {
  text = Trimmed(text);
  const bool negative = text.starts_with('-');
  if (negative) text.remove_prefix(1);
  // The given separator is looked for first and the point only when it is absent, so 1.5 can also
  // be read where the separator is a comma.
  std::size_t at = text.find(separator);
  std::size_t width = separator.size();
  if (at == std::string_view::npos) {
    at = text.find('.');
    width = 1;
  }
  const std::string_view whole = text.substr(0, at);
  const std::string_view places = at == std::string_view::npos ? std::string_view{} : text.substr(at + width);
  if (whole.empty() && places.empty()) return std::nullopt;
  // A whole part may be missing but digits after a separator may not: .5 is read, 5. is refused.
  if (at != std::string_view::npos && places.empty()) return std::nullopt;
  if (static_cast<int>(places.size()) > kMostPlaces) return std::nullopt;
  // Both parts are joined and scaled back by the number of places: -2.50 has digits 250 and count
  // 2, so its value is -250/100 = -5/2 while places stays 2. A second separator ends up among the
  // digits and is refused.
  const std::optional<WideInteger> digits = DigitsValue(std::string(whole) + std::string(places));
  if (!digits) return std::nullopt;
  const int count = static_cast<int>(places.size());
  const ExactFraction value = *ExactFraction::Of(negative ? -*digits : *digits, PowerOfTen(count));
  return WrittenDecimal{value, count};
}

}  // namespace numlark::practice
