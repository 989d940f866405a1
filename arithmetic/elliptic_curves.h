#pragma once

#include <cstdint>

#include "arithmetic/montgomery.h"

namespace numlark {

// A divisor of the odd composite modulus by Lenstra's elliptic curve method,
// trying at most `curves` curves, always the same ones in the same order:
// a proper divisor, or 0 when none of them gave one. Each curve finds a
// prime factor p when its group of points modulo p has an order made of
// small primes and at most one larger one; for factors near 2^32 that takes
// a few curves, where Pollard's rho needs about 2^16 steps.
std::uint64_t EllipticCurveDivisor(const Montgomery& mod, int curves);

}  // namespace numlark
