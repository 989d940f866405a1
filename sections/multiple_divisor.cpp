#include "sections/multiple_divisor.h"

#include <cstdint>
#include <numeric>
#include <optional>
#include <string>
#include <utility>

#include "arithmetic/errors.h"
#include "arithmetic/number_theory.h"

namespace numlark {

namespace {

// The common denominator line's own answers for "0", "1" and empty texts,
// in the order they are tried; none when the texts go on to be converted.
std::optional<std::string> MultipleAnswerOfItsOwn(const std::string& first, const std::string& second) {
  if (first == "0") return "0";
  if (first == "1") return second;
  if (first.empty()) return "";
  if (second == "0") return "0";
  if (second == "1") return first;
  if (second.empty()) return "";
  return std::nullopt;
}

// The same for the common divisor line.
std::optional<std::string> DivisorAnswerOfItsOwn(const std::string& first, const std::string& second) {
  if (first == "0" && second == "0") return "enigiets behalwe 0";
  if (first == "0") return second;
  if (first == "1") return "1";
  if (first.empty()) return "";
  if (second == "0") return first;
  if (second == "1") return "1";
  if (second.empty()) return "";
  return std::nullopt;
}

// The two numbers of a line, once its texts pass the screening; none when
// the line has an answer of its own (written to the label) or a text is not
// a digit string.
std::optional<std::pair<std::uint64_t, std::uint64_t>> ScreenedNumbers(const Field& first, const Field& second,
                                                                       Field& label,
                                                                       const std::optional<std::string>& ownAnswer) {
  if (ownAnswer) {
    label.SetText(*ownAnswer);
    return std::nullopt;
  }
  if (!IsDigitString(first.Text()) || !IsDigitString(second.Text())) return std::nullopt;
  const std::uint64_t a = ParseWholeNumber(first.Text());
  const std::uint64_t b = ParseWholeNumber(second.Text());
  return std::pair{a, b};
}

}  // namespace

void SmallestCommonMultiple(Field& multipleFirst, Field& multipleSecond, Field& multipleAnswer, ChangedFlags& flags,
                            DecimalSeparator separator) {
  if (!flags.multipleChanged) return;
  const auto numbers = ScreenedNumbers(multipleFirst, multipleSecond, multipleAnswer, MultipleAnswerOfItsOwn(multipleFirst.Text(), multipleSecond.Text()));
  if (!numbers) return;

  const auto [a, b] = *numbers;
  const std::uint64_t s = a > b ? b : a;
  // The first multiple tried is s itself; a zero operand makes it 0, and its
  // test by that operand divides zero by zero.
  if (s == 0) throw InvalidOperationError();
  // The multiples of s are tried upwards; the first that the other number
  // divides is s times the other over their greatest common divisor.
  const std::uint64_t i = (a > b ? a : b) / std::gcd(a, b);
  const Extended m = Mul(i, s);
  multipleAnswer.SetText(FormatNumber(m, separator));
  flags.multipleChanged = false;
}

void GreatestCommonDivisor(Field& divisorFirst, Field& divisorSecond, Field& divisorAnswer, ChangedFlags& flags,
                           DecimalSeparator separator) {
  if (!flags.divisorChanged) return;
  const auto numbers = ScreenedNumbers(divisorFirst, divisorSecond, divisorAnswer, DivisorAnswerOfItsOwn(divisorFirst.Text(), divisorSecond.Text()));
  if (!numbers) return;

  const auto [a, b] = *numbers;
  const std::uint64_t c = a > b ? b : a;
  // The first candidate is c itself; a zero operand makes it 0, and the test
  // of the first number by it divides by zero.
  if (c == 0) {
    if (a == 0) throw InvalidOperationError();
    throw DivisionByZeroError();
  }
  // The candidates count down from c; the first that divides both is their
  // greatest common divisor.
  const Extended d = std::gcd(a, b);
  divisorAnswer.SetText(FormatNumber(d, separator));
  flags.divisorChanged = false;
}

}  // namespace numlark
