#pragma once

#include "arithmetic_row.h"
#include "changed_flags.h"
#include "field.h"
#include "number_text.h"

namespace numlark {

// Two mixed numbers added, subtracted, multiplied or divided, with the
// working, the unreduced and the reduced result.
struct ArithmeticRowFields {
  Field& Edit21;  // first operand: whole part, numerator, denominator
  Field& Edit22;
  Field& Edit23;
  Field& Edit24;  // second operand: whole part, numerator, denominator
  Field& Edit25;
  Field& Edit26;
  Field& Label13;  // operator sign
  Field& Edit27;   // first operand converted: numerator, denominator
  Field& Edit28;
  Field& Edit29;  // second operand converted: numerator, denominator
  Field& Edit30;
  Field& Edit31;  // unreduced result: numerator, denominator
  Field& Edit32;
  Field& Edit33;  // reduced result: numerator, denominator
  Field& Edit34;
  Field& Edit35;  // decimal value, or the refusal of a division
};

ArithmeticInputs ReadArithmeticInputs(const ArithmeticRowFields& fields, Operation operation,
                                      DecimalSeparator separator);

// Shows an outcome: its writes in order, ArithmeticChanged cleared at its
// point, then its failure raised. None of the written fields has a change
// handler, so this is what the calculation itself would have shown.
void ApplyArithmeticOutcome(const ArithmeticRowFields& fields, const ArithmeticOutcome& outcome,
                            ChangedFlags& flags);

}  // namespace numlark
