// The decimal row's questions: the decimal number as a fraction, and that
// fraction as a mixed number.
#include <cstdint>
#include <string>

#include "practice/judging.h"
#include "practice/section_checks.h"
#include "sections/decimal_row.h"

namespace numlark::practice {

namespace {

using enum DecimalRowField;

// As a fraction.

constexpr int kQuestionDigits = 9;

std::optional<WrittenDecimal> AskedDecimal(const Attempt& attempt) {
  const std::optional<WrittenDecimal> decimal = ReadDecimal(attempt.asked.at(0), attempt.separator);
  const std::string_view text = attempt.asked[0];
  // The length is that of the text as typed, blanks included: nine digits and two more characters,
  // enough for a minus and a one-byte separator. Eleven characters pass and twelve are refused.
  if (!decimal || static_cast<int>(text.size()) > kQuestionDigits + 2) return std::nullopt;
  return decimal;
}

std::optional<SectionAnswer> DecimalFraction(const Attempt& attempt, bool working) {
  if (!AskedDecimal(attempt)) return std::nullopt;
  QuestionTexts texts(6, attempt, {.decimalChanged = true}, working);
  texts.Put(decimalNumber, attempt.asked[0]);
  auto written = AnswerOf(DecimalToFraction(texts.Inputs()), {decimalFractionNumerator, decimalFractionDenominator});
  // The denominator is the last text. A 0 there makes no fraction that an answer could be compared
  // with, so the question counts as one that cannot be checked.
  if (!written || !AllWhole(written->texts) || *ReadWhole(written->texts.back()) == 0) return std::nullopt;
  return written;
}

std::vector<FaultyAnswer> DecimalFractionFaults(const Attempt& attempt) {
  // Dereferenced without a test, so DecimalFraction must have accepted the question before.
  const WrittenDecimal asked = *AskedDecimal(attempt);
  std::vector<FaultyAnswer> faults{{Misconception::WrongPlaceValue, asked.value.TimesPowerOfTen(1)},
                                   {Misconception::WrongPlaceValue, asked.value.TimesPowerOfTen(-1)}};
  // 0.D read as 1/D: only a number between -1 and 1 has no whole part.
  const ExactFraction digits = asked.value.TimesPowerOfTen(asked.places);
  // For 0.25 there are two places, so digits is 25 and the fault below is 1/25; for -0.25 it is
  // -1/25.
  const WideInteger d = digits.Negative() ? -digits.Numerator() : digits.Numerator();
  // The denominator is always positive, so these two comparisons say that the value lies strictly
  // between -1 and 1 without dividing.
  const bool belowOne = asked.value.Numerator() < asked.value.Denominator() && -asked.value.Numerator() < asked.value.Denominator();
  // Asking for d above 1 also keeps out 0, for which Of would return nullopt and the dereference
  // below would have no value to take.
  if (asked.places > 0 && belowOne && d > 1)
    faults.push_back({Misconception::DigitsAsDenominator, *ExactFraction::Of(asked.value.Negative() ? -1 : 1, d)});
  return faults;
}

Verdict JudgeDecimalFraction(const Attempt& attempt, const std::vector<std::string>& right) {
  return JudgeFractionAnswer(attempt, FractionOfTexts(right), FormAsked::LowestTerms, DecimalFractionFaults(attempt));
}

// As a mixed number.

// A mixed number's fields as the pupil fills them: the whole part may be
// left empty, as the row leaves it for a fraction between -1 and 1.
struct WrittenMixed {
  bool negative;  // a minus before the whole part alone
  WideInteger whole, numerator, denominator;
  ExactFraction Value() const {
    // The sign covers both parts: negative with 2, 1 and 3 is -(2 + 1/3) = -7/3. The denominator
    // must not be 0, which ReadMixed ensures.
    const ExactFraction magnitude = whole + *ExactFraction::Of(numerator, denominator);
    return negative ? -magnitude : magnitude;
  }
  bool Proper() const {
    // Both terms are compared by magnitude, so a minus on either does not matter for the size.
    // Beside a whole part the numerator may not be negative: 2 1/3 and 0 -1/3 are proper, 2 4/3
    // and 2 -1/3 are not.
    const WideInteger n = numerator < 0 ? -numerator : numerator;
    return n < (denominator < 0 ? -denominator : denominator) && (whole == 0 || numerator >= 0);
  }
};

// Fields are read in order, and the first one that cannot be used ends the reading with an
// Incomplete verdict for it. A denominator of 0 counts as such a field.
std::variant<WrittenMixed, Verdict> ReadMixed(const std::vector<std::string>& texts, std::size_t first) {
  const bool wholeLeftOut = texts.at(first).find_first_not_of(' ') == std::string::npos;
  const std::optional<WideInteger> whole = wholeLeftOut ? std::optional<WideInteger>(0) : ReadWhole(texts[first]);
  if (!whole) return Incomplete(first);
  WideInteger parts[2];
  for (std::size_t i = 1; i <= 2; ++i) {
    const std::optional<WideInteger> part = ReadWhole(texts.at(first + i));
    if (!part || (i == 2 && *part == 0)) return Incomplete(first + i);
    parts[i - 1] = *part;
  }
  // The minus is looked for in the text because the number read from -0 has lost it: -0 1/3 is
  // meant as -1/3. If the numerator has its own minus, the whole part keeps its sign instead, so
  // -2 -1/3 adds up to -7/3 just as -2 1/3 does.
  const bool negative = texts[first].find('-') != std::string::npos && parts[0] >= 0;
  return WrittenMixed{negative, negative ? -*whole : *whole, parts[0], parts[1]};
}

std::optional<SectionAnswer> MixedNumber(const Attempt& attempt, bool working) {
  if (!AskedFraction(attempt)) return std::nullopt;
  QuestionTexts texts(6, attempt, {.decimalFractionChanged = true}, working);
  texts.Put(decimalFractionNumerator, attempt.asked[0]);
  texts.Put(decimalFractionDenominator, attempt.asked[1]);
  auto written = AnswerOf(FractionToMixedNumber(texts.Inputs()), {decimalMixedWhole, decimalMixedNumerator, decimalMixedDenominator});
  // JudgeMixedNumber takes the mixed number out of these texts with std::get, which throws when it
  // finds a Verdict, so the row's answer has to read as a mixed number here.
  if (!written || !std::holds_alternative<WrittenMixed>(ReadMixed(written->texts, 0))) return std::nullopt;
  return written;
}

Verdict JudgeMixedNumber(const Attempt& attempt, const std::vector<std::string>& right) {
  const auto answer = ReadMixed(attempt.answered, 0);
  if (const auto* verdict = std::get_if<Verdict>(&answer)) return *verdict;
  const WrittenMixed mixed = std::get<WrittenMixed>(answer);
  // The value is judged before the form, so an improper fraction part matters only in an answer
  // that is otherwise right.
  if (mixed.Value() != std::get<WrittenMixed>(ReadMixed(right, 0)).Value()) return {.kind = VerdictKind::Wrong};
  // The value, but with a numerator as large as the denominator or larger.
  if (!mixed.Proper()) return {.kind = VerdictKind::RightValue};
  return {.kind = VerdictKind::Right};
}

}  // namespace

QuestionRules DecimalRowRules(Question question) {
  if (question == Question::DecimalToFraction) return {DecimalFraction, DecimalFractionFaults, JudgeDecimalFraction};
  // This question has no faulty rules to compare with, so a wrong value is reported without a
  // closer reason.
  return {MixedNumber, NoFaultyAnswers, JudgeMixedNumber};
}

}  // namespace numlark::practice
