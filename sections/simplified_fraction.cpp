#include "sections/simplified_fraction.h"

#include <cstdint>
#include <numeric>
#include <optional>

namespace numlark {

namespace {

struct Fraction {
  std::int32_t N;
  std::int32_t D;
};

// Both calculations read the improper fraction alike: a denominator "0" is
// emptied first (its change event hands the row to the improper side), and
// texts that are not digit strings stop the calculation silently.
std::optional<Fraction> ReadImproperFraction(const SimplifiedFractionFields& fields) {
  if (fields.improperDenominator.Text() == "0") fields.improperDenominator.SetText("");
  if (!IsDigitString(fields.improperNumerator.Text()) || !IsDigitString(fields.improperDenominator.Text())) return std::nullopt;
  const std::int32_t n = ParseInteger(fields.improperNumerator.Text());
  const std::int32_t d = ParseInteger(fields.improperDenominator.Text());
  return Fraction{n, d};
}

}  // namespace

void ReduceFraction(const SimplifiedFractionFields& fields, const ChangedFlags& flags, DecimalSeparator separator) {
  if (flags.mixedChanged && !flags.improperChanged) return;
  const std::optional<Fraction> fraction = ReadImproperFraction(fields);
  if (!fraction || fraction->D < 1) return;

  // Counting the divisor down from the denominator, the first common divisor
  // met is the greatest (the denominator itself over a zero numerator); the
  // only later one, 1, writes the same texts again and so changes nothing.
  const Extended g = std::gcd(fraction->N, fraction->D);
  fields.simplifiedDenominator.SetText(FormatNumber(Div(fraction->D, g), separator));
  fields.simplifiedNumerator.SetText(FormatNumber(Div(fraction->N, g), separator));
}

void WriteDecimalValue(const SimplifiedFractionFields& fields, ChangedFlags& flags, DecimalSeparator separator) {
  if (!flags.simplifiedChanged) return;
  const std::optional<Fraction> fraction = ReadImproperFraction(fields);
  if (!fraction) return;

  const double q = StoreDouble(Div(fraction->N, fraction->D));
  fields.decimalValue.SetText(FormatNumber(q, separator));
  flags.simplifiedChanged = false;
}

}  // namespace numlark
