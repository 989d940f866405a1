#pragma once

#include <string_view>

#include "arithmetic/number_text.h"

namespace numlark {

// A denominator is 0 by its value, however it is typed ("0", "00", "0.0",
// "-0", "0e5"), and every section refuses it alike: as a division by 0,
// before it screens the text otherwise, so that no section ever answers
// over a denominator 0. A text that is not a number is left to the
// section's own screening.
bool IsZeroValue(std::string_view text, DecimalSeparator separator);

// Raises the division by 0 when the denominator's text is 0 by its value.
void RefuseZeroDenominator(std::string_view text, DecimalSeparator separator);

}  // namespace numlark
