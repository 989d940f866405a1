#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

namespace numlark {

// A finite double other than 0, in magnitude an odd whole number (below
// 2^53) times a power of two.
struct OddSignificand {
  std::uint64_t odd;
  int exponent;
};

inline OddSignificand OddSignificandOf(double x) {
  int exponent = 0;
  const double fraction = std::frexp(std::fabs(x), &exponent);
  const auto whole = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  const int twos = std::countr_zero(whole);
  return {whole >> twos, exponent - 53 + twos};
}

}  // namespace numlark
