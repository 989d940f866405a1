#include "arithmetic/number_theory.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <numeric>
#include <system_error>

#include "arithmetic/elliptic_curves.h"
#include "arithmetic/errors.h"
#include "arithmetic/montgomery.h"

namespace numlark {

namespace {

constexpr std::array<std::uint64_t, 54> kSmallPrimes = {
    2,   3,   5,   7,   11,  13,  17,  19,  23,  29,  31,  37,  41,  43,  47,  53,  59,  61,
    67,  71,  73,  79,  83,  89,  97,  101, 103, 107, 109, 113, 127, 131, 137, 139, 149, 151,
    157, 163, 167, 173, 179, 181, 191, 193, 197, 199, 211, 223, 227, 229, 233, 239, 241, 251};

// Miller-Rabin for an odd n above the small primes. These seven bases
// leave no strong pseudoprime below 2^64.
bool PassesMillerRabin(std::uint64_t n) {
  const Montgomery mod(n);
  const int twos = std::countr_zero(n - 1);
  const std::uint64_t odd = (n - 1) >> twos;
  for (const std::uint64_t base : {2ULL, 325ULL, 9375ULL, 28178ULL, 450775ULL, 9780504ULL, 1795265022ULL}) {
    if (base % n == 0) continue;
    std::uint64_t x = mod.Power(mod.From(base), odd);
    if (x == mod.One() || x == mod.MinusOne()) continue;
    bool composite = true;
    for (int i = 1; i < twos && composite; ++i) {
      x = mod.Multiply(x, x);
      composite = x != mod.MinusOne();
    }
    if (composite) return false;
  }
  return true;
}

std::uint64_t Distance(std::uint64_t x, std::uint64_t y) { return x > y ? x - y : y - x; }

// Brent's variant of Pollard's rho on the walk v -> v² + c modulo the odd
// composite n, with the differences multiplied in batches so that a gcd is
// taken only once per batch; its rounds double in length up to
// `longestRound`. A proper divisor; n when the walk closed its loop modulo
// every factor at once; 1 when the rounds ran out first.
std::uint64_t RhoDivisor(const Montgomery& mod, std::uint64_t c, std::uint64_t longestRound) {
  const std::uint64_t n = mod.Modulus();
  constexpr std::uint64_t kBatch = 128;
  const auto step = [&](std::uint64_t v) { return mod.SquarePlus(v, c); };
  std::uint64_t x = 0, y = 0, saved = 0, product = mod.One(), divisor = 1;
  for (std::uint64_t length = 1; divisor == 1; length *= 2) {
    if (length > longestRound) return 1;
    x = y;
    for (std::uint64_t i = 0; i < length; ++i) y = step(y);
    for (std::uint64_t done = 0; done < length && divisor == 1; done += kBatch) {
      saved = y;
      for (std::uint64_t i = 0; i < std::min(kBatch, length - done); ++i) {
        y = step(y);
        product = mod.Multiply(product, Distance(x, y));
      }
      divisor = std::gcd(product, n);
    }
  }
  // The batch met n itself: walk it again one difference at a time.
  if (divisor == n) {
    do {
      saved = step(saved);
      divisor = std::gcd(Distance(x, saved), n);
    } while (divisor == 1);
  }
  return divisor;
}

// Rho finds a prime factor p in about √p steps, elliptic curves in a number
// of curves that grows far more slowly with p. So a short walk first, which
// meets nearly every factor below 2^18; then curves, which take the larger
// ones; and walks without end for whatever the curves leave, such as a
// number whose factors are all so small that the short walk met them all at
// once.
constexpr std::uint64_t kShortWalk = 512;
constexpr int kCurves = 100;
constexpr std::uint64_t kEndless = UINT64_MAX;

// A proper divisor of an odd composite n.
std::uint64_t FindDivisor(std::uint64_t n) {
  const Montgomery mod(n);
  std::uint64_t divisor = RhoDivisor(mod, 1, kShortWalk);
  if (divisor != 1 && divisor != n) return divisor;
  if (divisor == 1)
    if (const std::uint64_t found = EllipticCurveDivisor(mod, kCurves)) return found;
  for (std::uint64_t c = 2;; ++c) {
    divisor = RhoDivisor(mod, c, kEndless);
    if (divisor != n) return divisor;
  }
}

void AppendPrimeFactors(std::uint64_t n, std::vector<std::uint64_t>& factors) {
  if (n == 1) return;
  if (PassesMillerRabin(n)) {
    factors.push_back(n);
    return;
  }
  const std::uint64_t divisor = FindDivisor(n);
  AppendPrimeFactors(divisor, factors);
  AppendPrimeFactors(n / divisor, factors);
}

}  // namespace

std::uint64_t ParseWholeNumber(std::string_view digits) {
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error == std::errc::result_out_of_range) throw TooLargeForThisCalculation(digits);
  return value;
}

bool IsPrime(std::uint64_t n) {
  if (n < 2) return false;
  for (const std::uint64_t p : kSmallPrimes)
    if (n % p == 0) return n == p;
  return PassesMillerRabin(n);
}

std::vector<std::uint64_t> PrimeFactors(std::uint64_t n) {
  std::vector<std::uint64_t> factors;
  if (n < 2) return factors;
  for (const std::uint64_t p : kSmallPrimes) {
    for (; n % p == 0; n /= p) factors.push_back(p);
    if (p * p > n) break;  // what is left is 1 or a prime
  }
  const std::size_t large = factors.size();
  AppendPrimeFactors(n, factors);
  std::sort(factors.begin() + large, factors.end());
  return factors;
}

std::vector<std::uint64_t> Divisors(std::uint64_t n) {
  std::vector<std::uint64_t> divisors = {1};
  const std::vector<std::uint64_t> primes = PrimeFactors(n);
  for (std::size_t i = 0; i < primes.size();) {
    // Each power of this prime times every divisor of the primes before it.
    const std::uint64_t p = primes[i];
    const std::size_t before = divisors.size();
    std::uint64_t power = 1;
    for (; i < primes.size() && primes[i] == p; ++i) {
      power *= p;
      for (std::size_t j = 0; j < before; ++j) divisors.push_back(divisors[j] * power);
    }
  }
  std::sort(divisors.begin(), divisors.end());
  return divisors;
}

std::int64_t TrialDivisionLimit(std::uint64_t n) {
  if (n == 0) throw DivisionByZeroError();
  // The double root of n < 2^53 is within one of the whole root; the loops
  // make it exact.
  auto root = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(n)));
  while (root * root > n) --root;
  while ((root + 1) * (root + 1) <= n) ++root;
  // √n lies at or above root + 1/2 exactly when n > root² + root, and never
  // on the half itself.
  const std::uint64_t nearest = n - root * root > root ? root + 1 : root;
  return static_cast<std::int64_t>(nearest) + 1;
}

}  // namespace numlark
