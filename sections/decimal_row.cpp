#include "sections/decimal_row.h"

#include <string_view>

#include "arithmetic/arithmetic_reduction.h"
#include "arithmetic/smallest_multiplier.h"
#include "sections/mixed_number.h"
#include "sections/section_working.h"
#include "sections/zero_denominator.h"

namespace numlark {

namespace {

using enum DecimalRowField;
using Run = SectionRun<DecimalRowField>;

}  // namespace

Outcome<DecimalRowField> DecimalToFraction(const SectionInputs& inputs) {
  return Computed<DecimalRowField>(inputs, [](Run& run) {
    if (!run.Flags().decimalChanged) return;
    const std::string_view text = run.Text(decimalNumber);
    if (text.empty() || text == " ") return run.Waits(NoWorkingReason::WaitingForInput);

    const double x = StoreDouble(ParseNumber(text, run.Separator()));
    const std::optional<double> m = SmallestWholeMultiplier(x);
    if (!m) throw TooSmallToWriteAsAFraction(text);
    // The smallest multiplier does not always give lowest terms (0.14 is found
    // as 35/250, its product at 50 missing 7 by the last bit), so the fraction
    // is divided by the greatest common divisor of its terms, as a pupil would.
    const double p = StoredProduct(*m, x);
    const double g = WholeGcd(p, *m);
    run.Write(decimalFractionNumerator, FormatNumber(p / g, run.Separator()));
    run.Write(decimalFractionDenominator, FormatNumber(*m / g, run.Separator()));
    run.ClearFlag();
    run.Worked([&] { return DecimalFractionWorking(run.Text(decimalNumber), run.Separator(), x, *m, p); });
  });
}

Outcome<DecimalRowField> FractionToMixedNumber(const SectionInputs& inputs) {
  return Computed<DecimalRowField>(inputs, [](Run& run) {
    if (!run.Flags().decimalFractionChanged) return;
    RefuseZeroDenominator(run.Text(decimalFractionDenominator), run.Separator());
    // A negative decimal number has a mixed number too.
    if (!IsSignedDigitString(run.Text(decimalFractionNumerator)) || !IsDigitString(run.Text(decimalFractionDenominator)))
      return run.Waits(NoWorkingReason::WaitingForInput);

    const std::int32_t n = ParseInteger(run.Text(decimalFractionNumerator));
    const std::int32_t d = ParseInteger(run.Text(decimalFractionDenominator));
    WriteMixedNumber(run, n, d, decimalFractionDenominator, {decimalMixedWhole, decimalMixedNumerator, decimalMixedDenominator});
    run.ClearFlag();
    run.Worked([&] { return ImproperToMixedWorking(n, d); });
  });
}

}  // namespace numlark
