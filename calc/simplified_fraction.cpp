#include "simplified_fraction.h"

namespace numlark {

void ReduceFraction(const SimplifiedFractionFields&, const ChangedFlags&, DecimalSeparator) {}

void WriteDecimalValue(const SimplifiedFractionFields&, ChangedFlags&, DecimalSeparator) {}

}  // namespace numlark
