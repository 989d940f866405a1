#pragma once

#include <optional>

namespace numlark {

// The product m × x as the decimal row forms it: multiplied in extended
// precision, then stored as a double (so rounded twice).
double StoredProduct(double m, double x);

// The smallest whole m, counting up from 1, for which StoredProduct(m, x) is
// a whole number. Counting stalls at 2^53, where m + 1 stored as a double is
// m again; none when no m up to there gives a whole product.
std::optional<double> SmallestWholeMultiplier(double x);

}  // namespace numlark
