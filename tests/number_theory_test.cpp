#include "arithmetic/number_theory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

#include "arithmetic/elliptic_curves.h"
#include "support/error_of.h"

namespace numlark {
namespace {

using Factors = std::vector<std::uint64_t>;

TEST(ParseWholeNumber, ReadsEveryDigitStringUpToTheLargest64BitValue) {
  struct Case {
    const char* digits;
    std::uint64_t value;
  } cases[] = {
      {"0", 0},
      {"000", 0},
      {"007", 7},
      {"9007199254740993", 9007199254740993u},
      {"18446744073709551615", 18446744073709551615u},
      {"0000000000000000000018446744073709551615", 18446744073709551615u},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseWholeNumber(c.digits), c.value) << c.digits;
}

TEST(ParseWholeNumber, RefusesLargerNumbersWithTheWholeText) {
  for (const char* digits : {"18446744073709551616", "99999999999999999999", "000123456789012345678901"}) {
    EXPECT_EQ(testing::ErrorOf([&] { ParseWholeNumber(digits); }),
              "'" + std::string(digits) + "' is too large for this calculation.");
  }
}

std::vector<bool> Sieve(std::size_t size) {
  std::vector<bool> prime(size, true);
  prime[0] = prime[1] = false;
  for (std::size_t p = 2; p * p < size; ++p)
    if (prime[p])
      for (std::size_t m = p * p; m < size; m += p) prime[m] = false;
  return prime;
}

TEST(IsPrime, AgreesWithASieveBelowAMillion) {
  const std::vector<bool> prime = Sieve(1000000);
  for (std::uint64_t n = 0; n < prime.size(); ++n) ASSERT_EQ(IsPrime(n), prime[n]) << n;
}

TEST(IsPrime, SeesThroughStrongPseudoprimesAndKnowsTheLargestPrimes) {
  struct Case {
    std::uint64_t n;
    bool prime;
  } cases[] = {
      {3215031751u, false},           // strong pseudoprime to the bases 2, 3, 5 and 7
      {3825123056546413051u, false},  // strong pseudoprime to every prime base up to 23
      {4294967291u, true},            // the largest 32-bit prime
      {9007199254740881u, true},      // the largest prime below 2^53
      {18446744073709551557u, true},  // the largest 64-bit prime
      {18446744073709551615u, false},
      {18446743979220271189u, false},  // 4294967279 × 4294967291
  };
  for (const auto& c : cases) EXPECT_EQ(IsPrime(c.n), c.prime) << c.n;
}

Factors ByTrialDivision(std::uint64_t n) {
  Factors factors;
  for (std::uint64_t p = 2; p * p <= n; ++p)
    for (; n % p == 0; n /= p) factors.push_back(p);
  if (n > 1) factors.push_back(n);
  return factors;
}

TEST(PrimeFactors, AgreeWithTrialDivisionBelowTwoHundredThousand) {
  for (std::uint64_t n = 0; n < 200000; ++n) ASSERT_EQ(PrimeFactors(n), ByTrialDivision(n)) << n;
}

TEST(PrimeFactors, KnownFactorisationsOfLargeNumbers) {
  struct Case {
    std::uint64_t n;
    Factors factors;
  } cases[] = {
      {9007199254740993u, {3, 107, 28059810762433u}},
      {18446744073709551615u, {3, 5, 17, 257, 641, 65537, 6700417}},
      {18446744073709551557u, {18446744073709551557u}},
      {18446743979220271189u, {4294967279u, 4294967291u}},
      {18446744030759878681u, {4294967291u, 4294967291u}},
      {3825123056546413051u, {149491, 747451, 34233211}},
      {9223372036854775808u, Factors(63, 2)},
  };
  for (const auto& c : cases) EXPECT_EQ(PrimeFactors(c.n), c.factors) << c.n;
}

// A prime of exactly `bits` bits, the first one the generator draws.
std::uint64_t RandomPrime(std::mt19937_64& random, int bits) {
  for (;;) {
    const std::uint64_t candidate = (random() >> (64 - bits)) | (std::uint64_t{1} << (bits - 1)) | 1;
    if (IsPrime(candidate)) return candidate;
  }
}

// Random 64-bit numbers, products of two random primes of 20 to 32 bits,
// and prime cubes: the factors are primes, in order, and multiply back.
TEST(PrimeFactors, MultiplyBackToRandomNumbersAndHardSemiprimes) {
  std::mt19937_64 random(20250101);
  const auto prime = [&random](int bits) { return RandomPrime(random, bits); };
  std::vector<std::uint64_t> numbers;
  for (int i = 0; i < 300; ++i) numbers.push_back(random() | 1);
  for (int bits = 20; bits <= 32; bits += 4)
    for (int i = 0; i < 8; ++i) numbers.push_back(prime(bits) * prime(bits));
  for (int i = 0; i < 8; ++i) {
    const std::uint64_t p = prime(21);
    numbers.push_back(p * p * p);
  }
  for (const std::uint64_t n : numbers) {
    const Factors factors = PrimeFactors(n);
    EXPECT_TRUE(std::is_sorted(factors.begin(), factors.end())) << n;
    std::uint64_t product = 1;
    for (const std::uint64_t p : factors) {
      EXPECT_TRUE(IsPrime(p)) << p << " in " << n;
      product *= p;
    }
    EXPECT_EQ(product, n);
  }
}

// The curves, not the walks behind them, find the large factors of the
// hardest numbers: products of two primes of 24 to 32 bits.
TEST(EllipticCurveDivisor, FindsAProperDivisorOfEveryHardSemiprimeWithinTheCurvesTheFactorisationAllows) {
  std::mt19937_64 random(20261217);
  const auto prime = [&random](int bits) { return RandomPrime(random, bits); };
  for (int bits = 24; bits <= 32; bits += 4)
    for (int i = 0; i < 20; ++i) {
      const std::uint64_t p = prime(bits), q = prime(bits), n = p * q;
      const std::uint64_t d = EllipticCurveDivisor(Montgomery(n), 100);
      EXPECT_TRUE(d == p || d == q) << n << " = " << p << " × " << q << " gave " << d;
    }
  // A prime has no proper divisor to find.
  EXPECT_EQ(EllipticCurveDivisor(Montgomery(18446744073709551557u), 5), 0u);
}

Factors DivisorsByCounting(std::uint64_t n) {
  Factors divisors;
  for (std::uint64_t i = 1; i <= n; ++i)
    if (n % i == 0) divisors.push_back(i);
  return divisors;
}

TEST(Divisors, AgreeWithCountingUpToFiveThousand) {
  for (std::uint64_t n = 1; n <= 5000; ++n) ASSERT_EQ(Divisors(n), DivisorsByCounting(n)) << n;
}

TEST(Divisors, OfLargeNumbersAreEveryProductOfTheirPrimePowers) {
  struct Case {
    std::uint64_t n;
    std::size_t count;
  } cases[] = {
      {99999999, 48},
      {9223372036854775808u, 64},
      {18446744073709551615u, 128},
      {18446744073709551557u, 2},
      // 2^7·3^4·5^2·7^2 times every prime from 11 to 41
      {18401055938125660800u, 184320},
  };
  for (const auto& c : cases) {
    const Factors divisors = Divisors(c.n);
    EXPECT_EQ(divisors.size(), c.count) << c.n;
    EXPECT_TRUE(std::is_sorted(divisors.begin(), divisors.end()));
    EXPECT_EQ(divisors.front(), 1u);
    EXPECT_EQ(divisors.back(), c.n);
    for (const std::uint64_t d : divisors) ASSERT_EQ(c.n % d, 0u) << d << " of " << c.n;
  }
}

// The nearest whole number to the root, plus 1, on either side of each
// half: k² + k lies just below (k + 1/2)², k² + k + 1 just above.
TEST(TrialDivisionLimit, IsTheNearestWholeRootPlusOne) {
  struct Case {
    std::uint64_t n;
    std::int64_t limit;
  } cases[] = {{1, 2},
               {2, 2},
               {3, 3},
               {6, 3},
               {7, 4},
               {99999999, 10001},
               {9007199136250225, 94906266},   // 94906265²
               {9007199231156490, 94906266},   // k² + k, k = 94906265
               {9007199231156491, 94906267},   // k² + k + 1
               {9007199254740991, 94906267}};  // 2^53 - 1
  for (const Case& c : cases) EXPECT_EQ(TrialDivisionLimit(c.n), c.limit) << c.n;
}

// As e to the half of ln 0 fails in the defined computation.
TEST(TrialDivisionLimit, OfZeroIsADivisionByZero) {
  EXPECT_EQ(testing::ErrorOf([] { TrialDivisionLimit(0); }), "Floating point division by zero.");
}

}  // namespace
}  // namespace numlark
