#pragma once

#include "changed_flags.h"
#include "field.h"
#include "number_text.h"

namespace numlark {

// Every factor of the number in Edit15, listed in Label4.
void ListFactors(Field& Edit15, Field& Label4, ChangedFlags& flags, DecimalSeparator separator);

// The prime factors of the number in Edit16, listed in Label6.
void ListPrimeFactors(Field& Edit16, Field& Label6, ChangedFlags& flags, DecimalSeparator separator);

}  // namespace numlark
