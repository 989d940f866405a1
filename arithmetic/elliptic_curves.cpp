#include "arithmetic/elliptic_curves.h"

#include <array>
#include <bit>
#include <cstddef>
#include <numeric>
#include <utility>

namespace numlark {

namespace {

// Stage one multiplies a point by every prime power up to kStageOneBound;
// stage two then catches an order with one more prime, up to
// (kGiantSteps + 1/2) × kStride. Chosen on 10000 products of two 32-bit
// primes, the hardest numbers below 2^64, for the least time per factor
// found. Larger bounds need fewer curves, but take about as much longer
// over each: those tried cut the time of the worst two numbers by a few
// per cent at most, and made the mean worse, more so for smaller factors
// that the first curve or two find.
constexpr std::uint64_t kStageOneBound = 250;
constexpr std::uint64_t kStride = 210;  // 2·3·5·7
constexpr int kGiantSteps = 45;
static_assert(kStageOneBound >= kStride / 2, "stage two starts at kStride / 2");
static_assert(kStride % 4 == 2, "the baby steps, odd multiples, end on kStride / 2");

// Suyama's curves, one for each sigma from 6 on.
constexpr std::uint64_t kFirstSigma = 6;

__extension__ using SignedWide = __int128;

// Only x = X/Z is kept: Montgomery's curves add and double without y.
struct Point {
  std::uint64_t x, z;
};

// By² = x³ + Ax² + x, given a24 = (A + 2)/4 in Montgomery form.
class Curve {
 public:
  Curve(const Montgomery& mod, std::uint64_t a24) : mod_(mod), a24_(a24) {}

  Point Double(Point p) const {
    const std::uint64_t sum = mod_.Square(mod_.Add(p.x, p.z));
    const std::uint64_t difference = mod_.Square(mod_.Subtract(p.x, p.z));
    const std::uint64_t fourXZ = mod_.Subtract(sum, difference);
    return {mod_.Multiply(sum, difference), mod_.Multiply(fourXZ, mod_.Add(difference, mod_.Multiply(a24_, fourXZ)))};
  }

  // p + q, from p, q and p - q.
  Point Add(Point p, Point q, Point difference) const {
    const auto [plus, minus] = Crossed(p, q);
    return {mod_.Multiply(difference.z, plus), mod_.Multiply(difference.x, minus)};
  }

  // The same when p - q has Z = 1.
  Point AddToBase(Point p, Point q, std::uint64_t differenceX) const {
    const auto [plus, minus] = Crossed(p, q);
    return {plus, mod_.Multiply(differenceX, minus)};
  }

 private:
  std::pair<std::uint64_t, std::uint64_t> Crossed(Point p, Point q) const {
    const std::uint64_t u = mod_.Multiply(mod_.Subtract(p.x, p.z), mod_.Add(q.x, q.z));
    const std::uint64_t v = mod_.Multiply(mod_.Add(p.x, p.z), mod_.Subtract(q.x, q.z));
    return {mod_.Square(mod_.Add(u, v)), mod_.Square(mod_.Subtract(u, v))};
  }

  const Montgomery& mod_;
  std::uint64_t a24_;
};

constexpr bool IsSmallPrime(std::uint64_t p) {
  for (std::uint64_t d = 2; d * d <= p; ++d)
    if (p % d == 0) return false;
  return p >= 2;
}

constexpr int PrimesUpTo(std::uint64_t n) {
  int count = 0;
  for (std::uint64_t p = 2; p <= n; ++p) count += IsSmallPrime(p);
  return count;
}

// lcm(1, ..., kStageOneBound), in 64-bit words, lowest first: each prime's
// power below the bound has at most as many bits as the bound.
struct Multiplier {
  std::array<std::uint64_t, PrimesUpTo(kStageOneBound) * std::bit_width(kStageOneBound) / 64 + 1> words{};
  int bits = 0;

  bool Bit(int i) const { return (words[i / 64] >> (i % 64)) & 1; }
};

constexpr Multiplier StageOneMultiplier() {
  Multiplier k;
  k.words[0] = 1;
  std::size_t used = 1;
  for (std::uint64_t p = 2; p <= kStageOneBound; ++p) {
    if (!IsSmallPrime(p)) continue;
    std::uint64_t power = p;
    while (power * p <= kStageOneBound) power *= p;
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < used; ++i) {
      const auto product = static_cast<unsigned __int128>(k.words[i]) * power + carry;
      k.words[i] = static_cast<std::uint64_t>(product);
      carry = static_cast<std::uint64_t>(product >> 64);
    }
    if (carry != 0) k.words[used++] = carry;
  }
  k.bits = static_cast<int>(64 * (used - 1)) + std::bit_width(k.words[used - 1]);
  return k;
}

constexpr Multiplier kStageOne = StageOneMultiplier();

// The odd residues below kStride/2 that are prime to it: every prime above
// 7 is m·kStride ± one of them.
constexpr std::size_t ResidueCount() {
  std::size_t count = 0;
  for (std::uint64_t j = 1; j < kStride / 2; j += 2) count += std::gcd(j, kStride) == 1;
  return count;
}

constexpr auto kResidues = [] {
  std::array<std::uint64_t, ResidueCount()> residues{};
  std::size_t count = 0;
  for (std::uint64_t j = 1; j < kStride / 2; j += 2)
    if (std::gcd(j, kStride) == 1) residues[count++] = j;
  return residues;
}();

// Whether each number up to stage two's last, m·kStride + j, is prime.
constexpr std::size_t kStageTwoEnd = kGiantSteps * kStride + kStride / 2;
constexpr auto kPrime = [] {
  std::array<bool, kStageTwoEnd + 1> prime{};
  prime.fill(true);
  prime[0] = prime[1] = false;
  for (std::size_t p = 2; p * p <= kStageTwoEnd; ++p)
    if (prime[p])
      for (std::size_t multiple = p * p; multiple <= kStageTwoEnd; multiple += p) prime[multiple] = false;
  return prime;
}();

// Stage two's pairs of a giant step m and a residue j that can find a
// factor: one of m·kStride ± j is a prime above stage one's. The others
// would only catch an order whose part left after stage one is composite,
// which stage two does not look for, so their products are skipped.
struct Pair {
  std::uint16_t giant, residue;  // 1-based giant step, index in kResidues
};

constexpr bool IsStageTwoPrime(std::uint64_t candidate) { return candidate > kStageOneBound && kPrime[candidate]; }

constexpr std::size_t PairCount() {
  std::size_t count = 0;
  for (std::uint64_t m = 1; m <= kGiantSteps; ++m)
    for (const std::uint64_t j : kResidues) count += IsStageTwoPrime(m * kStride + j) || IsStageTwoPrime(m * kStride - j);
  return count;
}

constexpr auto kPairs = [] {
  std::array<Pair, PairCount()> pairs{};
  std::size_t count = 0;
  for (std::uint64_t m = 1; m <= kGiantSteps; ++m)
    for (std::size_t j = 0; j < kResidues.size(); ++j)
      if (IsStageTwoPrime(m * kStride + kResidues[j]) || IsStageTwoPrime(m * kStride - kResidues[j]))
        pairs[count++] = {static_cast<std::uint16_t>(m), static_cast<std::uint16_t>(j)};
  return pairs;
}();

// lcm(1, ..., kStageOneBound)·p, for p with Z = 1, by Montgomery's ladder:
// low and high are k·p and (k + 1)·p for the bits k read so far, so their
// difference is always p.
Point StageOne(const Curve& curve, Point p) {
  Point low = p, high = curve.Double(p);
  for (int i = kStageOne.bits - 2; i >= 0; --i) {
    if (kStageOne.Bit(i)) {
      low = curve.AddToBase(high, low, p.x);
      high = curve.Double(high);
    } else {
      high = curve.AddToBase(high, low, p.x);
      low = curve.Double(low);
    }
  }
  return low;
}

// The inverse of a modulo n, for a below n; 0 when they share a factor.
std::uint64_t InverseModulo(std::uint64_t a, std::uint64_t n) {
  SignedWide t = 0, nextT = 1;
  std::uint64_t r = n, nextR = a;
  while (nextR != 0) {
    const std::uint64_t q = r / nextR;
    const SignedWide t2 = t - static_cast<SignedWide>(q) * nextT;
    t = nextT;
    nextT = t2;
    const std::uint64_t r2 = r - q * nextR;
    r = nextR;
    nextR = r2;
  }
  if (r != 1) return 0;
  return static_cast<std::uint64_t>(t < 0 ? t + n : t);
}

// The points' x = X/Z in place, all with one inverse: each Z's inverse is
// the inverse of their product times the other Zs (Montgomery's trick).
// The greatest common divisor of n with a Z that has no inverse, or 1.
template <std::size_t N>
std::uint64_t Normalise(const Montgomery& mod, std::array<Point, N>& points) {
  std::array<std::uint64_t, N> before{};  // the product of the Zs before each
  std::uint64_t product = mod.One();
  for (std::size_t i = 0; i < N; ++i) {
    before[i] = product;
    product = mod.Multiply(product, points[i].z);
  }
  const std::uint64_t inverse = InverseModulo(mod.ToPlain(product), mod.Modulus());
  if (inverse == 0) return std::gcd(product, mod.Modulus());
  std::uint64_t after = mod.From(inverse);  // 1 over the product of the Zs up to i
  for (std::size_t i = N; i-- > 0;) {
    const std::uint64_t zInverse = mod.Multiply(after, before[i]);
    after = mod.Multiply(after, points[i].z);
    points[i].x = mod.Multiply(points[i].x, zInverse);
  }
  return 1;
}

// Stage two: the gcd of n with the product, over m = 1 ... kGiantSteps and
// each residue j, of x_m − x_j for the points m·kStride·q and j·q. A factor
// p divides it when m·kStride·q = ±j·q modulo p, that is when the order of
// q there is m·kStride ± j (or divides it).
std::uint64_t StageTwo(const Montgomery& mod, const Curve& curve, Point q) {
  std::array<Point, kResidues.size() + kGiantSteps> points{};
  // j·q for odd j in turn: (j + 2)·q = j·q + 2·q, whose difference is (j − 2)·q.
  const Point twice = curve.Double(q);
  Point previous = q, current = curve.Add(twice, q, q);
  points[0] = q;
  std::size_t next = 1;
  for (std::uint64_t j = 3; j < kStride / 2; j += 2) {
    if (next < kResidues.size() && kResidues[next] == j) points[next++] = current;
    const Point after = curve.Add(current, twice, previous);
    previous = current;
    current = after;
  }
  // Then m·kStride·q, each the one before plus kStride·q.
  constexpr std::size_t kFirstGiant = kResidues.size();
  const Point stride = curve.Double(current);  // current is (kStride / 2)·q
  points[kFirstGiant] = stride;
  points[kFirstGiant + 1] = curve.Double(stride);
  for (std::size_t m = kFirstGiant + 2; m < points.size(); ++m) points[m] = curve.Add(points[m - 1], stride, points[m - 2]);

  if (const std::uint64_t divisor = Normalise(mod, points); divisor != 1) return divisor;
  std::uint64_t product = mod.One();
  for (const Pair& pair : kPairs)
    product = mod.Multiply(product, mod.Subtract(points[kFirstGiant + pair.giant - 1].x, points[pair.residue].x));
  return std::gcd(product, mod.Modulus());
}

std::uint64_t Cube(const Montgomery& mod, std::uint64_t a) { return mod.Multiply(mod.Square(a), a); }

// The greatest common divisor of n with what the curve for sigma meets: 1
// when it meets nothing. Suyama's curve has u = sigma² − 5, v = 4·sigma,
// the point x = u³/v³ and a24 = (v − u)³(3u + v)/(16u³v); its group order
// is a multiple of 12, a head start on being made of small primes.
std::uint64_t CurveDivisor(const Montgomery& mod, std::uint64_t sigma) {
  const std::uint64_t n = mod.Modulus();
  const std::uint64_t u = mod.From(sigma * sigma - 5), v = mod.From(4 * sigma);
  const std::uint64_t u3 = Cube(mod, u), v3 = Cube(mod, v);
  const std::uint64_t threeUPlusV = mod.Add(mod.Add(mod.Add(u, u), u), v);
  const std::uint64_t numerator = mod.Multiply(Cube(mod, mod.Subtract(v, u)), threeUPlusV);
  const std::uint64_t denominator = mod.Multiply(mod.From(16), mod.Multiply(u3, v));
  // One inverse serves both quotients.
  const std::uint64_t both = mod.Multiply(denominator, v3);
  const std::uint64_t inverse = InverseModulo(mod.ToPlain(both), n);
  if (inverse == 0) return std::gcd(both, n);
  const std::uint64_t reciprocal = mod.From(inverse);
  const Curve curve(mod, mod.Multiply(mod.Multiply(numerator, v3), reciprocal));
  const Point start{mod.Multiply(mod.Multiply(u3, denominator), reciprocal), mod.One()};

  const Point q = StageOne(curve, start);
  const std::uint64_t divisor = std::gcd(q.z, n);
  if (divisor != 1) return divisor;
  return StageTwo(mod, curve, q);
}

}  // namespace

std::uint64_t EllipticCurveDivisor(const Montgomery& mod, int curves) {
  for (int i = 0; i < curves; ++i) {
    const std::uint64_t divisor = CurveDivisor(mod, kFirstSigma + static_cast<std::uint64_t>(i));
    if (divisor != 1 && divisor != mod.Modulus()) return divisor;
  }
  return 0;
}

}  // namespace numlark
