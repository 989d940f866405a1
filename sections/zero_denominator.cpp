#include "sections/zero_denominator.h"

#include <algorithm>

#include "arithmetic/errors.h"

namespace numlark {

bool IsZeroValue(std::string_view text, DecimalSeparator separator) {
  try {
    const NumberParts parts = SplitNumber(text, separator);
    // Only the digits decide: 0 times any power of ten is 0. A separator
    // with no digit is no number.
    const auto zero = [](char digit) { return digit == '0'; };
    return !(parts.whole.empty() && parts.fraction.empty()) && std::all_of(parts.whole.begin(), parts.whole.end(), zero) && std::all_of(parts.fraction.begin(), parts.fraction.end(), zero);
  } catch (const ConversionError&) {
    return false;
  }
}

void RefuseZeroDenominator(std::string_view text, DecimalSeparator separator) {
  if (IsZeroValue(text, separator)) throw DivisionByZeroError();
}

}  // namespace numlark
