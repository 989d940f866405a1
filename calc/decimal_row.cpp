#include "decimal_row.h"

namespace numlark {

void DecimalToFraction(const DecimalRowFields&, ChangedFlags&, DecimalSeparator) {}

void FractionToMixedNumber(const DecimalRowFields&, ChangedFlags&, DecimalSeparator) {}

}  // namespace numlark
