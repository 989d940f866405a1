#pragma once

#include "sections/changed_flags.h"
#include "sections/field.h"
#include "arithmetic/number_text.h"

namespace numlark {

// The improper fraction in lowest terms and as a decimal number.
struct SimplifiedFractionFields {
  Field& improperNumerator;  // improper numerator (read)
  Field& improperDenominator;  // improper denominator (read; emptied when it is "0")
  Field& simplifiedNumerator;  // reduced numerator
  Field& simplifiedDenominator;  // reduced denominator
  Field& decimalValue;  // decimal value
};

// The reduced fraction; runs unless a mixed-number edit waits to be converted.
void ReduceFraction(const SimplifiedFractionFields& fields, const ChangedFlags& flags, DecimalSeparator separator);

// The decimal value, while simplifiedChanged is set.
void WriteDecimalValue(const SimplifiedFractionFields& fields, ChangedFlags& flags, DecimalSeparator separator);

}  // namespace numlark
