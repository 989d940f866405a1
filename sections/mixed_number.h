#pragma once

#include <array>
#include <string>

#include "arithmetic/number_text.h"
#include "sections/outcome.h"
#include "sections/section_working.h"

namespace numlark {

// The mixed number (whole part, numerator, denominator) and the improper
// fraction beside it. Both can be typed into; the improper numerator's hint
// shows the working of the last conversion into it.
enum class MixedNumberField { mixedWhole, mixedNumerator, mixedDenominator, improperNumerator, improperDenominator };

// Converts in the direction of the last edit: a changed mixed number
// (mixedChanged) into the improper fraction, a changed improper fraction
// (improperChanged) back into a mixed number. Either way both flags come
// down once it is written.
Outcome<MixedNumberField> ConvertMixedNumber(const SectionInputs& inputs);

// numerator over denominator as a mixed number: the whole part and the
// remainder, each stored as a double.
double MixedWhole(Extended numerator, Extended denominator);
double MixedRemainder(Extended numerator, Extended denominator, double whole);

// Writes numerator over denominator as a mixed number into the fields
// `mixed` (whole part, remainder, denominator): the whole part, left empty
// where it is 0 as pupils write a fraction below 1, the remainder, then the
// text of `denominatorText` copied as it stands (leading zeros included).
template <class Role>
void WriteMixedNumber(SectionRun<Role>& run, Extended numerator, Extended denominator, Role denominatorText,
                      const std::array<Role, 3>& mixed) {
  const double whole = MixedWhole(numerator, denominator);
  run.Write(mixed[0], whole == 0 ? std::string() : FormatNumber(whole, run.Separator()));
  run.Write(mixed[1], FormatNumber(MixedRemainder(numerator, denominator, whole), run.Separator()));
  run.Write(mixed[2], run.Text(denominatorText));
}

}  // namespace numlark
