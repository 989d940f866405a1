/*
 * Turns the texts of the arithmetic row into the written steps of the calculation, in exact
 * whole-number arithmetic. ArithmeticRowWorking screens the texts, parses them into six integers
 * and hands them to Calculated. There both operands become improper fractions with positive
 * denominators, the chosen operation combines them, and the result is reduced and then shown as a
 * decimal and, where improper, as a mixed number. The helpers append their steps to one shared
 * Working, so the order of the calls is the order of the lines a reader sees. A number too big to
 * write ends the calculation with an exception, which becomes a reason for having no working.
 */
#include <cctype>
#include <numeric>
#include <optional>

#include "arithmetic/errors.h"
#include "sections/section_working.h"
#include "sections/working_steps.h"
#include "sections/zero_denominator.h"

namespace numlark {

namespace {

// A text of blanks, a sign and at most 18 digits: a whole number that 64 bits
// hold exactly, as the number rules read it.
std::optional<WideInteger> WholeText(std::string_view text) {
  // A text of blanks alone gives npos here, and the end below wraps round to 0, so the npos test
  // must come before pos is used as an index.
  std::size_t pos = text.find_first_not_of(' ');
  const std::size_t end = text.find_last_not_of(' ') + 1;
  if (pos == std::string_view::npos) return std::nullopt;
  const bool negative = text[pos] == '-';
  if (text[pos] == '+' || text[pos] == '-') ++pos;
  const std::string_view digits = text.substr(pos, end - pos);
  // Eighteen digits stay below 10^18, under the 2^63 limit of about 9.22 × 10^18, so std::stoll
  // cannot overflow. Leading zeros count towards the eighteen.
  constexpr std::size_t kLongestDigits = 18;
  // A sign with nothing after it leaves digits empty and is refused here, before std::stoll could
  // throw on it.
  if (digits.empty() || digits.size() > kLongestDigits || !IsDigitString(digits)) return std::nullopt;
  const WideInteger value = std::stoll(std::string(digits));
  return negative ? -value : value;
}

// Thrown by Fit and Times and caught in ArithmeticRowWorking; the steps gathered so far are
// dropped with it.
struct TooLarge {};

// Every number the working writes must fit a whole number's 64 bits.
WideInteger Fit(WideInteger value) {
  if (!FitsWhole(value)) throw TooLarge();
  return value;
}

// The overflow test must come before Fit, because a product that wrapped round could land back
// inside the range Fit accepts.
WideInteger Times(WideInteger a, WideInteger b) {
  WideInteger product = 0;
  if (__builtin_mul_overflow(a, b, &product)) throw TooLarge();
  return Fit(product);
}

// The denominator may be negative until SignOnTop has run; the steps after it count on a positive
// one.
struct SignedFraction {
  WideInteger numerator, denominator;
  Fraction Written() const { return FractionOf(numerator, denominator); }
};

// W N/D as an improper fraction. Each of the three is below 10^18, so the
// 128-bit sum of products is exact; it must fit the working's 64 bits.
SignedFraction AddImproper(Working& working, std::string_view wholeText, std::string_view numeratorText,
                           WideInteger w, WideInteger n, WideInteger d) {
  // The signs are read from the texts because the parsed values can lose them: "-0" parses to
  // plain 0.
  const TypedMixedNumber mixed{wholeText.starts_with('-'), numeratorText.starts_with('-'), w, n, d};
  const SignedFraction improper{Fit(mixed.ImproperNumerator()), d};
  working.push_back(MixedToImproperStep(mixed, improper.numerator));
  return improper;
}

// The sign on the top, the bottom positive.
SignedFraction SignOnTop(Working& working, SignedFraction f) {
  // The denominator is not 0, since the caller has refused that already. 3/-4 becomes -3/4, and a
  // step is written only when a sign moves.
  if (f.denominator > 0) return f;
  const SignedFraction moved{-f.numerator, -f.denominator};
  working.push_back({StepKind::SignToNumerator, {f.Written(), moved.Written()}});
  return moved;
}

// Needs a denominator that is a multiple of the fraction's own, or the factor would be cut short:
// 1/4 brought to 12 takes factor 3 and gives 3/12.
SignedFraction BroughtTo(Working& working, SignedFraction f, WideInteger denominator) {
  if (f.denominator == denominator) return f;
  const WideInteger factor = denominator / f.denominator;
  const SignedFraction brought{Times(f.numerator, factor), denominator};
  working.push_back({StepKind::BroughtToDenominator, {f.Written(), brought.Written(), WholeOf(factor)}});
  return brought;
}

SignedFraction PlusOrMinus(Working& working, SignedFraction a, SignedFraction b, bool plus) {
  // The least common multiple, dividing before multiplying to keep the numbers small: 4 and 6 have
  // divisor 2, so 4 / 2 * 6 = 12. The casts to unsigned need the positive denominators that
  // SignOnTop leaves.
  const WideInteger common = Times(a.denominator / std::gcd(static_cast<std::uint64_t>(a.denominator), static_cast<std::uint64_t>(b.denominator)), b.denominator);
  // Equal denominators are already common: nothing to say.
  if (a.denominator != b.denominator)
    working.push_back({StepKind::CommonDenominator, {WholeOf(a.denominator), WholeOf(b.denominator), WholeOf(common)}});
  a = BroughtTo(working, a, common);
  b = BroughtTo(working, b, common);
  // The sum stays unreduced: 1/4 + 1/6 becomes 3/12 + 2/12 = 5/12, and Calculated reduces whatever
  // comes back.
  const SignedFraction result{Fit(plus ? a.numerator + b.numerator : a.numerator - b.numerator), common};
  working.push_back({plus ? StepKind::Sum : StepKind::Difference, {a.Written(), b.Written(), result.Written()}});
  return result;
}

SignedFraction Multiplied(Working& working, SignedFraction a, SignedFraction b) {
  const SignedFraction product{Times(a.numerator, b.numerator), Times(a.denominator, b.denominator)};
  working.push_back({StepKind::ProductOfFractions, {a.Written(), b.Written(), product.Written()}});
  return product;
}

Working Calculated(const ArithmeticInputs& inputs, const std::array<WideInteger, 6>& v) {
  Working working;
  SignedFraction a = AddImproper(working, inputs.texts[0], inputs.texts[1], v[0], v[1], v[2]);
  SignedFraction b = AddImproper(working, inputs.texts[3], inputs.texts[4], v[3], v[4], v[5]);
  a = SignOnTop(working, a);
  b = SignOnTop(working, b);

  SignedFraction result{};
  switch (inputs.operation) {
    case Operation::Plus:
    case Operation::Minus:
      result = PlusOrMinus(working, a, b, inputs.operation == Operation::Plus);
      break;
    case Operation::Multiply:
      result = Multiplied(working, a, b);
      break;
    case Operation::Divide: {
      // A fresh Working replaces the steps already written, so the refusal stands alone. The test
      // must come before the reciprocal, whose denominator would be 0.
      if (b.numerator == 0) return {{StepKind::DivisionByZeroRefused, {}}};
      // Turning the fraction over would put a negative numerator at the bottom, so both signs are
      // flipped: -2/3 gives -3/2, not 3/-2.
      const SignedFraction reciprocal = b.numerator < 0 ? SignedFraction{-b.denominator, -b.numerator} : SignedFraction{b.denominator, b.numerator};
      working.push_back({StepKind::DivisionByReciprocal, {a.Written(), b.Written(), reciprocal.Written()}});
      result = Multiplied(working, a, reciprocal);
      break;
    }
  }
  const Fraction reduced = AddReduction(working, result.numerator, result.denominator);
  // The window divides the reduced values, each stored as a double.
  const double top = (reduced.numerator.negative ? -1.0 : 1.0) * static_cast<double>(reduced.numerator.magnitude);
  const double bottom = static_cast<double>(reduced.denominator.magnitude);
  // The magnitude is widened before it is negated; negating it as an unsigned number would wrap
  // round.
  const WideInteger n = reduced.numerator.negative ? -WideInteger{reduced.numerator.magnitude} : WideInteger{reduced.numerator.magnitude};
  const WideInteger d = reduced.denominator.magnitude;
  working.push_back(DecimalStep(n, d, Div(top, bottom)));
  // An improper result ends as the mixed number pupils write.
  if (d > 1 && (n < 0 ? -n : n) > d) AddMixedNumber(working, n, d);
  return working;
}

}  // namespace

Working ArithmeticRowWorking(const ArithmeticInputs& inputs) {
  if (ArithmeticRowWaits(inputs)) return NoWorkingBecause(NoWorkingReason::WaitingForInput);
  const auto& texts = inputs.texts;
  // Tested on the texts before any parsing, so the divisions in Calculated never meet a zero
  // denominator.
  if (IsZeroValue(texts[2], inputs.separator) || IsZeroValue(texts[5], inputs.separator))
    return NoWorkingBecause(NoWorkingReason::CalculationFailed);

  std::array<WideInteger, 6> values{};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const std::optional<WideInteger> value = WholeText(texts[i]);
    if (!value) {
      try {
        // Called only to see whether it throws, its value unused: a text that cannot be read fails
        // the calculation, while one that reads as a number but not as a short whole one gets the
        // NotWholeInputs step.
        ParseNumber(texts[i], inputs.separator);
      } catch (const CalculationError&) {
        return NoWorkingBecause(NoWorkingReason::CalculationFailed);
      }
      return {{StepKind::NotWholeInputs, {}}};
    }
    values[i] = *value;
  }
  try {
    return Calculated(inputs, values);
  } catch (const TooLarge&) {
    return NoWorkingBecause(NoWorkingReason::TooLarge);
  }
}

}  // namespace numlark
