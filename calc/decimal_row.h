#pragma once

#include "changed_flags.h"
#include "field.h"
#include "number_text.h"

namespace numlark {

// A decimal number, as a fraction and as a mixed number.
struct DecimalRowFields {
  Field& Edit9;   // the decimal number
  Field& Edit10;  // numerator of the fraction
  Field& Edit11;  // denominator of the fraction
  Field& Edit12;  // whole part of the mixed number
  Field& Edit13;  // numerator of the mixed number
  Field& Edit14;  // denominator of the mixed number
};

// The decimal number as a fraction, by the smallest whole multiplier.
void DecimalToFraction(const DecimalRowFields& fields, ChangedFlags& flags, DecimalSeparator separator);

// That fraction as a mixed number.
void FractionToMixedNumber(const DecimalRowFields& fields, ChangedFlags& flags, DecimalSeparator separator);

}  // namespace numlark
