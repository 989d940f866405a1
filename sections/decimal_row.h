#pragma once

#include "sections/outcome.h"

namespace numlark {

// A decimal number, as a fraction and as a mixed number.
enum class DecimalRowField {
  decimalNumber,
  decimalFractionNumerator,
  decimalFractionDenominator,
  decimalMixedWhole,
  decimalMixedNumerator,
  decimalMixedDenominator,
};

// The decimal number as a fraction, by the smallest whole multiplier, while
// decimalChanged is set.
Outcome<DecimalRowField> DecimalToFraction(const SectionInputs& inputs);

// That fraction as a mixed number, while decimalFractionChanged is set.
Outcome<DecimalRowField> FractionToMixedNumber(const SectionInputs& inputs);

}  // namespace numlark
