#include "arithmetic.h"

namespace numlark {

void CalculateArithmeticRow(const ArithmeticRowFields&, Operation, ChangedFlags&, DecimalSeparator) {}

}  // namespace numlark
