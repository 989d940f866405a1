#pragma once

#include <cstdint>

namespace numlark {

// Residues modulo an odd n kept as x·2^64 mod n, so that a product reduces
// with two multiplications instead of a 128-bit division. Sums, differences
// and greatest common divisors with n work on these forms as they are.
class Montgomery {
 public:
  explicit Montgomery(std::uint64_t n) : n_(n), inverse_(InverseModuloTwoTo64(n)) {
    const std::uint64_t r = (0 - n) % n;  // 2^64 mod n
    r2_ = static_cast<std::uint64_t>(static_cast<Wide>(r) * r % n);
    one_ = r;
  }

  std::uint64_t Modulus() const { return n_; }
  std::uint64_t From(std::uint64_t x) const { return Multiply(x % n_, r2_); }
  std::uint64_t ToPlain(std::uint64_t x) const { return Reduce(x); }
  std::uint64_t One() const { return one_; }
  std::uint64_t MinusOne() const { return n_ - one_; }

  std::uint64_t Multiply(std::uint64_t a, std::uint64_t b) const { return Reduce(static_cast<Wide>(a) * b); }
  std::uint64_t Square(std::uint64_t a) const { return Multiply(a, a); }

  // Without branches: the elliptic curves' sums and differences go either
  // way at random, and a mispredicted branch costs more than the masks.
  std::uint64_t Add(std::uint64_t a, std::uint64_t b) const {
    const std::uint64_t room = n_ - b;  // a + b wraps past n exactly when a >= room
    return a - room + (n_ & (0 - static_cast<std::uint64_t>(a < room)));
  }
  std::uint64_t Subtract(std::uint64_t a, std::uint64_t b) const {
    return a - b + (n_ & (0 - static_cast<std::uint64_t>(a < b)));
  }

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
  using Wide = unsigned __int128;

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

}  // namespace numlark
