#include "sections/mixed_number.h"

namespace numlark {

namespace {

void MixedToImproper(const MixedNumberRow& row, ChangedFlags& flags) {
  if (row.mixedDenominator.Text() == "0") row.mixedDenominator.SetText("");
  if (!IsDigitString(row.mixedWhole.Text()) || !IsDigitString(row.mixedNumerator.Text()) || !IsDigitString(row.mixedDenominator.Text()))
    return;

  // When several texts are too large, the numerator's is the one reported,
  // then the denominator's, then the whole part's.
  const std::int64_t n = ParseInteger(row.mixedNumerator.Text());
  const std::int64_t d = ParseInteger(row.mixedDenominator.Text());
  const std::int64_t w = ParseInteger(row.mixedWhole.Text());

  // 64-bit room: a whole part written back by the other direction can make
  // the numerator exceed 32 bits, and then the true number is shown (and
  // refused by the next calculation) rather than a wrapped one.
  row.improperNumerator.SetText(FormatInteger(w * d + n));
  row.improperDenominator.SetText(row.mixedDenominator.Text());
  row.improperNumerator.SetHint(row.mixedNumerator.Text() + " + ( " + row.mixedWhole.Text() + " x " + row.mixedDenominator.Text() + " )");
  flags.improperChanged = false;
  flags.mixedChanged = false;
}

void ImproperToMixed(const MixedNumberRow& row, ChangedFlags& flags, DecimalSeparator separator) {
  if (row.improperDenominator.Text() == "0") row.improperDenominator.SetText("");
  if (!IsDigitString(row.improperNumerator.Text()) || !IsDigitString(row.improperDenominator.Text())) return;

  const Extended a = ParseInteger(row.improperNumerator.Text());
  const Extended b = ParseInteger(row.improperDenominator.Text());
  WriteMixedNumber(a, b, row.improperDenominator, row.mixedWhole, row.mixedNumerator, row.mixedDenominator, separator);
  flags.improperChanged = false;
  flags.mixedChanged = false;
}

}  // namespace

void WriteMixedNumber(Extended numerator, Extended denominator, const Field& denominatorText, Field& whole,
                      Field& remainder, Field& denominatorCopy, DecimalSeparator separator) {
  const double w = StoreDouble(IntegralPart(Div(numerator, denominator)));
  whole.SetText(FormatNumber(w, separator));
  // A negative mixed number is written as a pupil writes it: -3/2 is -1 1/2,
  // the sign on the whole part alone; below 1 it stays on the numerator.
  const double r = StoreDouble(Sub(numerator, Mul(denominator, w)));
  remainder.SetText(FormatNumber(w != 0 && r < 0 ? -r : r, separator));
  denominatorCopy.SetText(denominatorText.Text());
}

void ConvertMixedNumber(const MixedNumberRow& row, ChangedFlags& flags, DecimalSeparator separator) {
  if (flags.mixedChanged)
    MixedToImproper(row, flags);
  else if (flags.improperChanged)
    ImproperToMixed(row, flags, separator);
}

}  // namespace numlark
