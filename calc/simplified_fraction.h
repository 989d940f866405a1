#pragma once

#include "changed_flags.h"
#include "field.h"
#include "number_text.h"

namespace numlark {

// The improper fraction in lowest terms and as a decimal number.
struct SimplifiedFractionFields {
  Field& Edit4;  // improper numerator (read)
  Field& Edit5;  // improper denominator (read; emptied when it is "0")
  Field& Edit6;  // reduced numerator
  Field& Edit7;  // reduced denominator
  Field& Edit8;  // decimal value
};

// The reduced fraction; runs unless a mixed-number edit waits to be converted.
void ReduceFraction(const SimplifiedFractionFields& fields, const ChangedFlags& flags, DecimalSeparator separator);

// The decimal value, while SimplifiedChanged is set.
void WriteDecimalValue(const SimplifiedFractionFields& fields, ChangedFlags& flags, DecimalSeparator separator);

}  // namespace numlark
