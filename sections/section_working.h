#pragma once

#include <cstdint>
#include <string_view>

#include "arithmetic/number_text.h"
#include "sections/arithmetic_row.h"
#include "sections/working.h"

namespace numlark {

// The working of each section, built from the numbers the section read (and
// answered). Each is a pure function; call it for inputs the section
// answers, and show NoWorkingBecause(...) otherwise.

// The mixed number W N/D (digit strings, read as 32-bit integers) as an
// improper fraction.
Working MixedToImproperWorking(std::uint32_t whole, std::uint32_t numerator, std::uint32_t denominator);

// The improper fraction N/D (digit strings) as a mixed number.
Working ImproperToMixedWorking(std::uint32_t numerator, std::uint32_t denominator);

// The improper fraction N/D in lowest terms, and its decimal value.
Working SimplifiedFractionWorking(std::uint32_t numerator, std::uint32_t denominator);

// The decimal number as typed, as a fraction in lowest terms and as a mixed
// number.
Working DecimalRowWorking(std::string_view text, DecimalSeparator separator);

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

// The arithmetic row's result from its inputs.
Working ArithmeticRowWorking(const ArithmeticInputs& inputs);

}  // namespace numlark
