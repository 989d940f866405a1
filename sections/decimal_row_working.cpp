#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "sections/section_working.h"
#include "sections/working_steps.h"

namespace numlark {

namespace {

// The mantissa's digits, those after the separator too, as one whole number.
std::string MantissaDigits(const NumberParts& read) { return std::string(read.whole).append(read.fraction); }

// digits × 10^shift exactly, when it and the power of ten fit a whole number.
std::optional<PlaceValue> Exactly(const NumberParts& read, std::int64_t shift) {
  const std::string digits = MantissaDigits(read);
  const std::size_t first = digits.find_first_not_of('0');
  const std::string significant = first == std::string::npos ? "0" : digits.substr(first);
  constexpr std::int64_t kPlaces = 19;  // 10^19 is the largest power of ten below 2^64
  if (significant.size() > kPlaces || shift > kPlaces || shift < -kPlaces) return std::nullopt;
  WideInteger value = std::stoull(significant);
  for (std::int64_t i = 0; i < shift; ++i) value *= 10;
  if (!FitsWhole(value)) return std::nullopt;
  return PlaceValue{Whole{read.negative, static_cast<std::uint64_t>(value)}, static_cast<unsigned>(shift < 0 ? -shift : 0)};
}

WideInteger PowerOfTen(unsigned places) {
  WideInteger power = 1;
  for (unsigned i = 0; i < places; ++i) power *= 10;
  return power;
}

WideInteger Signed(const Whole& whole) {
  const WideInteger magnitude = whole.magnitude;
  return whole.negative ? -magnitude : magnitude;
}

}  // namespace

Working DecimalFractionWorking(std::string_view text, DecimalSeparator separator, double x, double multiplier,
                               double product) {
  Working working;
  // The rules read the same text before they asked for this.
  const NumberParts read = SplitNumber(text, separator);
  const std::optional<PlaceValue> exact = Exactly(read, read.power);
  if (read.exponent && exact) {
    const std::optional<PlaceValue> mantissa = Exactly(read, -static_cast<std::int64_t>(read.fraction.size()));
    if (mantissa) working.push_back({StepKind::ExponentNotation, {*mantissa, Whole::Of(*read.exponent), *exact}});
  }

  // A double keeps 15 significant digits for certain.
  constexpr std::size_t kKeptDigits = 15;
  const std::string digits = MantissaDigits(read);
  const std::size_t first = digits.find_first_not_of('0');
  const bool tooManyDigits = first != std::string::npos && digits.size() - first > kKeptDigits;

  // The window's fraction: p over m, reduced by their greatest common divisor.
  constexpr double kTwoTo63 = 9223372036854775808.0;
  if (product >= kTwoTo63 || product <= -kTwoTo63) {
    if (tooManyDigits) working.push_back({StepKind::TooManyDigits, {Decimal{x}}});
    working.push_back({StepKind::WholeDecimal, {Decimal{x}}});
    return working;
  }
  const auto numerator = static_cast<WideInteger>(product);
  const auto denominator = static_cast<WideInteger>(multiplier);
  const std::uint64_t g = GreatestCommonDivisor(numerator, denominator);
  const Fraction shown = FractionOf(numerator / g, denominator / g);
  // The row shows its fraction as numerator and denominator, 1 included.
  constexpr WholeResult kFractionLine = WholeResult::AsFraction;

  bool placeValueGivesIt = false;
  if (exact) {
    const Fraction byPlaceValue = FractionOf(Signed(exact->digits), PowerOfTen(exact->places));
    working.push_back({StepKind::PlaceValueFraction, {*exact, byPlaceValue}});
    Working reduction;
    placeValueGivesIt = AddReduction(reduction, Signed(exact->digits), PowerOfTen(exact->places), kFractionLine) == shown;
    if (placeValueGivesIt) working.insert(working.end(), reduction.begin(), reduction.end());
  } else if (tooManyDigits) {
    working.push_back({StepKind::TooManyDigits, {Decimal{x}}});
  }
  if (!placeValueGivesIt) {
    working.push_back({StepKind::BinaryApproximation, {Decimal{x}, Whole::Of(static_cast<std::int64_t>(multiplier)), FractionOf(numerator, denominator)}});
    AddReduction(working, numerator, denominator, kFractionLine);
  }
  return working;
}

}  // namespace numlark
