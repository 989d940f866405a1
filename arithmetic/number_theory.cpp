#include "arithmetic/number_theory.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <numeric>
#include <system_error>

#include "arithmetic/errors.h"

namespace numlark {

namespace {

using Wide = unsigned __int128;

constexpr std::array<std::uint64_t, 54> kSmallPrimes = {
    2,   3,   5,   7,   11,  13,  17,  19,  23,  29,  31,  37,  41,  43,  47,  53,  59,  61,
    67,  71,  73,  79,  83,  89,  97,  101, 103, 107, 109, 113, 127, 131, 137, 139, 149, 151,
    157, 163, 167, 173, 179, 181, 191, 193, 197, 199, 211, 223, 227, 229, 233, 239, 241, 251};

// Residues modulo an odd n kept as x·2^64 mod n, so that a product reduces
// with two multiplications instead of a 128-bit division.
class Montgomery {
 public:
  explicit Montgomery(std::uint64_t n) : n_(n), inverse_(InverseModuloTwoTo64(n)) {
    const std::uint64_t r = (0 - n) % n;  // 2^64 mod n
    r2_ = static_cast<std::uint64_t>(static_cast<Wide>(r) * r % n);
    one_ = r;
  }

  std::uint64_t From(std::uint64_t x) const { return Multiply(x % n_, r2_); }
  std::uint64_t One() const { return one_; }
  std::uint64_t MinusOne() const { return n_ - one_; }

  std::uint64_t Multiply(std::uint64_t a, std::uint64_t b) const { return Reduce(static_cast<Wide>(a) * b); }

  // (v² + c)·2^-64 mod n for v below n: a quadratic map that serves the
  // rho walk as well as v² + c, with no modular addition after the product.
  std::uint64_t SquarePlus(std::uint64_t v, std::uint64_t c) const { return Reduce(static_cast<Wide>(v) * v + c); }

  std::uint64_t Power(std::uint64_t base, std::uint64_t exponent) const {
    std::uint64_t result = one_;
    for (; exponent != 0; exponent >>= 1) {
      if (exponent & 1) result = Multiply(result, base);
      base = Multiply(base, base);
    }
    return result;
  }

 private:
  static std::uint64_t InverseModuloTwoTo64(std::uint64_t n) {
    std::uint64_t inverse = n;                               // right in the lowest 3 bits
    for (int i = 0; i < 5; ++i) inverse *= 2 - n * inverse;  // each step doubles them
    return inverse;
  }

  // t·2^-64 mod n for t below n·2^64: the low halves of t and m·n agree, so
  // their difference is the difference of the high halves.
  std::uint64_t Reduce(Wide t) const {
    const std::uint64_t m = static_cast<std::uint64_t>(t) * inverse_;
    const std::uint64_t mnHigh = static_cast<std::uint64_t>((static_cast<Wide>(m) * n_) >> 64);
    const std::uint64_t tHigh = static_cast<std::uint64_t>(t >> 64);
    return tHigh >= mnHigh ? tHigh - mnHigh : tHigh - mnHigh + n_;
  }

  std::uint64_t n_;
  std::uint64_t inverse_;
  std::uint64_t r2_;
  std::uint64_t one_;
};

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

// A proper divisor of an odd composite n, by Brent's variant of Pollard's
// rho, with the differences multiplied in batches so that a gcd is taken
// only once per batch.
std::uint64_t FindDivisor(std::uint64_t n) {
  const Montgomery mod(n);
  constexpr std::uint64_t kBatch = 128;
  for (std::uint64_t c = 1;; ++c) {
    const auto step = [&](std::uint64_t v) { return mod.SquarePlus(v, c); };
    std::uint64_t x = 0, y = 0, saved = 0, product = mod.One(), divisor = 1;
    for (std::uint64_t length = 1; divisor == 1; length *= 2) {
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
