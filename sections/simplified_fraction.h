#pragma once

#include "sections/outcome.h"

namespace numlark {

// The improper fraction (read; its denominator emptied when it is "0") in
// lowest terms and as a decimal number.
enum class SimplifiedFractionField { improperNumerator, improperDenominator, simplifiedNumerator, simplifiedDenominator, decimalValue };

// The reduced fraction; runs unless a mixed-number edit waits to be
// converted, and has no flag of its own to clear.
Outcome<SimplifiedFractionField> ReduceFraction(const SectionInputs& inputs);

// The decimal value, while simplifiedChanged is set.
Outcome<SimplifiedFractionField> WriteDecimalValue(const SectionInputs& inputs);

}  // namespace numlark
