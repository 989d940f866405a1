#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

#include "arithmetic/extended.h"

namespace numlark::testing {

// The multiplier search of the decimal row, pass by pass: m grows by one
// (stored as a double), the product m × x is multiplied in extended
// precision and stored as a double, until the product is whole. The oracle
// for the fast method: it gives up (none) after maxPasses passes, as the
// search itself never ends for tiny numbers.
//
// Written with plain casts rather than the checked helpers: no step can
// fault (m stays below 2^54, and every |x| of 2^52 or more ends the search at
// m = 1), and inline steps run six times faster, which decides how many
// cases a test can afford.
inline std::optional<double> LiteralMultiplierSearch(double x, std::uint64_t maxPasses) {
  double m = 0;
  for (std::uint64_t pass = 0; pass < maxPasses; ++pass) {
    m = static_cast<double>(static_cast<Extended>(m) + 1);
    const Extended p = static_cast<double>(static_cast<Extended>(m) * x);
    if (p - Trunc(p) == 0) return m;
  }
  return std::nullopt;
}

}  // namespace numlark::testing
