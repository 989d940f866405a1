#include "decimal_row.h"

#include "errors.h"
#include "mixed_number.h"
#include "smallest_multiplier.h"

namespace numlark {

void DecimalToFraction(const DecimalRowFields& fields, ChangedFlags& flags, DecimalSeparator separator) {
  if (!flags.DecimalChanged) return;
  if (fields.Edit9.Text() == "0") fields.Edit9.SetText("");
  if (fields.Edit9.Text().empty() || fields.Edit9.Text() == " ") return;

  const double x = StoreDouble(ParseNumber(fields.Edit9.Text(), separator));
  const std::optional<double> m = SmallestWholeMultiplier(x);
  if (!m) throw TooSmallToWriteAsAFraction(fields.Edit9.Text());
  const double p = StoredProduct(*m, x);
  fields.Edit10.SetText(FormatNumber(p, separator));
  fields.Edit11.SetText(FormatNumber(*m, separator));
  flags.DecimalChanged = false;
}

void FractionToMixedNumber(const DecimalRowFields& fields, ChangedFlags& flags, DecimalSeparator separator) {
  if (!flags.DecimalFractionChanged) return;
  if (fields.Edit11.Text() == "0") fields.Edit11.SetText("");
  if (!IsDigitString(fields.Edit10.Text()) || !IsDigitString(fields.Edit11.Text())) return;

  const double n = ParseInteger(fields.Edit10.Text());
  const double d = ParseInteger(fields.Edit11.Text());
  WriteMixedNumber(n, d, fields.Edit11, fields.Edit12, fields.Edit13, fields.Edit14, separator);
  flags.DecimalFractionChanged = false;
}

}  // namespace numlark
