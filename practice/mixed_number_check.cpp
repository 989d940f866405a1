// The mixed number row's questions: the mixed number as an improper
// fraction, that fraction in lowest terms, and as a decimal.
#include <string>

#include "practice/judging.h"
#include "practice/section_checks.h"
#include "sections/mixed_number.h"
#include "sections/simplified_fraction.h"

namespace numlark::practice {

namespace {

// Into the improper fraction.

std::optional<SectionAnswer> ImproperFraction(const Attempt& attempt, bool working) {
  // The numbers asked are read first, and nullopt is returned where they are no mixed number.
  // ImproperFractionFaults dereferences the same reading without a check, so it needs an attempt
  // that passes here.
  if (!AskedMixed(attempt, 0)) return std::nullopt;
  using enum MixedNumberField;
  QuestionTexts texts(5, attempt, {.mixedChanged = true}, working);
  texts.Put(mixedWhole, attempt.asked[0]);
  texts.Put(mixedNumerator, attempt.asked[1]);
  texts.Put(mixedDenominator, attempt.asked[2]);
  return Wholes(AnswerOf(ConvertMixedNumber(texts.Inputs()), {improperNumerator, improperDenominator}));
}

std::vector<FaultyAnswer> ImproperFractionFaults(const Attempt& attempt) {
  const AskedMixedNumber mixed = *AskedMixed(attempt, 0);
  // For 2 3/4, where 11/4 is right, these give 2 + 3 = 5 and 2 × 3 + 4 = 10 as the numerators over
  // 4.
  return {
      {Misconception::WholeAddedToNumerator, mixed.By([](WideInteger w, WideInteger n, WideInteger) { return w + n; })},
      {Misconception::WholeTimesNumerator, mixed.By([](WideInteger w, WideInteger n, WideInteger d) { return w * n + d; })},
  };
}

Verdict JudgeImproperFraction(const Attempt& attempt, const std::vector<std::string>& right) {
  return JudgeFractionAnswer(attempt, FractionOfTexts(right), FormAsked::AnyFraction, ImproperFractionFaults(attempt));
}

// In lowest terms.

std::optional<SectionAnswer> LowestTerms(const Attempt& attempt, bool working) {
  if (!AskedFraction(attempt)) return std::nullopt;
  using enum SimplifiedFractionField;
  QuestionTexts texts(5, attempt, {}, working);
  texts.Put(improperNumerator, attempt.asked[0]);
  texts.Put(improperDenominator, attempt.asked[1]);
  return Wholes(AnswerOf(ReduceFraction(texts.Inputs()), {simplifiedNumerator, simplifiedDenominator}));
}

std::vector<FaultyAnswer> LowestTermsFaults(const Attempt& attempt) {
  std::vector<FaultyAnswer> faults;
  // The fraction is dereferenced unchecked, so the attempt must be one that LowestTerms can read.
  AddOnePartOnly(faults, *AskedFraction(attempt));
  return faults;
}

Verdict JudgeLowestTerms(const Attempt& attempt, const std::vector<std::string>& right) {
  return JudgeFractionAnswer(attempt, FractionOfTexts(right), FormAsked::LowestTerms, LowestTermsFaults(attempt));
}

// As a decimal.

std::optional<SectionAnswer> DecimalValue(const Attempt& attempt, bool working) {
  if (!AskedFraction(attempt)) return std::nullopt;
  using enum SimplifiedFractionField;
  QuestionTexts texts(5, attempt, {.simplifiedChanged = true}, working);
  texts.Put(improperNumerator, attempt.asked[0]);
  texts.Put(improperDenominator, attempt.asked[1]);
  auto written = AnswerOf(WriteDecimalValue(texts.Inputs()), {decimalValue});
  // The text is read back with the attempt's separator, and an answer that is no readable decimal
  // is dropped. JudgeDecimalValue dereferences the same reading of the right answer and depends on
  // this.
  if (!written || !ReadDecimal(written->texts.front(), attempt.separator)) return std::nullopt;
  return written;
}

std::vector<FaultyAnswer> DecimalValueFaults(const Attempt& attempt) {
  const WrittenFraction asked = *AskedFraction(attempt);
  const ExactFraction value = *asked.Value();
  // The decimal point slipped one place either way: 1/4 gives 2.5 and 0.025 beside the right 0.25.
  std::vector<FaultyAnswer> faults{{Misconception::WrongPlaceValue, value.TimesPowerOfTen(1)},
                                   {Misconception::WrongPlaceValue, value.TimesPowerOfTen(-1)}};
  // 1/D read back as 0.D.
  if (asked.numerator == 1 && asked.denominator > 1) {
    // The denominator's digit count picks the power of ten: 1/8 gives 8/10, read as 0.8, and 1/25
    // gives 25/100. 1/1 is left out by the condition above.
    const int digits = static_cast<int>(std::to_string(static_cast<long long>(asked.denominator)).size());
    faults.push_back({Misconception::DigitsAsDenominator, *ExactFraction::Of(asked.denominator, PowerOfTen(digits))});
  }
  return faults;
}

Verdict JudgeDecimalValue(const Attempt& attempt, const std::vector<std::string>& right) {
  const auto answer = ReadDecimalAnswer(attempt, 0);
  // A Verdict in place of a decimal ends the judging here and is passed on as it stands.
  if (const auto* verdict = std::get_if<Verdict>(&answer)) return *verdict;
  const WrittenDecimal decimal = std::get<WrittenDecimal>(answer);
  const ExactFraction value = *AskedFraction(attempt)->Value();
  // A decimal that ends cannot equal a value such as 1/3, so RightDecimal is given both the exact
  // value and the value of the section's written decimal.
  if (RightDecimal(decimal, value, ReadDecimal(right.front(), attempt.separator)->value)) return {.kind = VerdictKind::Right};
  return WrongAnswer(DecimalValueFaults(attempt), decimal.value, std::nullopt, value);
}

}  // namespace

QuestionRules MixedNumberRowRules(Question question) {
  if (question == Question::MixedToImproper) return {ImproperFraction, ImproperFractionFaults, JudgeImproperFraction};
  if (question == Question::LowestTerms) return {LowestTerms, LowestTermsFaults, JudgeLowestTerms};
  // Any question other than the two above gets the decimal rules, so callers must pass only this
  // row's questions.
  return {DecimalValue, DecimalValueFaults, JudgeDecimalValue};
}

}  // namespace numlark::practice
