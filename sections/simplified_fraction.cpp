#include "sections/simplified_fraction.h"

#include <cstdint>
#include <numeric>
#include <optional>

#include "sections/section_working.h"
#include "sections/zero_denominator.h"

namespace numlark {

namespace {

using enum SimplifiedFractionField;
using Run = SectionRun<SimplifiedFractionField>;

struct ImproperFraction {
  std::int32_t N;
  std::int32_t D;
};

// Both calculations read the improper fraction alike: a denominator 0 is
// refused, and texts that are not whole numbers (a negative numerator is)
// stop the calculation silently.
std::optional<ImproperFraction> ReadImproperFraction(Run& run) {
  RefuseZeroDenominator(run.Text(improperDenominator), run.Separator());
  if (!IsSignedDigitString(run.Text(improperNumerator)) || !IsDigitString(run.Text(improperDenominator))) {
    run.Waits(NoWorkingReason::WaitingForWholeNumber);
    return std::nullopt;
  }
  const std::int32_t n = ParseInteger(run.Text(improperNumerator));
  const std::int32_t d = ParseInteger(run.Text(improperDenominator));
  return ImproperFraction{n, d};
}

}  // namespace

Outcome<SimplifiedFractionField> ReduceFraction(const SectionInputs& inputs) {
  return Computed<SimplifiedFractionField>(inputs, [](Run& run) {
    if (run.Flags().mixedChanged && !run.Flags().improperChanged) return;
    const std::optional<ImproperFraction> fraction = ReadImproperFraction(run);
    if (!fraction) return;

    // Counting the divisor down from the denominator, the first common divisor
    // met is the greatest (the denominator itself over a zero numerator); the
    // only later one, 1, writes the same texts again and so changes nothing.
    const Extended g = std::gcd(fraction->N, fraction->D);
    run.Write(simplifiedDenominator, FormatNumber(Div(fraction->D, g), run.Separator()));
    run.Write(simplifiedNumerator, FormatNumber(Div(fraction->N, g), run.Separator()));
    run.Worked([&] { return ReducedFractionWorking(fraction->N, fraction->D); });
  });
}

Outcome<SimplifiedFractionField> WriteDecimalValue(const SectionInputs& inputs) {
  return Computed<SimplifiedFractionField>(inputs, [](Run& run) {
    if (!run.Flags().simplifiedChanged) return;
    const std::optional<ImproperFraction> fraction = ReadImproperFraction(run);
    if (!fraction) return;

    const double q = StoreDouble(Div(fraction->N, fraction->D));
    run.Write(decimalValue, FormatNumber(q, run.Separator()));
    run.ClearFlag();
    run.Worked([&] { return DecimalValueWorking(fraction->N, fraction->D, q); });
  });
}

}  // namespace numlark
