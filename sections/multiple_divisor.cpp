#include "sections/multiple_divisor.h"

#include <cstdint>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "arithmetic/number_theory.h"
#include "sections/section_working.h"

namespace numlark {

namespace {

// The common denominator line's own answers for "0", "1" and empty texts,
// in the order they are tried; none when the texts go on to be converted.
std::optional<AnswerText> MultipleAnswerOfItsOwn(std::string_view first, std::string_view second) {
  if (first == "0") return "0";
  if (first == "1") return std::string(second);
  if (first.empty()) return "";
  if (second == "0") return "0";
  if (second == "1") return std::string(first);
  if (second.empty()) return "";
  return std::nullopt;
}

// The same for the common divisor line.
std::optional<AnswerText> DivisorAnswerOfItsOwn(std::string_view first, std::string_view second) {
  if (first == "0" && second == "0") return WordedAnswerId::AnyNumberButZero;
  if (first == "0") return std::string(second);
  if (first == "1") return "1";
  if (first.empty()) return "";
  if (second == "0") return std::string(first);
  if (second == "1") return "1";
  if (second.empty()) return "";
  return std::nullopt;
}

using enum TwoNumbersField;
using Run = SectionRun<TwoNumbersField>;
using Numbers = std::pair<std::uint64_t, std::uint64_t>;
using LineWorking = Working (*)(std::uint64_t, std::uint64_t);

// The working of an answer of the line's own: that of the two numbers, when
// both are whole numbers it can work with.
void OwnAnswerWorking(Run& run, LineWorking working) {
  run.Worked([&] {
    if (!IsDigitString(run.Text(first)) || !IsDigitString(run.Text(second)))
      return NoWorkingBecause(NoWorkingReason::WaitingForWholeNumber);
    try {
      return working(ParseWholeNumber(run.Text(first)), ParseWholeNumber(run.Text(second)));
    } catch (const CalculationError&) {
      return NoWorkingBecause(NoWorkingReason::TooLarge);
    }
  });
}

// The two numbers of a line, once its texts pass the screening; none when
// the line has an answer of its own (written to the answer) or a text is not
// a digit string.
std::optional<Numbers> ScreenedNumbers(Run& run, const std::optional<AnswerText>& ownAnswer, LineWorking working) {
  if (ownAnswer) {
    run.WriteAnswer(answer, *ownAnswer);
    OwnAnswerWorking(run, working);
    return std::nullopt;
  }
  if (!IsDigitString(run.Text(first)) || !IsDigitString(run.Text(second))) {
    run.Waits(NoWorkingReason::WaitingForWholeNumber);
    return std::nullopt;
  }
  const std::uint64_t a = ParseWholeNumber(run.Text(first));
  const std::uint64_t b = ParseWholeNumber(run.Text(second));
  return Numbers{a, b};
}

}  // namespace

Outcome<TwoNumbersField> SmallestCommonMultiple(const SectionInputs& inputs) {
  return Computed<TwoNumbersField>(inputs, [](Run& run) {
    if (!run.Flags().multipleChanged) return;
    const auto numbers = ScreenedNumbers(run, MultipleAnswerOfItsOwn(run.Text(first), run.Text(second)), LowestCommonMultipleWorking);
    if (!numbers) return;

    // Plain copies, not a structured binding: the working lambda captures them.
    const std::uint64_t a = numbers->first, b = numbers->second;
    const std::uint64_t s = a > b ? b : a;
    // The first multiple tried is s itself; a zero operand makes it 0, and its
    // test by that operand divides zero by zero.
    if (s == 0) throw InvalidOperationError();
    // The multiples of s are tried upwards; the first that the other number
    // divides is s times the other over their greatest common divisor.
    const std::uint64_t i = (a > b ? a : b) / std::gcd(a, b);
    const Extended m = Mul(i, s);
    run.Write(answer, FormatNumber(m, run.Separator()));
    run.ClearFlag();
    run.Worked([&] { return LowestCommonMultipleWorking(a, b); });
  });
}

Outcome<TwoNumbersField> GreatestCommonDivisor(const SectionInputs& inputs) {
  return Computed<TwoNumbersField>(inputs, [](Run& run) {
    if (!run.Flags().divisorChanged) return;
    const auto numbers = ScreenedNumbers(run, DivisorAnswerOfItsOwn(run.Text(first), run.Text(second)), GreatestCommonDivisorWorking);
    if (!numbers) return;

    // Plain copies, not a structured binding: the working lambda captures them.
    const std::uint64_t a = numbers->first, b = numbers->second;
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
    run.Write(answer, FormatNumber(d, run.Separator()));
    run.ClearFlag();
    run.Worked([&] { return GreatestCommonDivisorWorking(a, b); });
  });
}

}  // namespace numlark
