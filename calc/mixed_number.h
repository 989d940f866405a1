#pragma once

#include "changed_flags.h"
#include "field.h"
#include "number_text.h"

namespace numlark {

// The mixed number (whole part, numerator, denominator) and the improper
// fraction beside it. Both can be typed into.
struct MixedNumberRow {
  Field& Edit1;        // whole part W
  Field& Edit2;        // numerator N
  Field& Edit3;        // denominator D
  HintedField& Edit4;  // improper numerator; its hint shows the working
  Field& Edit5;        // improper denominator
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
