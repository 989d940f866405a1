#pragma once

#include "sections/arithmetic_row.h"

namespace numlark::practice {

// What a pupil is asked to work out in practice: one kind for each "=" of
// the window, in the order of the tick.
enum class Question {
  MixedToImproper,     // a mixed number, answered as an improper fraction
  LowestTerms,         // an improper fraction, answered in lowest terms
  DecimalValue,        // a fraction, answered as a decimal
  DecimalToFraction,   // a decimal number, answered as a fraction
  FractionToMixed,     // a fraction, answered as a mixed number
  Factors,             // a whole number, answered by its factors
  PrimeFactors,        // a whole number, answered by its prime factors
  LowestCommonMultiple,
  HighestCommonFactor,
  Arithmetic,          // two mixed numbers and an operation
};

}  // namespace numlark::practice
