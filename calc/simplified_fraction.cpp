#include "simplified_fraction.h"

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
  if (fields.Edit5.Text() == "0") fields.Edit5.SetText("");
  if (!IsDigitString(fields.Edit4.Text()) || !IsDigitString(fields.Edit5.Text())) return std::nullopt;
  const std::int32_t n = ParseInteger(fields.Edit4.Text());
  const std::int32_t d = ParseInteger(fields.Edit5.Text());
  return Fraction{n, d};
}

}  // namespace

void ReduceFraction(const SimplifiedFractionFields& fields, const ChangedFlags& flags, DecimalSeparator separator) {
  if (flags.MixedChanged && !flags.ImproperChanged) return;
  const std::optional<Fraction> fraction = ReadImproperFraction(fields);
  if (!fraction || fraction->D < 1) return;

  // Counting the divisor down from the denominator, the first common divisor
  // met is the greatest (the denominator itself over a zero numerator); the
  // only later one, 1, writes the same texts again and so changes nothing.
  const Extended g = std::gcd(fraction->N, fraction->D);
  fields.Edit7.SetText(FormatNumber(Div(fraction->D, g), separator));
  fields.Edit6.SetText(FormatNumber(Div(fraction->N, g), separator));
}

void WriteDecimalValue(const SimplifiedFractionFields& fields, ChangedFlags& flags, DecimalSeparator separator) {
  if (!flags.SimplifiedChanged) return;
  const std::optional<Fraction> fraction = ReadImproperFraction(fields);
  if (!fraction) return;

  const double q = StoreDouble(Div(fraction->N, fraction->D));
  fields.Edit8.SetText(FormatNumber(q, separator));
  flags.SimplifiedChanged = false;
}

}  // namespace numlark
