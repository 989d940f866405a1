#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace numlark {

// Exact whole-number arithmetic for the lines that list factors or combine
// two numbers: every answer is found directly, without counting candidates.

// The value of a digit string (leading zeros allowed), exactly. A value
// above 18446744073709551615 raises ConversionError "'...' is too large for
// this calculation" with the whole text.
std::uint64_t ParseWholeNumber(std::string_view digits);

bool IsPrime(std::uint64_t n);

// The prime factors of n in increasing order, each as often as it divides
// n; none for 0 and 1.
std::vector<std::uint64_t> PrimeFactors(std::uint64_t n);

// Every divisor of n (at least 1), in increasing order, n itself included.
std::vector<std::uint64_t> Divisors(std::uint64_t n);

// The last candidate of a trial division of n (below 2^53): the nearest
// whole number to its square root, plus 1; n = 0 raises
// DivisionByZeroError, as ln 0 does. The defined computation takes the root as e to the
// half of ln n in extended precision, which rounds to this same whole
// number for every such n: ln n (< 37) is off by about a unit in its last
// place, 2^-58; halved, e^x turns that into a relative error near 2^-59, while
// √n lies at least 1/(8√n) >= 2^-56 × √n from the nearest half (at
// n = k² + k). The root bound differential holds the two against each other,
// most often at those nearest cases.
std::int64_t TrialDivisionLimit(std::uint64_t n);

}  // namespace numlark
