#include "mixed_number.h"

namespace numlark {

namespace {

void MixedToImproper(const MixedNumberRow& row, ChangedFlags& flags) {
  if (row.Edit3.Text() == "0") row.Edit3.SetText("");
  if (!IsDigitString(row.Edit1.Text()) || !IsDigitString(row.Edit2.Text()) || !IsDigitString(row.Edit3.Text()))
    return;

  // When several texts are too large, the numerator's is the one reported,
  // then the denominator's, then the whole part's.
  const std::int64_t n = ParseInteger(row.Edit2.Text());
  const std::int64_t d = ParseInteger(row.Edit3.Text());
  const std::int64_t w = ParseInteger(row.Edit1.Text());

  // 64-bit room: a whole part written back by the other direction can make
  // the numerator exceed 32 bits, and then the true number is shown (and
  // refused by the next calculation) rather than a wrapped one.
  row.Edit4.SetText(FormatInteger(w * d + n));
  row.Edit5.SetText(row.Edit3.Text());
  row.Edit4.SetHint(row.Edit2.Text() + " + ( " + row.Edit1.Text() + " x " + row.Edit3.Text() + " )");
  flags.ImproperChanged = false;
  flags.MixedChanged = false;
}

void ImproperToMixed(const MixedNumberRow& row, ChangedFlags& flags, DecimalSeparator separator) {
  if (row.Edit5.Text() == "0") row.Edit5.SetText("");
  if (!IsDigitString(row.Edit4.Text()) || !IsDigitString(row.Edit5.Text())) return;

  const Extended a = ParseInteger(row.Edit4.Text());
  const Extended b = ParseInteger(row.Edit5.Text());
  WriteMixedNumber(a, b, row.Edit5, row.Edit1, row.Edit2, row.Edit3, separator);
  flags.ImproperChanged = false;
  flags.MixedChanged = false;
}

}  // namespace

void WriteMixedNumber(Extended numerator, Extended denominator, const Field& denominatorText, Field& whole,
                      Field& remainder, Field& denominatorCopy, DecimalSeparator separator) {
  const double w = StoreDouble(IntegralPart(Div(numerator, denominator)));
  whole.SetText(FormatNumber(w, separator));
  const double r = StoreDouble(Sub(numerator, Mul(denominator, w)));
  remainder.SetText(FormatNumber(r, separator));
  denominatorCopy.SetText(denominatorText.Text());
}

void ConvertMixedNumber(const MixedNumberRow& row, ChangedFlags& flags, DecimalSeparator separator) {
  if (flags.MixedChanged)
    MixedToImproper(row, flags);
  else if (flags.ImproperChanged)
    ImproperToMixed(row, flags, separator);
}

}  // namespace numlark
