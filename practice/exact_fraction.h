#pragma once

#include <optional>
#include <string_view>

#include "arithmetic/number_text.h"
#include "sections/working_steps.h"

namespace numlark::practice {

// A fraction worked exactly, always in lowest terms with a positive
// denominator, so two are equal in value exactly when they are equal. The
// questions' numbers are kept below 10^9 and the pupils' below 10^36, so
// every sum and product the checks form fits 128 bits.
class ExactFraction {
 public:
  ExactFraction(WideInteger whole = 0) : numerator_(whole) {}  // NOLINT: a whole number is a fraction
  // nullopt for a denominator 0.
  static std::optional<ExactFraction> Of(WideInteger numerator, WideInteger denominator);

  WideInteger Numerator() const { return numerator_; }
  WideInteger Denominator() const { return denominator_; }
  bool Negative() const { return numerator_ < 0; }
  bool Whole() const { return denominator_ == 1; }

  ExactFraction operator-() const;
  friend ExactFraction operator+(const ExactFraction& a, const ExactFraction& b);
  friend ExactFraction operator-(const ExactFraction& a, const ExactFraction& b) { return a + -b; }
  friend ExactFraction operator*(const ExactFraction& a, const ExactFraction& b);
  // nullopt for a divisor 0.
  std::optional<ExactFraction> DividedBy(const ExactFraction& divisor) const;
  // Times 10^power (power from -30 to 30).
  ExactFraction TimesPowerOfTen(int power) const;

  bool operator==(const ExactFraction&) const = default;

 private:
  WideInteger numerator_;
  WideInteger denominator_ = 1;
};

WideInteger GreatestCommonDivisorOf(WideInteger a, WideInteger b);
WideInteger PowerOfTen(int power);

// A whole number as a pupil writes it: digits, a minus before them or not,
// blanks around them; at most 36 digits. nullopt for anything else.
std::optional<WideInteger> ReadWhole(std::string_view text);

// A number with or without a decimal separator (the form's, or a point),
// exactly as its digits say; at most 30 digits after the separator and 36
// in all. nullopt for anything else.
struct WrittenDecimal {
  ExactFraction value;
  int places = 0;  // digits after the separator
};
std::optional<WrittenDecimal> ReadDecimal(std::string_view text, DecimalSeparator separator);

}  // namespace numlark::practice
