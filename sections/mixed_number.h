#pragma once

#include "sections/changed_flags.h"
#include "sections/field.h"
#include "arithmetic/number_text.h"

namespace numlark {

// The mixed number (whole part, numerator, denominator) and the improper
// fraction beside it. Both can be typed into.
struct MixedNumberRow {
  Field& mixedWhole;        // whole part W
  Field& mixedNumerator;        // numerator N
  Field& mixedDenominator;        // denominator D
  HintedField& improperNumerator;  // improper numerator; its hint shows the working
  Field& improperDenominator;        // improper denominator
};

// Writes numerator over denominator as a mixed number: the whole part and
// the remainder, each stored as a double, then the denominator's text copied
// as it stands (leading zeros included).
void WriteMixedNumber(Extended numerator, Extended denominator, const Field& denominatorText, Field& whole,
                      Field& remainder, Field& denominatorCopy, DecimalSeparator separator);

// Converts in the direction of the last edit: a changed mixed number into the
// improper fraction, a changed improper fraction back into a mixed number.
void ConvertMixedNumber(const MixedNumberRow& row, ChangedFlags& flags, DecimalSeparator separator);

}  // namespace numlark
