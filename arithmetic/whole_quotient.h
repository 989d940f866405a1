#pragma once

#include "arithmetic/extended.h"

namespace numlark {

// Whether a ÷ b, rounded to extended, is whole: the divisibility test of the
// searches, without the fault checks of Div. Only for a hot loop whose
// operands are known to be finite with b not 0, where no fault can arise.
// Rounding to nearest keeps a whole value and moves every other one.
inline bool IsWholeQuotient(Extended a, Extended b) {
  const Extended quotient = a / b;
  return Rint(quotient) == quotient;
}

}  // namespace numlark
