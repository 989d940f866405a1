#pragma once

#include "changed_flags.h"
#include "field.h"
#include "number_text.h"

namespace numlark {

// The smallest common multiple of Edit17 and Edit18, written to Label9.
void SmallestCommonMultiple(Field& Edit17, Field& Edit18, Field& Label9, ChangedFlags& flags,
                            DecimalSeparator separator);

// The greatest common divisor of Edit19 and Edit20, written to Label12.
void GreatestCommonDivisor(Field& Edit19, Field& Edit20, Field& Label12, ChangedFlags& flags,
                           DecimalSeparator separator);

}  // namespace numlark
