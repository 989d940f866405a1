#include "factors.h"

namespace numlark {

void ListFactors(Field&, Field&, ChangedFlags&, DecimalSeparator) {}

void ListPrimeFactors(Field&, Field&, ChangedFlags&, DecimalSeparator) {}

}  // namespace numlark
