// The arithmetic row: the sum, difference, product or quotient of two mixed
// numbers, and the working's fractions the pupil chooses to fill in.
#include <algorithm>
#include <initializer_list>
#include <string>

#include "practice/judging.h"
#include "practice/section_checks.h"
#include "sections/arithmetic_row.h"
#include "sections/section_working.h"

namespace numlark::practice {

namespace {

using enum ArithmeticField;

// The answer fields in order: both operands as fractions, the unreduced
// result, the reduced result, its decimal value.
constexpr std::initializer_list<ArithmeticField> kAnswerFields{
    firstConvertedNumerator, firstConvertedDenominator, secondConvertedNumerator, secondConvertedDenominator, unreducedNumerator,
    unreducedDenominator,    reducedNumerator,          reducedDenominator,       reducedDecimal};
// Positions in kAnswerFields where the unreduced pair, the reduced pair and the decimal value
// start. The eight fields before kDecimal are pairs of numerator and denominator, so reordering
// the list means changing these as well.
constexpr std::size_t kUnreduced = 4, kReduced = 6, kDecimal = 8;

struct AskedOperands {
  AskedMixedNumber first, second;
};

std::optional<AskedOperands> Asked(const Attempt& attempt) {
  // The first operand starts at field 0 and the second at field 3, each as whole part, numerator
  // and denominator.
  const std::optional<AskedMixedNumber> first = AskedMixed(attempt, 0), second = AskedMixed(attempt, 3);
  if (!first || !second) return std::nullopt;
  return AskedOperands{*first, *second};
}

std::optional<SectionAnswer> RowAnswers(const Attempt& attempt, bool working) {
  if (!Asked(attempt)) return std::nullopt;
  ArithmeticInputs inputs{.texts = {}, .operation = attempt.operation, .separator = attempt.separator};
  std::copy(attempt.asked.begin(), attempt.asked.begin() + 6, inputs.texts.begin());
  SearchBudget budget;
  const std::optional<ArithmeticOutcome> outcome = ComputeArithmeticRow(inputs, budget);
  if (!outcome) return std::nullopt;
  auto written = AnswerOf(*outcome, kAnswerFields);
  if (!written) return std::nullopt;
  const std::vector<std::string>& texts = written->texts;
  // JudgeRow and RowFaults dereference ReadWhole and ReadDecimal on these texts without a test, so
  // an outcome whose texts cannot be read back is refused here: the first eight as whole numbers,
  // the last as a decimal.
  if (!AllWhole({texts.begin(), texts.begin() + kDecimal}) || !ReadDecimal(texts.back(), attempt.separator)) return std::nullopt;
  // The row's working needs none of its searches, so it is built apart.
  if (working) written->working = ArithmeticRowWorking(inputs);
  return written;
}

// The operation done on two fractions; nullopt for a division by 0.
std::optional<ExactFraction> Operate(Operation operation, const ExactFraction& a, const ExactFraction& b) {
  switch (operation) {
    case Operation::Plus:
      return a + b;
    case Operation::Minus:
      return a - b;
    case Operation::Multiply:
      return a * b;
    case Operation::Divide:
      break;
  }
  return a.DividedBy(b);
}

// Over the lowest common multiple, the larger denominator or their product,
// the numerators kept; or numerators and denominators added across.
void AddPlusOrMinusFaults(std::vector<FaultyAnswer>& faults, const AskedOperands& asked, WideInteger sign) {
  const WideInteger b = asked.first.denominator, d = asked.second.denominator;
  // For 1/2 + 1/3 this is 1 + 1 = 2. Added across that gives 2/5, and the loop below makes 2/6,
  // 2/3 and 2/6 of it.
  const WideInteger numerators = asked.first.ImproperNumerator() + sign * asked.second.ImproperNumerator();
  // For minus the denominators are subtracted too, so equal ones give 0, Of returns nullopt and no
  // fault is added.
  if (const auto across = ExactFraction::Of(numerators, b + sign * d)) faults.push_back({Misconception::AddedAcross, *across});
  // With equal denominators the numerators need no renaming, and keeping them as they are is the
  // right way.
  if (b == d) return;
  // Dividing by the common divisor before multiplying gives the lowest common multiple: 4 and 6
  // make 4 / 2 * 6 = 12.
  for (const WideInteger common : {b / GreatestCommonDivisorOf(b, d) * d, std::max(b, d), b * d})
    faults.push_back({Misconception::NumeratorsNotRenamed, *ExactFraction::Of(numerators, common)});
}

void AddMultiplyFaults(std::vector<FaultyAnswer>& faults, const AskedOperands& asked) {
  // 1/5 * 2/5 becomes 2/5 by this rule instead of 2/25.
  if (asked.first.denominator == asked.second.denominator)
    faults.push_back({Misconception::KeptCommonDenominator,
                      *ExactFraction::Of(asked.first.ImproperNumerator() * asked.second.ImproperNumerator(), asked.first.denominator)});
  // Each operand as its whole part and its fraction, both with its sign.
  const auto whole = [](const AskedMixedNumber& m) -> ExactFraction { return m.negative ? -m.whole : m.whole; };
  const auto part = [](const AskedMixedNumber& m) {
    const ExactFraction fraction = *ExactFraction::Of(m.numerator, m.denominator);
    return m.negative ? -fraction : fraction;
  };
  // Without whole parts this rule would give the right product. For 2 1/2 * 3 1/3 it gives 2 * 3 +
  // 1/2 * 1/3 = 6 1/6 instead of 8 1/3.
  if (asked.first.whole != 0 || asked.second.whole != 0)
    faults.push_back({Misconception::WholePartsApart, whole(asked.first) * whole(asked.second) + part(asked.first) * part(asked.second)});
}

void AddDivideFaults(std::vector<FaultyAnswer>& faults, const AskedOperands& asked) {
  const ExactFraction a = asked.first.Value(), b = asked.second.Value();
  faults.push_back({Misconception::NoReciprocal, a * b});
  // A first operand of 0 has no reciprocal. For 2/3 divided by 4/5, flipping the wrong fraction
  // gives 3/2 * 4/5 = 6/5, leaving out the flip gives 8/15, and the right answer is 5/6.
  if (a.Numerator() != 0)
    faults.push_back({Misconception::FlippedWrongFraction, *ExactFraction::Of(a.Denominator(), a.Numerator()) * b});
}

std::vector<FaultyAnswer> RowFaults(const Attempt& attempt) {
  // Needs a question that Asked can read. Check and FaultyAnswers see to that by calling
  // RowAnswers first.
  const AskedOperands asked = *Asked(attempt);
  std::vector<FaultyAnswer> faults;
  switch (attempt.operation) {
    case Operation::Plus:
    case Operation::Minus:
      AddPlusOrMinusFaults(faults, asked, attempt.operation == Operation::Plus ? 1 : -1);
      break;
    case Operation::Multiply:
      AddMultiplyFaults(faults, asked);
      break;
    case Operation::Divide:
      AddDivideFaults(faults, asked);
      break;
  }
  // The operands made improper by a faulty rule, then worked the right way.
  const std::pair<Misconception, WideInteger (*)(WideInteger, WideInteger, WideInteger)> conversions[] = {
      {Misconception::WholeAddedToNumerator, [](WideInteger w, WideInteger n, WideInteger) { return w + n; }},
      {Misconception::WholeTimesNumerator, [](WideInteger w, WideInteger n, WideInteger d) { return w * n + d; }},
  };
  for (const auto& conversion : conversions) {
    // An operand without a whole part needs no conversion and keeps its right value. For 2 3/4 the
    // two rules make the numerator 2 + 3 = 5 and 2 * 3 + 4 = 10, where 11 is right.
    const auto convert = [&](const AskedMixedNumber& m) { return m.whole == 0 ? m.Value() : m.By(conversion.second); };
    // A faulty conversion can turn the divisor into 0; the division then has no result and no
    // fault is added.
    if (const auto result = Operate(attempt.operation, convert(asked.first), convert(asked.second))) faults.push_back({conversion.first, *result});
  }
  if (const auto right = Operate(attempt.operation, asked.first.Value(), asked.second.Value()); right && right->Negative())
    faults.push_back({Misconception::SignLost, -*right});
  // The unreduced result the row writes, reduced in one part only.
  if (const auto row = RowAnswers(attempt, false))
    AddOnePartOnly(faults, WrittenFraction{*ReadWhole(row->texts.at(kUnreduced)), *ReadWhole(row->texts.at(kUnreduced + 1))});
  return faults;
}

// A text made up of blanks alone counts as empty, like one with no characters.
bool Empty(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

Verdict JudgeRow(const Attempt& attempt, const std::vector<std::string>& right) {
  // Takes the numerator at field and the denominator right after it.
  const auto rightPair = [&](std::size_t field) { return *ExactFraction::Of(*ReadWhole(right[field]), *ReadWhole(right[field + 1])); };
  // The result is always checked; the working's fractions where filled in.
  const auto result = ReadFractionAnswer(attempt, kReduced);
  if (const auto* verdict = std::get_if<Verdict>(&result)) return *verdict;
  // The first wrong field of the working, kept until the result itself has been judged.
  std::optional<std::size_t> wrongField;
  for (std::size_t field = 0; field < kReduced; field += 2) {
    // A pair is passed over only when both of its fields are empty. With one of them filled in it
    // is read like any other answer, and a verdict from that reading ends the judging.
    if (Empty(attempt.answered.at(field)) && Empty(attempt.answered.at(field + 1))) continue;
    const auto pair = ReadFractionAnswer(attempt, field);
    if (const auto* verdict = std::get_if<Verdict>(&pair)) return *verdict;
    // Compared by value, so the pupil need not write the pair as the row does: 2/4 passes for 1/2.
    if (!wrongField && *std::get<WrittenFraction>(pair).Value() != rightPair(field)) wrongField = field;
  }
  const ExactFraction value = rightPair(kReduced);
  if (!Empty(attempt.answered.at(kDecimal))) {
    const auto decimal = ReadDecimalAnswer(attempt, kDecimal);
    if (const auto* verdict = std::get_if<Verdict>(&decimal)) return *verdict;
    // Reading comes before this test, so a decimal that cannot be read returns its verdict even
    // when an earlier field is already wrong.
    if (!wrongField && !RightDecimal(std::get<WrittenDecimal>(decimal), value, ReadDecimal(right[kDecimal], attempt.separator)->value))
      wrongField = kDecimal;
  }
  const Verdict verdict = JudgeFraction(std::get<WrittenFraction>(result), value, FormAsked::LowestTerms, RowFaults(attempt));
  // A wrong result is reported first, with what JudgeFraction found. Otherwise a wrong field in
  // the working turns even a right result into Wrong, pointing at that field.
  if (verdict.kind == VerdictKind::Wrong || !wrongField) return verdict;
  return {.kind = VerdictKind::Wrong, .field = wrongField};
}

}  // namespace

QuestionRules ArithmeticRules() { return {RowAnswers, RowFaults, JudgeRow}; }

}  // namespace numlark::practice
