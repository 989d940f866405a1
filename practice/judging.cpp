/*
 * Holds the steps that the checks share, from reading the question to the verdict. Question texts
 * are read strictly and give nullopt when they cannot be used, whereas an answer field that cannot
 * be read gives an Incomplete verdict in place of a value. Values are compared as exact fractions;
 * only RightDecimal lets a rounded one pass. A fraction that misses the right value goes on to
 * WrongAnswer, which looks for the one faulty rule that explains it.
 */
#include "practice/judging.h"

#include <algorithm>
#include <cstdint>

#include "arithmetic/number_theory.h"

namespace numlark::practice {

namespace {

// Counts digits, not size: leading zeros use up the limit too, so ten digits are refused even if
// the value is small.
constexpr std::size_t kQuestionDigits = 9;

// A decimal ends when the denominator has no prime factor but 2 and 5: 40 comes down to 1, 12
// stops at 3. The fraction must be in lowest terms, since 3/6 would leave 3, and the denominator
// must not be 0, which would loop forever.
bool Ends(WideInteger denominator) {
  for (const int prime : {2, 5})
    while (denominator % prime == 0) denominator /= prime;
  return denominator == 1;
}

// value rounded to the places, half away from 0; nullopt where the
// product would not fit.
std::optional<ExactFraction> Rounded(const ExactFraction& value, int places) {
  constexpr WideInteger kRoom = static_cast<WideInteger>(1) << 80;
  const WideInteger n = value.Numerator() < 0 ? -value.Numerator() : value.Numerator();
  if (places > 30 || n > kRoom) return std::nullopt;
  const WideInteger scaled = n * PowerOfTen(places);
  const WideInteger d = value.Denominator();
  WideInteger q = scaled / d;
  // Rounds the magnitude up from half. For 2/3 to two places, 200 / 3 gives 66 with remainder 2,
  // and 4 >= 3 makes it 67. The sign returns afterwards, so -1/8 becomes -0.13.
  if ((scaled % d) * 2 >= d) ++q;
  return ExactFraction::Of(value.Negative() ? -q : q, PowerOfTen(places));
}

}  // namespace

QuestionTexts::QuestionTexts(std::size_t fields, const Attempt& attempt, ChangedFlags flags, bool working) : texts_(fields) {
  inputs_.flags = flags;
  inputs_.working = working;
  inputs_.separator = attempt.separator;
}

// Refilled at each call, so a text put in later shows only after calling again. The reference is
// to this object's own member and must not outlive it.
const SectionInputs& QuestionTexts::Inputs() {
  inputs_.texts.assign(texts_.begin(), texts_.end());
  return inputs_;
}

bool AllWhole(const std::vector<std::string>& texts) {
  return std::all_of(texts.begin(), texts.end(), [](const std::string& text) { return ReadWhole(text).has_value(); });
}

std::optional<SectionAnswer> Wholes(std::optional<SectionAnswer> answer) {
  if (!answer || !AllWhole(answer->texts)) return std::nullopt;
  return answer;
}

// Has no failure path: both texts must be whole numbers, which Wholes ensures, and the denominator
// must not be 0.
ExactFraction FractionOfTexts(const std::vector<std::string>& texts) {
  return *ExactFraction::Of(*ReadWhole(texts.at(0)), *ReadWhole(texts.at(1)));
}

std::optional<WideInteger> QuestionWhole(std::string_view text) {
  // The minus is taken off before counting, so -999999999 still fits.
  const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
  if (digits.size() > kQuestionDigits || !IsDigitString(digits)) return std::nullopt;
  return ReadWhole(text);
}

std::optional<WideInteger> QuestionCount(std::string_view text) {
  // Turns away a minus, which QuestionWhole would accept.
  if (!IsDigitString(text)) return std::nullopt;
  const std::optional<WideInteger> count = QuestionWhole(text);
  if (!count || *count == 0) return std::nullopt;
  return count;
}

// A minus may stand on the numerator only: "-3", "4" is read, "3", "-4" is not.
std::optional<WrittenFraction> AskedFraction(const Attempt& attempt, std::size_t first) {
  const std::optional<WideInteger> n = QuestionWhole(attempt.asked.at(first));
  const std::optional<WideInteger> d = QuestionCount(attempt.asked.at(first + 1));
  if (!n || !d) return std::nullopt;
  return WrittenFraction{*n, *d};
}

std::optional<AskedMixedNumber> AskedMixed(const Attempt& attempt, std::size_t first) {
  const std::optional<WideInteger> w = QuestionWhole(attempt.asked.at(first));
  const std::optional<WideInteger> n = QuestionWhole(attempt.asked.at(first + 1));
  const std::optional<WideInteger> d = QuestionCount(attempt.asked.at(first + 2));
  if (!w || !n || !d) return std::nullopt;
  // Taken from the text because a whole part of "-0" loses its sign as a number: "-0", "1", "2"
  // must still mean -1/2. With a minus on both parts the signs stay on the numbers instead, and
  // -2, -3, 4 gives -8 - 3 = -11 over 4.
  const bool negative = attempt.asked[first].starts_with('-') && !attempt.asked[first + 1].starts_with('-');
  return AskedMixedNumber{negative, negative ? -*w : *w, *n, *d};
}

Verdict Incomplete(std::size_t field) { return {.kind = VerdictKind::Incomplete, .field = field}; }

std::variant<WideInteger, Verdict> ReadWholeAnswer(const Attempt& attempt, std::size_t field) {
  const std::optional<WideInteger> whole = ReadWhole(attempt.answered.at(field));
  if (!whole) return Incomplete(field);
  return *whole;
}

std::variant<WrittenFraction, Verdict> ReadFractionAnswer(const Attempt& attempt, std::size_t numeratorField) {
  WideInteger parts[2];
  // The numerator is read first, so it is the field reported when both are missing.
  for (std::size_t i = 0; i < 2; ++i) {
    auto read = ReadWholeAnswer(attempt, numeratorField + i);
    if (auto* verdict = std::get_if<Verdict>(&read)) return *verdict;
    parts[i] = std::get<WideInteger>(read);
  }
  // A denominator 0 makes no number.
  if (parts[1] == 0) return Incomplete(numeratorField + 1);
  return WrittenFraction{parts[0], parts[1]};
}

std::variant<WrittenDecimal, Verdict> ReadDecimalAnswer(const Attempt& attempt, std::size_t field) {
  const std::optional<WrittenDecimal> decimal = ReadDecimal(attempt.answered.at(field), attempt.separator);
  if (!decimal) return Incomplete(field);
  return *decimal;
}

Verdict WrongAnswer(std::span<const FaultyAnswer> faults, const ExactFraction& answer, const std::optional<WrittenFraction>& written,
                    const ExactFraction& right) {
  std::vector<Misconception> giving;
  for (const FaultyAnswer& fault : faults) {
    // A rule that happens to give the right value cannot explain a wrong answer.
    if (fault.value == right) continue;
    // A fault with a written form must match part by part, once a minus below is moved to the top,
    // so 6/16 does not match 3/8. It cannot match an answer that has no written fraction. Other
    // faults match by value.
    const bool gives = fault.written ? written && written->SignOnNumerator() == *fault.written : fault.value == answer;
    // A rule counts once however many of its faults match; two different rules leave the
    // misconception unnamed.
    if (gives && std::find(giving.begin(), giving.end(), fault.rule) == giving.end()) giving.push_back(fault.rule);
  }
  Verdict verdict{.kind = VerdictKind::Wrong};
  if (giving.size() == 1) verdict.misconception = giving.front();
  return verdict;
}

void AddOnePartOnly(std::vector<FaultyAnswer>& faults, const WrittenFraction& fraction) {
  const auto common = static_cast<std::uint64_t>(GreatestCommonDivisorOf(fraction.numerator, fraction.denominator));
  // A common divisor of 0 arises only from 0/0, which has no value to offer.
  if (common == 0) return;
  for (const std::uint64_t factor : Divisors(common)) {
    // Dividing by 1 would give back the fraction itself. For 6/8 only 2 remains, giving 3/8 and
    // 6/4.
    if (factor == 1) continue;
    const auto divisor = static_cast<WideInteger>(factor);
    for (const WrittenFraction one : {WrittenFraction{fraction.numerator / divisor, fraction.denominator},
                                      WrittenFraction{fraction.numerator, fraction.denominator / divisor}})
      faults.push_back({Misconception::OnePartOnly, *one.Value(), one.SignOnNumerator()});
  }
}

std::vector<FaultyAnswer> NoFaultyAnswers(const Attempt&) { return {}; }

Verdict JudgeFraction(const WrittenFraction& answer, const ExactFraction& right, FormAsked form, std::span<const FaultyAnswer> faults) {
  // Needs a denominator other than 0, which ReadFractionAnswer has made sure of for a pupil's
  // fields.
  const ExactFraction value = *answer.Value();
  if (value == right) {
    // With 1/2 right, 2/4 is Right for AnyFraction but only RightValue for LowestTerms. Zero over
    // any denominator passes as lowest.
    if (form == FormAsked::LowestTerms && !answer.InLowestTerms())
      return {.kind = VerdictKind::RightValue, .misconception = Misconception::NotLowestTerms};
    return {.kind = VerdictKind::Right};
  }
  return WrongAnswer(faults, value, answer, right);
}

Verdict JudgeFractionAnswer(const Attempt& attempt, const ExactFraction& right, FormAsked form, std::span<const FaultyAnswer> faults) {
  const auto answer = ReadFractionAnswer(attempt, 0);
  if (const auto* verdict = std::get_if<Verdict>(&answer)) return *verdict;
  return JudgeFraction(std::get<WrittenFraction>(answer), right, form, faults);
}

bool RightDecimal(const WrittenDecimal& answer, const ExactFraction& value, const ExactFraction& shown) {
  if (answer.value == value || answer.value == shown) return true;
  // A value no decimal ends is rounded, to two places at least.
  if (Ends(value.Denominator()) || answer.places < 2) return false;
  // For 1/3, 0.33 passes and 0.34 does not. If Rounded gives nullopt, the comparison is false and
  // the answer is not accepted.
  return Rounded(value, answer.places) == answer.value;
}

}  // namespace numlark::practice
