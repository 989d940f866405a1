#pragma once

#include "sections/changed_flags.h"
#include "sections/field.h"
#include "arithmetic/number_text.h"

namespace numlark {

// Every factor of the number in factorsNumber, listed in factorsAnswer.
void ListFactors(Field& factorsNumber, Field& factorsAnswer, ChangedFlags& flags, DecimalSeparator separator);

// The prime factors of the number in primeFactorsNumber, listed in primeFactorsAnswer.
void ListPrimeFactors(Field& primeFactorsNumber, Field& primeFactorsAnswer, ChangedFlags& flags, DecimalSeparator separator);

}  // namespace numlark
