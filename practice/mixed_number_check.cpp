// The mixed number row's questions: the mixed number as an improper
// fraction, that fraction in lowest terms, and as a decimal.
#include <string>

#include "practice/judging.h"
#include "practice/section_checks.h"
#include "sections/mixed_number.h"
#include "sections/simplified_fraction.h"

namespace numlark::practice {

namespace {

std::optional<std::vector<std::string>> Wholes(std::optional<std::vector<std::string>> texts) {
  if (!texts || !AllWhole(*texts)) return std::nullopt;
  return texts;
}

ExactFraction FractionOfTexts(const std::vector<std::string>& texts) {
  return *ExactFraction::Of(*ReadWhole(texts.at(0)), *ReadWhole(texts.at(1)));
}

// Into the improper fraction.

std::optional<std::vector<std::string>> ImproperFraction(const Attempt& attempt) {
  if (!AskedMixed(attempt, 0)) return std::nullopt;
  using enum MixedNumberField;
  QuestionTexts texts(5, attempt, {.mixedChanged = true});
  texts.Put(mixedWhole, attempt.asked[0]);
  texts.Put(mixedNumerator, attempt.asked[1]);
  texts.Put(mixedDenominator, attempt.asked[2]);
  return Wholes(WrittenTexts(ConvertMixedNumber(texts.Inputs()), {improperNumerator, improperDenominator}));
}

std::vector<FaultyAnswer> ImproperFractionFaults(const Attempt& attempt) {
  const AskedMixedNumber mixed = *AskedMixed(attempt, 0);
  return {
      {Misconception::WholeAddedToNumerator, mixed.By([](WideInteger w, WideInteger n, WideInteger) { return w + n; })},
      {Misconception::WholeTimesNumerator, mixed.By([](WideInteger w, WideInteger n, WideInteger d) { return w * n + d; })},
  };
}

Verdict JudgeImproperFraction(const Attempt& attempt, const std::vector<std::string>& right) {
  const auto answer = ReadFractionAnswer(attempt, 0);
  if (const auto* verdict = std::get_if<Verdict>(&answer)) return *verdict;
  return JudgeFraction(std::get<WrittenFraction>(answer), FractionOfTexts(right), FormAsked::AnyFraction, ImproperFractionFaults(attempt));
}

// In lowest terms.

std::optional<std::vector<std::string>> LowestTerms(const Attempt& attempt) {
  if (!AskedFraction(attempt)) return std::nullopt;
  using enum SimplifiedFractionField;
  QuestionTexts texts(5, attempt, {});
  texts.Put(improperNumerator, attempt.asked[0]);
  texts.Put(improperDenominator, attempt.asked[1]);
  return Wholes(WrittenTexts(ReduceFraction(texts.Inputs()), {simplifiedNumerator, simplifiedDenominator}));
}

std::vector<FaultyAnswer> LowestTermsFaults(const Attempt& attempt) {
  std::vector<FaultyAnswer> faults;
  AddOnePartOnly(faults, *AskedFraction(attempt));
  return faults;
}

Verdict JudgeLowestTerms(const Attempt& attempt, const std::vector<std::string>& right) {
  const auto answer = ReadFractionAnswer(attempt, 0);
  if (const auto* verdict = std::get_if<Verdict>(&answer)) return *verdict;
  return JudgeFraction(std::get<WrittenFraction>(answer), FractionOfTexts(right), FormAsked::LowestTerms, LowestTermsFaults(attempt));
}

// As a decimal.

std::optional<std::vector<std::string>> DecimalValue(const Attempt& attempt) {
  if (!AskedFraction(attempt)) return std::nullopt;
  using enum SimplifiedFractionField;
  QuestionTexts texts(5, attempt, {.simplifiedChanged = true});
  texts.Put(improperNumerator, attempt.asked[0]);
  texts.Put(improperDenominator, attempt.asked[1]);
  auto written = WrittenTexts(WriteDecimalValue(texts.Inputs()), {decimalValue});
  if (!written || !ReadDecimal(written->front(), attempt.separator)) return std::nullopt;
  return written;
}

std::vector<FaultyAnswer> DecimalValueFaults(const Attempt& attempt) {
  const WrittenFraction asked = *AskedFraction(attempt);
  const ExactFraction value = *asked.Value();
  std::vector<FaultyAnswer> faults{{Misconception::WrongPlaceValue, value.TimesPowerOfTen(1)},
                                   {Misconception::WrongPlaceValue, value.TimesPowerOfTen(-1)}};
  // 1/D read back as 0.D.
  if (asked.numerator == 1 && asked.denominator > 1) {
    const int digits = static_cast<int>(std::to_string(static_cast<long long>(asked.denominator)).size());
    faults.push_back({Misconception::DigitsAsDenominator, *ExactFraction::Of(asked.denominator, PowerOfTen(digits))});
  }
  return faults;
}

Verdict JudgeDecimalValue(const Attempt& attempt, const std::vector<std::string>& right) {
  const auto answer = ReadDecimalAnswer(attempt, 0);
  if (const auto* verdict = std::get_if<Verdict>(&answer)) return *verdict;
  const WrittenDecimal decimal = std::get<WrittenDecimal>(answer);
  const ExactFraction value = *AskedFraction(attempt)->Value();
  if (RightDecimal(decimal, value, ReadDecimal(right.front(), attempt.separator)->value)) return {.kind = VerdictKind::Right};
  return WrongAnswer(DecimalValueFaults(attempt), decimal.value, std::nullopt, value);
}

}  // namespace

QuestionRules MixedNumberRowRules(Question question) {
  if (question == Question::MixedToImproper) return {ImproperFraction, ImproperFractionFaults, JudgeImproperFraction};
  if (question == Question::LowestTerms) return {LowestTerms, LowestTermsFaults, JudgeLowestTerms};
  return {DecimalValue, DecimalValueFaults, JudgeDecimalValue};
}

}  // namespace numlark::practice
