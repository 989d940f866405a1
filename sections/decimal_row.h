#pragma once

#include "sections/changed_flags.h"
#include "sections/field.h"
#include "arithmetic/number_text.h"

namespace numlark {

// A decimal number, as a fraction and as a mixed number.
struct DecimalRowFields {
  Field& decimalNumber;   // the decimal number
  Field& decimalFractionNumerator;  // numerator of the fraction
  Field& decimalFractionDenominator;  // denominator of the fraction
  Field& decimalMixedWhole;  // whole part of the mixed number
  Field& decimalMixedNumerator;  // numerator of the mixed number
  Field& decimalMixedDenominator;  // denominator of the mixed number
};

// The decimal number as a fraction, by the smallest whole multiplier.
void DecimalToFraction(const DecimalRowFields& fields, ChangedFlags& flags, DecimalSeparator separator);

// That fraction as a mixed number.
void FractionToMixedNumber(const DecimalRowFields& fields, ChangedFlags& flags, DecimalSeparator separator);

}  // namespace numlark
