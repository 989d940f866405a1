/*
 * Turns a step of a working into a sentence. WorkingTemplate picks the English sentence form by
 * the step's kind, or by its reason when there is no working, and FillWorkingTemplate puts the
 * step's values into it, each written by PlainText. A view can translate the form between those
 * two calls; WorkingText runs them back to back for English. The tables are constant and looked up
 * by enum value, so their order has to follow the enums, which is checked at compile time.
 */
#include "sections/working_text.h"

#include <array>
#include <cstddef>
#include <type_traits>

// The translators' tools find the sentences by this marker; it changes
// nothing, so this layer needs no toolkit for it.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
#ifndef QT_TRANSLATE_NOOP3
// Expands to a braced pair, so that it can initialise a struct of source text and comment, as
// kTimesSign does below.
#define QT_TRANSLATE_NOOP3(scope, x, comment) {x, comment}
#endif

namespace numlark {

namespace {

// The placeholders count the step's values from 1, so %4 is values[3]. If a step is built with its
// values in another order, the code still compiles but the sentence says something false, so
// change the two together. `kind` is read only by the order check; the lookup goes by position.
struct StepSentence {
  StepKind kind;
  const char* text;
};

// Every sentence of the working, one per step kind. Numbers are never
// glued to words outside these sentences, so a translation may put them
// anywhere.
constexpr StepSentence kStepSentences[] = {
    {StepKind::MixedToImproper, QT_TRANSLATE_NOOP("Working", "Whole part times denominator, plus numerator: %1 × %2 + %3 = %4, so %5 = %6.")},
    {StepKind::ImproperToMixed, QT_TRANSLATE_NOOP("Working", "%1 ÷ %2 = %3 remainder %4, so %5 = %6.")},
    {StepKind::SignedMixedToImproper, QT_TRANSLATE_NOOP("Working", "The whole part counts with its own sign: %1 = (%2 × %3 + %4)/%3 = %5.")},
    {StepKind::NegativeMixedToImproper, QT_TRANSLATE_NOOP("Working", "The minus sign of the whole part makes the whole mixed number negative: %1 = -(%2 × %3 + %4)/%3 = %5.")},
    {StepKind::SignToNumerator, QT_TRANSLATE_NOOP("Working", "%1 = %2: a fraction keeps its sign on the top, so top and bottom change sign.")},
    {StepKind::BetweenMinusOneAndOne, QT_TRANSLATE_NOOP("Working", "%1 lies between -1 and 1, so its whole part is 0.")},
    {StepKind::GreatestCommonDivisorOf, QT_TRANSLATE_NOOP("Working", "The greatest common divisor of %1 and %2 is %3.")},
    {StepKind::FractionReduced, QT_TRANSLATE_NOOP("Working", "%1 = %3: top and bottom were divided by %2.")},
    {StepKind::LowestTerms, QT_TRANSLATE_NOOP("Working", "%1 is already in lowest terms.")},
    {StepKind::DecimalByDivision, QT_TRANSLATE_NOOP("Working", "As a decimal: %1 ÷ %2 = %3.")},
    {StepKind::DecimalByDivisionRounded, QT_TRANSLATE_NOOP("Working", "As a decimal, rounded: %1 ÷ %2 ≈ %3.")},
    {StepKind::ExponentNotation, QT_TRANSLATE_NOOP("Working", "The number is written in exponent notation: %1 × 10 to the power %2, which is %3.")},
    {StepKind::PlaceValueFraction, QT_TRANSLATE_NOOP("Working", "By place value, %1 = %2.")},
    {StepKind::TooManyDigits, QT_TRANSLATE_NOOP("Working", "The number has more digits than the calculator keeps, so it works with the nearest number it can hold, %1.")},
    {StepKind::BinaryApproximation, QT_TRANSLATE_NOOP("Working", "The calculator holds %1 as a nearby binary number; the smallest whole number that makes it whole when multiplied by it is %2, which gives %3.")},
    {StepKind::WholeDecimal, QT_TRANSLATE_NOOP("Working", "%1 is a whole number, so as a fraction it is %1/1.")},
    {StepKind::FactorPairs, QT_TRANSLATE_NOOP("Working", "Trying 1, 2, 3 and so on as factors of %1, each factor found gives a pair: %2.")},
    {StepKind::FactorSearchStops, QT_TRANSLATE_NOOP("Working", "The search stops before %1, because %1 × %1 is more than %2: a larger factor would pair with a smaller one already found.")},
    {StepKind::FactorList, QT_TRANSLATE_NOOP("Working", "So the factors of %1 are %2.")},
    {StepKind::EveryNumberIsAFactorOfZero, QT_TRANSLATE_NOOP("Working", "Every whole number divides 0, so every whole number is a factor of 0.")},
    {StepKind::PrimeNumber, QT_TRANSLATE_NOOP("Working", "%1 is a prime number: its only factors are 1 and %1.")},
    {StepKind::LadderStart, QT_TRANSLATE_NOOP("Working", "Divide by the smallest prime that divides the number, again and again, until 1 is left.")},
    {StepKind::LadderRung, QT_TRANSLATE_NOOP("Working", "%1 ÷ %2 = %3.")},
    {StepKind::LargeFactorisation, QT_TRANSLATE_NOOP("Working", "%1 is too large for a ladder by hand; these are the primes the calculator found, each shown to divide it.")},
    {StepKind::PrimeDivides, QT_TRANSLATE_NOOP("Working", "%2 divides %1: %1 ÷ %2 = %3.")},
    {StepKind::PrimeProduct, QT_TRANSLATE_NOOP("Working", "So %1 = %2.")},
    {StepKind::PrimePowers, QT_TRANSLATE_NOOP("Working", "Written with powers: %1 = %2.")},
    {StepKind::OneHasNoPrimeFactors, QT_TRANSLATE_NOOP("Working", "1 has no prime factors.")},
    {StepKind::ZeroHasNoPrimeFactors, QT_TRANSLATE_NOOP("Working", "0 has no prime factors: every whole number divides 0, so no product of primes makes it.")},
    {StepKind::ByListingMultiples, QT_TRANSLATE_NOOP("Working", "By listing multiples:")},
    {StepKind::ByListingFactors, QT_TRANSLATE_NOOP("Working", "By listing factors:")},
    {StepKind::ByPrimeFactors, QT_TRANSLATE_NOOP("Working", "By prime factors:")},
    {StepKind::EuclidAnotherWay, QT_TRANSLATE_NOOP("Working", "Another way, quicker for large numbers: Euclid's algorithm, dividing with remainder until the remainder is 0.")},
    {StepKind::FactorsOf, QT_TRANSLATE_NOOP("Working", "Factors of %1: %2.")},
    {StepKind::LargestCommonFactor, QT_TRANSLATE_NOOP("Working", "The largest number in both lists is %1.")},
    {StepKind::MultiplesOf, QT_TRANSLATE_NOOP("Working", "Multiples of %1: %2.")},
    {StepKind::FirstCommonMultiple, QT_TRANSLATE_NOOP("Working", "The first multiple in both lists is %1.")},
    {StepKind::PrimeFactorisation, QT_TRANSLATE_NOOP("Working", "In prime factors, %1 = %2.")},
    {StepKind::HighestPowers, QT_TRANSLATE_NOOP("Working", "Each prime at its highest power: %1 = %2.")},
    {StepKind::HighestPowersRounded, QT_TRANSLATE_NOOP("Working", "Each prime at its highest power: %1, which is %2 written with 15 significant digits.")},
    {StepKind::ShownRounded, QT_TRANSLATE_NOOP("Working", "The window writes %1 with 15 significant digits: %2.")},
    {StepKind::MultipleOfZero, QT_TRANSLATE_NOOP("Working", "The only multiple of 0 is 0, so the lowest common multiple of %1 and %2 is %3.")},
    {StepKind::EuclidLine, QT_TRANSLATE_NOOP("Working", "%1 = %2 × %3 + %4")},
    {StepKind::EuclidResult, QT_TRANSLATE_NOOP("Working", "The last remainder that is not 0 is %1: it is the greatest common divisor.")},
    {StepKind::LowestPowers, QT_TRANSLATE_NOOP("Working", "Each prime the two have in common, at its lowest power: %1 = %2.")},
    {StepKind::NoCommonPrime, QT_TRANSLATE_NOOP("Working", "%1 and %2 have no prime factor in common, so their greatest common divisor is %3.")},
    {StepKind::EveryNumberDividesZero, QT_TRANSLATE_NOOP("Working", "Every whole number divides 0, so the greatest common divisor of %1 and %2 is %3.")},
    {StepKind::NoGreatestCommonDivisor, QT_TRANSLATE_NOOP("Working", "Every whole number divides 0, so 0 and 0 have no greatest common divisor: any number but 0 divides both.")},
    {StepKind::CommonDenominator, QT_TRANSLATE_NOOP("Working", "The common denominator is the lowest common multiple of %1 and %2, which is %3.")},
    {StepKind::BroughtToDenominator, QT_TRANSLATE_NOOP("Working", "%1 = %2: top and bottom were multiplied by %3.")},
    {StepKind::Sum, QT_TRANSLATE_NOOP("Working", "%1 + %2 = %3.")},
    {StepKind::Difference, QT_TRANSLATE_NOOP("Working", "%1 - %2 = %3.")},
    {StepKind::ProductOfFractions, QT_TRANSLATE_NOOP("Working", "Top times top and bottom times bottom: %1 × %2 = %3.")},
    {StepKind::DivisionByReciprocal, QT_TRANSLATE_NOOP("Working", "Dividing by a fraction is multiplying by its reciprocal: %1 ÷ %2 = %1 × %3.")},
    {StepKind::NotWholeInputs, QT_TRANSLATE_NOOP("Working", "Not every input is a whole number, so the window works with decimal values: it searches for the common denominator and the reduction, and rounds to 15 significant digits.")},
    {StepKind::DivisionByZeroRefused, QT_TRANSLATE_NOOP("Working", "Dividing by 0 is refused: no number times 0 gives anything but 0.")},
};

// The same arrangement for the reasons. These sentences have no placeholders, as NoWorkingBecause
// builds its step without values.
struct ReasonSentence {
  NoWorkingReason reason;
  const char* text;
};

// In the order of NoWorkingReason, because WorkingTemplate uses the reason as the index.
constexpr ReasonSentence kReasonSentences[] = {
    {NoWorkingReason::WaitingForWholeNumber, QT_TRANSLATE_NOOP("Working", "There is no working yet: the section is waiting for a whole number.")},
    {NoWorkingReason::WaitingForInput, QT_TRANSLATE_NOOP("Working", "There is no working yet: the section is waiting for its inputs.")},
    {NoWorkingReason::CalculationFailed, QT_TRANSLATE_NOOP("Working", "There is no working: the calculation failed.")},
    {NoWorkingReason::TooLarge, QT_TRANSLATE_NOOP("Working", "There is no working: the numbers are too large to work with exactly.")},
};

// The tables are looked up by position, so each entry must stand at its
// kind's place.
constexpr bool InKindOrder() {
  // An entry out of place, or a kind left out in the middle, shifts the positions and is caught
  // here.
  for (std::size_t i = 0; i < std::size(kStepSentences); ++i)
    if (static_cast<std::size_t>(kStepSentences[i].kind) != i) return false;
  for (std::size_t i = 0; i < std::size(kReasonSentences); ++i)
    if (static_cast<std::size_t>(kReasonSentences[i].reason) != i) return false;
  // NoWorking has no sentence of its own and stands last in its enum, so its number equals the
  // count of the kinds before it. A new kind added just before it without a sentence makes the two
  // differ.
  return static_cast<std::size_t>(StepKind::NoWorking) == std::size(kStepSentences);
}
// Stops the build, so the lookups in WorkingTemplate need no check of the order at run time.
static_assert(InKindOrder(), "one sentence per step kind and reason, in the order of their enums");

// Strings rather than characters, because each superscript takes more than one byte in UTF-8. The
// position is the digit it stands for.
constexpr std::array<const char*, 10> kSuperscriptDigits = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};

// The sign is taken from the flag and not from the number, so a negative 0 is written "-0".
std::string WholeText(const Whole& whole) {
  return (whole.negative ? "-" : "") + std::to_string(whole.magnitude);
}

// Works digit by digit, so an exponent of 12 becomes "¹²".
std::string Superscript(unsigned exponent) {
  std::string text;
  for (const char digit : std::to_string(exponent)) text += kSuperscriptDigits[static_cast<std::size_t>(digit - '0')];
  return text;
}

// Places the separator by counting digits from the right, without any floating-point step, so no
// digit is lost to rounding.
std::string PlaceValueText(const PlaceValue& number, DecimalSeparator separator) {
  std::string digits = std::to_string(number.digits.magnitude);
  if (number.places > 0) {
    // Pads with zeros until one digit stands before the separator: 5 with 2 places becomes "005"
    // and then "0.05", and 75 with 2 places becomes "075" and then "0.75". Without it, the insert
    // position below would wrap below zero when there are fewer digits than places.
    if (digits.size() <= number.places) digits.insert(0, number.places + 1 - digits.size(), '0');
    digits.insert(digits.size() - number.places, separator);
  }
  return (number.digits.negative ? "-" : "") + digits;
}

// Writes each item with `write` and puts `between` only between two items, so one item stands
// alone and an empty list gives an empty text.
template <typename Item, typename Writer>
std::string Joined(const std::vector<Item>& items, std::string_view between, Writer write) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += between;
    text += write(items[i]);
  }
  return text;
}

// A text for the catalogue together with its comment. The sign is too short to explain itself to a
// translator, and a view needs both parts to look it up.
struct CommentedSource {
  const char* source;
  const char* comment;
};
constexpr CommentedSource kTimesSign = QT_TRANSLATE_NOOP3("Working", "×", "the sign between the numbers of a product");

}  // namespace

// The default for `times` in FillWorkingTemplate and PlainText, so a caller that passes none gets
// the English sign.
const char* TimesSignSourceText() { return kTimesSign.source; }
const char* TimesSignComment() { return kTimesSign.comment; }

// Chooses the written form by the type the variant holds. `times` reaches products, powers and
// factor pairs alone; `separator` reaches decimals and place values alone.
std::string PlainText(const WorkingValue& value, DecimalSeparator separator, std::string_view times) {
  // The spaces are added here, so a translated sign is passed without them.
  const std::string between = " " + std::string(times) + " ";
  return std::visit(
      [separator, &between](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        // The branches are resolved at compile time for each alternative, so each one may use
        // members that the other types lack.
        if constexpr (std::is_same_v<T, Whole>) {
          return WholeText(v);
        } else if constexpr (std::is_same_v<T, Fraction>) {
          return WholeText(v.numerator) + "/" + WholeText(v.denominator);
        } else if constexpr (std::is_same_v<T, MixedNumber>) {
          return WholeText(v.whole) + " " + WholeText(v.numerator) + "/" + WholeText(v.denominator);
        } else if constexpr (std::is_same_v<T, Decimal>) {
          return FormatNumber(v.value, separator);
        } else if constexpr (std::is_same_v<T, PlaceValue>) {
          return PlaceValueText(v, separator);
        } else if constexpr (std::is_same_v<T, Product>) {
          return Joined(v.factors, between, [](std::uint64_t f) { return std::to_string(f); });
        } else if constexpr (std::is_same_v<T, PowerProduct>) {
          return Joined(v.powers, between, [](const PrimePower& p) {
            // An exponent of 1 is left out: 2 to the power 3 and 3 to the power 1 give "2³ × 3".
            return std::to_string(p.prime) + (p.exponent > 1 ? Superscript(p.exponent) : "");
          });
        } else if constexpr (std::is_same_v<T, PairList>) {
          // The sign joins the two numbers of a pair and the comma separates the pairs, as in "1 ×
          // 6, 2 × 3".
          return Joined(v.pairs, ", ", [&between](const auto& p) { return std::to_string(p.first) + between + std::to_string(p.second); });
        } else {
          // Takes whatever the branches above did not, which is NumberList now. A type added to
          // WorkingValue needs its own branch before this one.
          return Joined(v.numbers, ", ", [](std::uint64_t n) { return std::to_string(n); });
        }
      },
      value);
}

std::string_view WorkingTemplate(const Step& step) {
  // Must come first: NoWorking has no entry in kStepSentences, and its number would index one past
  // the end.
  if (step.kind == StepKind::NoWorking) return kReasonSentences[static_cast<std::size_t>(step.reason)].text;
  return kStepSentences[static_cast<std::size_t>(step.kind)].text;
}

// Goes through the pattern once and copies values straight to the result, so inserted text is
// never searched for placeholders. A translation may reorder or repeat them. The form "%1 ÷ %2 =
// %3." with 12, 2 and 6 gives "12 ÷ 2 = 6.".
std::string FillWorkingTemplate(std::string_view pattern, const Step& step, DecimalSeparator separator, std::string_view times) {
  std::string text;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // The zero character stands in after the last position, so a "%" at the very end is copied as
    // it is.
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    // For a character below '1' this wraps to a huge number, which does no harm because the digit
    // test comes before the index is used.
    const std::size_t index = static_cast<std::size_t>(next - '1');
    // One digit is read, so "%10" means the first value followed by a 0. A placeholder beyond the
    // step's values stays in the text as written instead of reading outside the vector.
    if (pattern[i] == '%' && next >= '1' && next <= '9' && index < step.values.size()) {
      text += PlainText(step.values[index], separator, times);
      // Skips the digit, which would otherwise be copied after the value.
      ++i;
    } else {
      // Copying byte by byte keeps signs such as "÷" whole, since no byte of a longer UTF-8
      // character equals "%" or a digit.
      text += pattern[i];
    }
  }
  return text;
}

// Leaves out the sign argument, so products are written with the English one.
std::string WorkingText(const Step& step, DecimalSeparator separator) {
  return FillWorkingTemplate(WorkingTemplate(step), step, separator);
}

}  // namespace numlark
