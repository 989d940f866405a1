#include "sections/decimal_row.h"

#include "arithmetic/arithmetic_reduction.h"
#include "arithmetic/errors.h"
#include "sections/mixed_number.h"
#include "arithmetic/smallest_multiplier.h"

namespace numlark {

void DecimalToFraction(const DecimalRowFields& fields, ChangedFlags& flags, DecimalSeparator separator) {
  if (!flags.decimalChanged) return;
  if (fields.decimalNumber.Text() == "0") fields.decimalNumber.SetText("");
  if (fields.decimalNumber.Text().empty() || fields.decimalNumber.Text() == " ") return;

  const double x = StoreDouble(ParseNumber(fields.decimalNumber.Text(), separator));
  const std::optional<double> m = SmallestWholeMultiplier(x);
  if (!m) throw TooSmallToWriteAsAFraction(fields.decimalNumber.Text());
  // The smallest multiplier does not always give lowest terms (0.14 is found
  // as 35/250, its product at 50 missing 7 by the last bit), so the fraction
  // is divided by the greatest common divisor of its terms, as a pupil would.
  const double p = StoredProduct(*m, x);
  const double g = WholeGcd(p, *m);
  fields.decimalFractionNumerator.SetText(FormatNumber(p / g, separator));
  fields.decimalFractionDenominator.SetText(FormatNumber(*m / g, separator));
  flags.decimalChanged = false;
}

void FractionToMixedNumber(const DecimalRowFields& fields, ChangedFlags& flags, DecimalSeparator separator) {
  if (!flags.decimalFractionChanged) return;
  if (fields.decimalFractionDenominator.Text() == "0") fields.decimalFractionDenominator.SetText("");
  // A negative decimal number has a mixed number too.
  std::string_view numerator = fields.decimalFractionNumerator.Text();
  if (numerator.starts_with('-')) numerator.remove_prefix(1);
  if (!IsDigitString(numerator) || !IsDigitString(fields.decimalFractionDenominator.Text())) return;

  const double n = ParseInteger(fields.decimalFractionNumerator.Text());
  const double d = ParseInteger(fields.decimalFractionDenominator.Text());
  WriteMixedNumber(n, d, fields.decimalFractionDenominator, fields.decimalMixedWhole, fields.decimalMixedNumerator, fields.decimalMixedDenominator, separator);
  flags.decimalFractionChanged = false;
}

}  // namespace numlark
