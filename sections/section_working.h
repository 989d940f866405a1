#pragma once

#include <cstdint>
#include <string_view>

#include "arithmetic/number_text.h"
#include "sections/arithmetic_row.h"
#include "sections/working.h"

namespace numlark {

// The working of each section, built from the numbers its rules read (and
// answered): each section's rules call these when asked for their working,
// on the numbers their screening let through. Each is a pure function.

// The mixed number W N/D (W and N digit strings with a minus or not, D a
// digit string, each read as a 32-bit integer) as an improper fraction; the
// texts say where a minus was typed.
Working MixedToImproperWorking(std::string_view wholeText, std::string_view numeratorText, std::int64_t whole,
                               std::int64_t numerator, std::int64_t denominator);

// The fraction N/D (D above 0) as a mixed number, the sign of a negative N
// on the whole part; a fraction between -1 and 1, which pupils write as the
// fraction alone (0.14 is 7/50), is only said to have the whole part 0.
Working ImproperToMixedWorking(std::int64_t numerator, std::int64_t denominator);

// The improper fraction N/D (D above 0) in lowest terms.
Working ReducedFractionWorking(std::int64_t numerator, std::int64_t denominator);

// The improper fraction N/D as the decimal value the section wrote.
Working DecimalValueWorking(std::int64_t numerator, std::int64_t denominator, double quotient);

// The decimal number as typed (text) as a fraction in lowest terms: x is the
// number as stored, the multiplier the smallest whole one that makes it
// whole, product the whole number it makes.
Working DecimalFractionWorking(std::string_view text, DecimalSeparator separator, double x, double multiplier,
                               double product);

// The factors of the number, by factor pairs.
Working FactorsWorking(std::uint64_t number);

// The prime factors of the number, by the ladder of divisions.
Working PrimeFactorsWorking(std::uint64_t number);

// The lowest common multiple of a and b, by prime factors (and, for small
// numbers, by lists of multiples).
Working LowestCommonMultipleWorking(std::uint64_t a, std::uint64_t b);

// The greatest common divisor of a and b, by Euclid's algorithm and by
// prime factors.
Working GreatestCommonDivisorWorking(std::uint64_t a, std::uint64_t b);

// The arithmetic row's result from its inputs, worked exactly; it needs none
// of the row's searches, so it is built apart from them.
Working ArithmeticRowWorking(const ArithmeticInputs& inputs);

}  // namespace numlark
