#pragma once

#include "sections/arithmetic_row.h"
#include "sections/changed_flags.h"
#include "sections/field.h"
#include "arithmetic/number_text.h"

namespace numlark {

// Two mixed numbers added, subtracted, multiplied or divided, with the
// working, the unreduced and the reduced result.
struct ArithmeticRowFields {
  Field& firstWhole;  // first operand: whole part, numerator, denominator
  Field& firstNumerator;
  Field& firstDenominator;
  Field& secondWhole;  // second operand: whole part, numerator, denominator
  Field& secondNumerator;
  Field& secondDenominator;
  Field& operatorSign;  // operator sign
  Field& firstConvertedNumerator;   // first operand converted: numerator, denominator
  Field& firstConvertedDenominator;
  Field& secondConvertedNumerator;  // second operand converted: numerator, denominator
  Field& secondConvertedDenominator;
  Field& unreducedNumerator;  // unreduced result: numerator, denominator
  Field& unreducedDenominator;
  Field& reducedNumerator;  // reduced result: numerator, denominator
  Field& reducedDenominator;
  Field& reducedDecimal;  // decimal value, or the refusal of a division
};

ArithmeticInputs ReadArithmeticInputs(const ArithmeticRowFields& fields, Operation operation,
                                      DecimalSeparator separator);

// Shows an outcome: its writes in order, arithmeticChanged cleared at its
// point, then its failure raised. None of the written fields has a change
// handler, so this is what the calculation itself would have shown.
void ApplyArithmeticOutcome(const ArithmeticRowFields& fields, const ArithmeticOutcome& outcome,
                            ChangedFlags& flags);

}  // namespace numlark
