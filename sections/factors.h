#pragma once

#include "sections/outcome.h"

namespace numlark {

// A line of factors: the number typed, and the list answered beside it.
enum class FactorsField { number, answer };

// Every factor of the number, while factorsChanged is set.
Outcome<FactorsField> ListFactors(const SectionInputs& inputs);

// The prime factors of the number, while primeFactorsChanged is set.
Outcome<FactorsField> ListPrimeFactors(const SectionInputs& inputs);

}  // namespace numlark
