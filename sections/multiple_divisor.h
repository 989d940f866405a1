#pragma once

#include "sections/changed_flags.h"
#include "sections/field.h"
#include "arithmetic/number_text.h"

namespace numlark {

// The smallest common multiple of multipleFirst and multipleSecond, written to multipleAnswer.
void SmallestCommonMultiple(Field& multipleFirst, Field& multipleSecond, Field& multipleAnswer, ChangedFlags& flags,
                            DecimalSeparator separator);

// The greatest common divisor of divisorFirst and divisorSecond, written to divisorAnswer.
void GreatestCommonDivisor(Field& divisorFirst, Field& divisorSecond, Field& divisorAnswer, ChangedFlags& flags,
                           DecimalSeparator separator);

}  // namespace numlark
