#include "sections/decimal_row.h"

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
  const double p = StoredProduct(*m, x);
  fields.decimalFractionNumerator.SetText(FormatNumber(p, separator));
  fields.decimalFractionDenominator.SetText(FormatNumber(*m, separator));
  flags.decimalChanged = false;
}

void FractionToMixedNumber(const DecimalRowFields& fields, ChangedFlags& flags, DecimalSeparator separator) {
  if (!flags.decimalFractionChanged) return;
  if (fields.decimalFractionDenominator.Text() == "0") fields.decimalFractionDenominator.SetText("");
  if (!IsDigitString(fields.decimalFractionNumerator.Text()) || !IsDigitString(fields.decimalFractionDenominator.Text())) return;

  const double n = ParseInteger(fields.decimalFractionNumerator.Text());
  const double d = ParseInteger(fields.decimalFractionDenominator.Text());
  WriteMixedNumber(n, d, fields.decimalFractionDenominator, fields.decimalMixedWhole, fields.decimalMixedNumerator, fields.decimalMixedDenominator, separator);
  flags.decimalFractionChanged = false;
}

}  // namespace numlark
