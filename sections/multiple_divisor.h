#pragma once

#include "sections/outcome.h"

namespace numlark {

// A line of two numbers and the answer beside them.
enum class TwoNumbersField { first, second, answer };

// The smallest common multiple of the two numbers, while multipleChanged is set.
Outcome<TwoNumbersField> SmallestCommonMultiple(const SectionInputs& inputs);

// The greatest common divisor of the two numbers, while divisorChanged is set.
Outcome<TwoNumbersField> GreatestCommonDivisor(const SectionInputs& inputs);

}  // namespace numlark
