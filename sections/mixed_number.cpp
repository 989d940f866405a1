#include "sections/mixed_number.h"

#include <cstdint>
#include <string>

#include "sections/hints.h"
#include "sections/section_working.h"
#include "sections/zero_denominator.h"

namespace numlark {

namespace {

using enum MixedNumberField;
using Run = SectionRun<MixedNumberField>;

void MixedToImproper(Run& run) {
  RefuseZeroDenominator(run.Text(mixedDenominator), run.Separator());
  // An empty whole part is no whole part, as pupils write a fraction below 1
  // and as the other direction writes it back. A minus is taken as in the
  // arithmetic row: before the whole part alone it makes the whole mixed
  // number negative.
  const std::string_view wholeText = run.Text(mixedWhole).empty() ? std::string_view("0") : run.Text(mixedWhole);
  const std::string_view numeratorText = run.Text(mixedNumerator);
  if (!IsSignedDigitString(wholeText) || !IsSignedDigitString(numeratorText) || !IsDigitString(run.Text(mixedDenominator)))
    return run.Waits(NoWorkingReason::WaitingForWholeNumber);

  // When several texts are too large, the numerator's is the one reported,
  // then the denominator's, then the whole part's.
  const std::int64_t n = ParseInteger(numeratorText);
  const std::int64_t d = ParseInteger(run.Text(mixedDenominator));
  const std::int64_t w = ParseInteger(wholeText);

  // 64-bit room: a whole part written back by the other direction can make
  // the numerator exceed 32 bits, and then the true number is shown (and
  // refused by the next calculation) rather than a wrapped one.
  const bool negatesAll = wholeText.starts_with('-') && !numeratorText.starts_with('-');
  run.Write(improperNumerator, FormatInteger(negatesAll ? -(-w * d + n) : w * d + n));
  run.Write(improperDenominator, run.Text(mixedDenominator));
  run.Hint(improperNumerator, ImproperNumeratorHint(numeratorText, negatesAll ? wholeText.substr(1) : wholeText, run.Text(mixedDenominator), negatesAll));
  run.ClearFlag();
  run.Worked([&] { return MixedToImproperWorking(wholeText, numeratorText, w, n, d); });
}

void ImproperToMixed(Run& run) {
  RefuseZeroDenominator(run.Text(improperDenominator), run.Separator());
  if (!IsSignedDigitString(run.Text(improperNumerator)) || !IsDigitString(run.Text(improperDenominator)))
    return run.Waits(NoWorkingReason::WaitingForWholeNumber);

  const std::int32_t a = ParseInteger(run.Text(improperNumerator));
  const std::int32_t b = ParseInteger(run.Text(improperDenominator));
  WriteMixedNumber(run, a, b, improperDenominator, {mixedWhole, mixedNumerator, mixedDenominator});
  run.ClearFlag();
  run.Worked([&] { return ImproperToMixedWorking(a, b); });
}

}  // namespace

double MixedWhole(Extended numerator, Extended denominator) {
  return StoreDouble(IntegralPart(Div(numerator, denominator)));
}

double MixedRemainder(Extended numerator, Extended denominator, double whole) {
  // A negative mixed number is written as a pupil writes it: -3/2 is -1 1/2,
  // the sign on the whole part alone; below 1 it stays on the numerator.
  const double r = StoreDouble(Sub(numerator, Mul(denominator, whole)));
  return whole != 0 && r < 0 ? -r : r;
}

Outcome<MixedNumberField> ConvertMixedNumber(const SectionInputs& inputs) {
  return Computed<MixedNumberField>(inputs, [](Run& run) {
    if (run.Flags().mixedChanged)
      MixedToImproper(run);
    else if (run.Flags().improperChanged)
      ImproperToMixed(run);
  });
}

}  // namespace numlark
