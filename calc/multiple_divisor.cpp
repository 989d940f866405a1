#include "multiple_divisor.h"

namespace numlark {

void SmallestCommonMultiple(Field&, Field&, Field&, ChangedFlags&, DecimalSeparator) {}

void GreatestCommonDivisor(Field&, Field&, Field&, ChangedFlags&, DecimalSeparator) {}

}  // namespace numlark
