/*
 * Recomputes the arithmetic of a working and returns the mistakes it finds as texts; an empty
 * result means no check failed. WorkingFaults gives the working to a Checker, which goes through
 * the steps in order, reads their values by position, redoes the calculation in 128-bit integers
 * or long double and notes a fault where the two disagree. Some steps leave results in the Checker
 * (factor pairs, the last ladder quotient, factorisations, lists, the last Euclid line) that later
 * steps are compared with, so step order matters and one Checker serves one working. Finally the
 * expected answers are looked up among the values, and the last step must end with the last
 * answer.
 */
#include "tests/support/working_check.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <map>
#include <optional>
#include <set>
#include <variant>

#include "arithmetic/number_theory.h"
#include "arithmetic/smallest_multiplier.h"
#include "sections/working_steps.h"
#include "sections/working_text.h"

namespace numlark::testing {

namespace {

// The checker computes in long double, at least as wide as the extended
// format on every processor it runs on; the value is read through its bits,
// whichever type holds it.
long double AsLongDouble(Extended x) {
  const ExtendedBits bits = x.Bits();
  // The significand is a whole number, so scaling it by the unit's power of two gives the
  // magnitude; the sign is put back afterwards.
  const long double magnitude = std::ldexp(static_cast<long double>(bits.significand), UnitExponent(bits));
  return IsNegative(bits) ? -magnitude : magnitude;
}

// __int128 is a compiler extension; __extension__ keeps pedantic builds from warning about it.
// Products that would wrap in 64 bits can be compared in these types.
__extension__ using Wide = __int128;
__extension__ using UnsignedWide = unsigned __int128;

// The magnitude is widened before it is negated, as negating it unsigned would wrap. A negative
// zero becomes plain 0, so a check that cares about its sign must read the flag itself.
Wide Signed(const Whole& w) { return w.negative ? -Wide{w.magnitude} : Wide{w.magnitude}; }

// Euclid's algorithm: for 12 and 18 the pair goes (18, 12), (12, 6), (6, 0) and gives 6. With one
// argument 0 it returns the other, and for two zeros it returns 0, which makes the "equals 1"
// tests below fail.
UnsignedWide Gcd(UnsignedWide a, UnsignedWide b) {
  while (b != 0) {
    const UnsignedWide r = a % b;
    a = b;
    b = r;
  }
  return a;
}
// Subtracting from an unsigned 0 also gives the right magnitude for the most negative value, where
// a signed negation would overflow.
UnsignedWide Abs(Wide v) { return v < 0 ? 0 - static_cast<UnsignedWide>(v) : static_cast<UnsignedWide>(v); }

// Trial division for the small primes a pupil meets; the program's own test
// beyond them.
bool Prime(std::uint64_t n) {
  // Up to this bound the loop below takes at most a million divisions, and d * d stays far from
  // wrapping.
  if (n > 1'000'000'000'000) return IsPrime(n);
  if (n < 2) return false;
  for (std::uint64_t d = 2; d * d <= n; ++d)
    if (n % d == 0) return false;
  return true;
}

// The product, or none beyond 128 bits.
std::optional<UnsignedWide> ProductOf(const std::vector<std::uint64_t>& factors) {
  // An empty list gives 1, which is what the number 1, with no prime factors, needs.
  UnsignedWide p = 1;
  for (const std::uint64_t f : factors)
    if (__builtin_mul_overflow(p, UnsignedWide{f}, &p)) return std::nullopt;
  return p;
}
std::optional<UnsignedWide> ProductOf(const PowerProduct& powers) {
  std::vector<std::uint64_t> factors;
  // Writes the powers out as repeated factors, so 2^3 × 3 becomes 2, 2, 2, 3 and the overload
  // above multiplies them to 24.
  for (const PrimePower& p : powers.powers) factors.insert(factors.end(), p.exponent, p.prime);
  return ProductOf(factors);
}

// Holds a reference to the working and pointers into its values, so the working must outlive the
// checker and stay unchanged while it is checked.
class Checker {
 public:
  explicit Checker(const Working& working) : working_(working) {}

  std::vector<std::string> faults;

  // A value of another kind than the step needs ends that step with one fault, and the loop goes
  // on with the next, so one bad step does not hide the mistakes after it.
  void Check() {
    for (index_ = 0; index_ < working_.size(); ++index_) {
      try {
        CheckStep(working_[index_]);
      } catch (const std::bad_variant_access&) {
        Fault("a value of the wrong kind");
      }
    }
  }

 private:
  template <typename T>
  const T& Value(std::size_t i) const {
    const auto& values = working_[index_].values;
    // A missing value throws the same exception as one of the wrong kind, so Check handles both in
    // one place.
    if (i >= values.size()) throw std::bad_variant_access();
    return std::get<T>(values[i]);
  }
  Wide W(std::size_t i) const { return Signed(Value<Whole>(i)); }
  // Top and bottom come back as they stand, unreduced. Comparing such pairs with == therefore
  // demands the very same fraction: 2/4 is not 1/2 here.
  std::pair<Wide, Wide> F(std::size_t i) const {
    const Fraction& f = Value<Fraction>(i);
    return {Signed(f.numerator), Signed(f.denominator)};
  }
  // A fraction, or a whole number as one over 1.
  std::pair<Wide, Wide> Rational(std::size_t i) const {
    if (std::holds_alternative<Whole>(working_[index_].values.at(i))) return {W(i), 1};
    return F(i);
  }
  // Notes the fault but does not stop the step. One step can add several faults, and code after a
  // failed Expect still runs, so it must guard its own divisions and indexes.
  void Expect(bool holds, const char* what) {
    if (!holds) Fault(what);
  }
  void Fault(const char* what) {
    // Steps are counted from 1 in the message, and the step's own text is added so that a failure
    // can be read without the working at hand.
    faults.push_back("step " + std::to_string(index_ + 1) + " (" + WorkingText(working_[index_], ".") + "): " + what);
  }
  // A wrong count is only noted; a later read past the end through Value then throws and ends the
  // step.
  void Shape(std::size_t count) { Expect(working_[index_].values.size() == count, "wrong number of values"); }
  void Lowest(Wide n, Wide d) { Expect(d > 0 && Gcd(Abs(n), Abs(d)) == 1, "not in lowest terms with a positive bottom"); }
  // Cross-multiplies, so fractions of equal value match however they are written, unlike == on the
  // pairs.
  static bool Equal(std::pair<Wide, Wide> a, std::pair<Wide, Wide> b) { return a.first * b.second == b.first * a.second; }

  void CheckStep(const Step& step) {
    switch (step.kind) {
      case StepKind::MixedToImproper: {
        Shape(6);
        // The order is whole part, denominator, numerator, result: 2 3/4 gives 2 × 4 + 3 = 11, and
        // the fraction must be 11/4.
        Expect(W(0) * W(1) + W(2) == W(3), "W × D + N is not the result");
        const MixedNumber& m = Value<MixedNumber>(4);
        Expect(Signed(m.whole) == W(0) && Signed(m.numerator) == W(2) && Signed(m.denominator) == W(1), "not the mixed number worked");
        Expect(F(5) == std::pair{W(3), W(1)}, "the fraction is not the result over D");
        break;
      }
      case StepKind::ImproperToMixed: {
        Shape(6);
        const Wide n = W(0), d = W(1), q = W(2), r = W(3);
        // The remainder must lie from 0 to d - 1, which leaves one quotient: 11 = 2 × 4 + 3
        // passes, 11 = 1 × 4 + 7 does not.
        Expect(d > 0 && n == q * d + r && r >= 0 && r < d, "not a division with remainder");
        const auto [fn, fd] = F(4);
        Expect(Abs(fn) == Abs(n) && fd == d, "not the fraction divided");
        const MixedNumber& m = Value<MixedNumber>(5);
        const Wide sign = fn < 0 ? -1 : 1;
        // The fraction's sign goes to the whole part alone: -11/4, divided as 11 by 4, must show
        // -2 and 3/4. A whole part of 0 cannot carry a minus in this comparison, so a negative
        // fraction with quotient 0 is refused.
        Expect(Signed(m.whole) == sign * q && Signed(m.numerator) == r && Signed(m.denominator) == d && (q > 0 || fn >= 0),
               "the mixed number is not quotient, remainder and denominator");
        break;
      }
      case StepKind::SignedMixedToImproper:
      case StepKind::NegativeMixedToImproper: {
        Shape(5);
        const MixedNumber& m = Value<MixedNumber>(0);
        const bool negative = step.kind == StepKind::NegativeMixedToImproper;
        const Wide w = W(1), d = W(2), n = W(3);
        Expect(m.whole.magnitude == Abs(w) && Signed(m.numerator) == n && Signed(m.denominator) == d, "not the mixed number's parts");
        // The negative flag is read directly, so a whole part of minus zero counts as negative: -0
        // 3/4 has w = 0, top 3 and result -3/4.
        if (negative) Expect(m.whole.negative && !m.numerator.negative && w >= 0, "the minus sign rule does not apply");
        else Expect(Signed(m.whole) == w, "the whole part's sign is lost");
        const Wide top = w * d + n;
        // With the minus sign rule the sign is set aside and put before the whole top: -2 3/4
        // gives 2 × 4 + 3 = 11, then -11/4. Without it, the signed whole part goes straight into w
        // * d + n.
        Expect(F(4) == std::pair{negative ? -top : top, d}, "the improper fraction is wrong");
        break;
      }
      case StepKind::SignToNumerator: {
        Shape(2);
        const auto [n, d] = F(0);
        // Both signs flip together, so 3/-4 must become -3/4 and -3/-4 must become 3/4.
        Expect(d < 0 && F(1) == std::pair{-n, -d}, "the signs were not moved to the top");
        break;
      }
      case StepKind::BetweenMinusOneAndOne: {
        Shape(1);
        const auto [n, d] = F(0);
        Expect(d > 0 && -d < n && n < d, "not a fraction between -1 and 1");
        break;
      }
      case StepKind::GreatestCommonDivisorOf: {
        Shape(3);
        const Wide a = W(0), b = W(1), g = W(2);
        // A common divisor is the greatest exactly when the two quotients share no factor: 6 for
        // 12 and 18 leaves 2 and 3, while 3 would leave 4 and 6. Testing g > 0 first keeps the
        // remainders from dividing by 0.
        Expect(g > 0 && a % g == 0 && b % g == 0 && Gcd(Abs(a / g), Abs(b / g)) == 1, "not the greatest common divisor");
        break;
      }
      case StepKind::FractionReduced: {
        Shape(3);
        const auto [n, d] = F(0);
        const Wide g = W(1);
        // The result may be a whole number: 8/4 divided by 4 may be shown as 2, which is read as
        // 2/1.
        const auto [rn, rd] = Rational(2);
        Expect(g > 1 && n == rn * g && d == rd * g, "top and bottom were not divided by it");
        Lowest(rn, rd);
        break;
      }
      case StepKind::LowestTerms: {
        Shape(1);
        const auto [n, d] = F(0);
        Lowest(n, d);
        break;
      }
      case StepKind::DecimalByDivision:
      case StepKind::DecimalByDivisionRounded: {
        Shape(3);
        const Wide n = W(0), d = W(1);
        const long double q = AsLongDouble(Value<Decimal>(2).value);
        const long double exact = static_cast<long double>(n) / static_cast<long double>(d);
        // The tolerance is relative to the quotient, so a quotient of 0 must be matched exactly.
        Expect(d != 0 && std::fabs(q - exact) <= std::fabs(exact) * 0x1p-51L, "not the quotient");
        if (step.kind == StepKind::DecimalByDivision && d != 0) {
          // An exact decimal has a bottom of twos and fives alone.
          UnsignedWide bottom = Abs(d) / Gcd(Abs(n), Abs(d));
          for (const unsigned p : {2u, 5u})
            while (bottom % p == 0) bottom /= p;
          // For 3/40 the bottom 40 loses three twos and a five and leaves 1, so the decimal ends;
          // for 1/6 a 3 is left. Dividing by the common divisor first matters: 3/6 has bottom 2
          // and does end.
          Expect(bottom == 1, "said to be exact, but the decimal does not end");
        }
        break;
      }
      case StepKind::ExponentNotation: {
        Shape(3);
        // Both as digits × 10^power, without trailing zeros.
        auto normal = [](Wide digits, long power) {
          while (digits != 0 && digits % 10 == 0) {
            digits /= 10;
            ++power;
          }
          // Zero has no digits to fix its power, so its power is set to 0 and zeros written with
          // different powers compare equal.
          return std::pair{digits, digits == 0 ? 0 : power};
        };
        const PlaceValue& mantissa = Value<PlaceValue>(0);
        const PlaceValue& plain = Value<PlaceValue>(2);
        // Decimal places count as negative powers: 1.25 × 10^3 is 125 with power 3 - 2 = 1, and
        // 1250 also comes down to 125 with power 1.
        Expect(normal(Signed(mantissa.digits), static_cast<long>(W(1)) - static_cast<long>(mantissa.places)) ==
                   normal(Signed(plain.digits), -static_cast<long>(plain.places)),
               "the power of ten does not give the number");
        break;
      }
      case StepKind::PlaceValueFraction: {
        Shape(2);
        const PlaceValue& number = Value<PlaceValue>(0);
        Wide power = 1;
        for (unsigned i = 0; i < number.places; ++i) power *= 10;
        // The fraction must be unreduced: 0.75 has digits 75 and two places, so 75/100 is
        // expected, not 3/4.
        Expect(F(1) == std::pair{Signed(number.digits), power}, "not the digits over the place value");
        break;
      }
      case StepKind::TooManyDigits:
        Shape(1);
        // Read only for its exception: the step fails if the value is not a Decimal.
        Value<Decimal>(0);
        break;
      case StepKind::BinaryApproximation: {
        Shape(3);
        const double x = static_cast<double>(Value<Decimal>(0).value);
        const Wide m = W(1);
        const auto [n, d] = F(2);
        // The multiplier itself must be the bottom, and the top must equal what StoredProduct
        // gives: for 0.75 and multiplier 4 the fraction is 3/4.
        Expect(d == m && static_cast<long double>(n) == StoredProduct(static_cast<double>(m), x),
               "the multiplier does not give the fraction");
        break;
      }
      case StepKind::WholeDecimal: {
        Shape(1);
        const long double x = AsLongDouble(Value<Decimal>(0).value);
        Expect(x == std::trunc(x), "not a whole number");
        break;
      }
      case StepKind::FactorPairs: {
        Shape(2);
        const UnsignedWide n = Abs(W(0));
        const auto& pairs = Value<PairList>(1).pairs;
        std::uint64_t last = 0;
        for (const auto& [a, b] : pairs) {
          // Smaller factors must rise strictly from above 0, which rules out repeated pairs. The
          // product is taken in 128 bits, so a wrapped 64-bit product cannot pass for n.
          Expect(a > last && a <= b && UnsignedWide{a} * b == n, "a pair does not multiply to the number, in order");
          last = a;
        }
        // Every factor up to the square root has its pair (searched here by
        // trial division where that is quick).
        if (n < (UnsignedWide{1} << 40)) {
          std::size_t count = 0;
          // Counts the divisors up to the square root, the smaller halves of the pairs: 12 has 1,
          // 2 and 3, so three pairs are due. As the pairs above are distinct and divide n, an
          // equal count means none is missing.
          for (std::uint64_t a = 1; UnsignedWide{a} * a <= n; ++a) count += n % a == 0;
          Expect(count == pairs.size(), "a factor pair is missing");
        }
        // Kept for the FactorList step, which must come later.
        pairs_ = &pairs;
        break;
      }
      case StepKind::FactorSearchStops: {
        Shape(2);
        const UnsignedWide s = Abs(W(0)), n = Abs(W(1));
        // The stop is the smallest number whose square passes n: 4 for 12, as 16 > 12 and 9 <= 12.
        // For the square 9 it is also 4, since 3 still has to be tried.
        Expect(s * s > n && (s - 1) * (s - 1) <= n, "the search does not stop just past the square root");
        break;
      }
      case StepKind::FactorList: {
        Shape(2);
        std::set<std::uint64_t> expected;
        if (pairs_)
          for (const auto& [a, b] : *pairs_) expected.insert({a, b});
        const auto& list = Value<NumberList>(1).numbers;
        Expect(std::vector<std::uint64_t>(expected.begin(), expected.end()) == list, "not the factors of the pairs, in order");
        break;
      }
      case StepKind::PrimeNumber:
        Shape(1);
        Expect(Prime(Value<Whole>(0).magnitude), "not a prime");
        break;
      case StepKind::LadderRung: {
        Shape(3);
        const std::uint64_t a = Value<Whole>(0).magnitude, p = Value<Whole>(1).magnitude, q = Value<Whole>(2).magnitude;
        Expect(Prime(p) && UnsignedWide{p} * q == a, "not a division by a prime");
        for (std::uint64_t smaller = 2; smaller < p; ++smaller) Expect(a % smaller != 0, "not the smallest prime");
        if (rung_) Expect(*rung_ == a, "not the quotient of the rung before");
        // The quotient must head the next rung: 60 / 2 = 30, then 30 / 2 = 15, 15 / 3 = 5, 5 / 5 =
        // 1. It is not reset, so a working can hold one ladder.
        rung_ = q;
        break;
      }
      case StepKind::PrimeDivides: {
        Shape(3);
        const std::uint64_t n = Value<Whole>(0).magnitude, p = Value<Whole>(1).magnitude;
        Expect(Prime(p) && UnsignedWide{p} * Value<Whole>(2).magnitude == n, "not a prime that divides");
        break;
      }
      case StepKind::PrimeProduct:
      case StepKind::PrimeFactorisation: {
        Shape(2);
        const auto& primes = Value<Product>(1).factors;
        // A product beyond 128 bits is none, which never equals the number, so an overflow counts
        // as a fault.
        Expect(ProductOf(primes) == Abs(W(0)) && std::is_sorted(primes.begin(), primes.end()) && std::all_of(primes.begin(), primes.end(), Prime),
               "not the number's primes, smallest first");
        if (rung_) Expect(*rung_ == 1, "the ladder does not end at 1");
        // Recorded for the steps on powers below, which expect the two numbers' factorisations in
        // the order they were worked.
        factorisations_.push_back(PowersOf(primes));
        break;
      }
      case StepKind::PrimePowers: {
        Shape(2);
        const PowerProduct& powers = Value<PowerProduct>(1);
        // Compared with the latest factorisation, so this step must come after its own number's
        // primes and before those of the next number.
        Expect(!factorisations_.empty() && powers == factorisations_.back() && ProductOf(powers) == Abs(W(0)),
               "not the same primes as powers");
        break;
      }
      case StepKind::OneHasNoPrimeFactors:
        // Adds an empty factorisation for the number 1, so that the steps combining two numbers
        // still find two entries.
        factorisations_.push_back({});
        break;
      case StepKind::HighestPowers:
      case StepKind::HighestPowersRounded:
      case StepKind::LowestPowers: {
        Shape(2);
        const bool lowest = step.kind == StepKind::LowestPowers;
        const PowerProduct& powers = Value<PowerProduct>(0);
        // The count is tested first because Combined reads both entries without a check. For 12 =
        // 2^2 × 3 and 18 = 2 × 3^2 the highest powers give 36 and the lowest give 6.
        Expect(factorisations_.size() == 2 && powers == Combined(lowest), "not each prime at its highest or lowest power");
        const std::optional<UnsignedWide> product = ProductOf(powers);
        if (step.kind == StepKind::HighestPowersRounded) {
          const long double shown = AsLongDouble(Value<Decimal>(1).value);
          // The rounded form is accepted only for a product that does not fit in 64 bits; a
          // smaller one must be shown exactly.
          Expect(product && *product > UINT64_MAX &&
                     std::fabs(shown - static_cast<long double>(*product)) <= static_cast<long double>(*product) * 0x1p-62L,
                 "not the product, rounded");
        } else {
          Expect(product == Abs(W(1)), "not the product");
        }
        break;
      }
      case StepKind::FactorsOf: {
        Shape(2);
        const std::uint64_t n = Value<Whole>(0).magnitude;
        const auto& list = Value<NumberList>(1).numbers;
        std::vector<std::uint64_t> divisors;
        // Tries all numbers up to n, so the time grows with n itself and not with its square root.
        for (std::uint64_t f = 1; f <= n; ++f)
          if (n % f == 0) divisors.push_back(f);
        Expect(list == divisors, "not the factors in order");
        factorLists_.push_back(&list);
        break;
      }
      case StepKind::LargestCommonFactor: {
        Shape(1);
        Expect(factorLists_.size() == 2, "not two lists of factors");
        // Expect does not stop the step, so this leaves before the two lists are indexed.
        if (factorLists_.size() != 2) break;
        std::vector<std::uint64_t> common;
        std::set_intersection(factorLists_[0]->begin(), factorLists_[0]->end(), factorLists_[1]->begin(), factorLists_[1]->end(),
                              std::back_inserter(common));
        // The lists are in ascending order, so the last common entry is the largest: 12 and 18
        // share 1, 2, 3, 6, and the answer is 6.
        Expect(!common.empty() && common.back() == Value<Whole>(0).magnitude, "not the largest common factor");
        break;
      }
      case StepKind::MultiplesOf: {
        Shape(2);
        const std::uint64_t n = Value<Whole>(0).magnitude;
        const auto& list = Value<NumberList>(1).numbers;
        for (std::size_t i = 0; i < list.size(); ++i) Expect(list[i] == (i + 1) * n, "not the multiples in order");
        multiples_.push_back(&list);
        break;
      }
      case StepKind::FirstCommonMultiple: {
        Shape(1);
        const std::uint64_t m = Value<Whole>(0).magnitude;
        Expect(multiples_.size() == 2, "not two lists of multiples");
        if (multiples_.size() != 2) break;
        const auto& a = *multiples_[0];
        const auto& b = *multiples_[1];
        std::vector<std::uint64_t> common;
        std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(common));
        // Both lists must stop at their first meeting: 4, 8, 12 and 6, 12 share just 12. The
        // comparison of the common entries comes first, so back() is not reached on an empty list.
        Expect(common == std::vector<std::uint64_t>{m} && a.back() == m && b.back() == m, "not the first common multiple");
        break;
      }
      case StepKind::ShownRounded: {
        Shape(2);
        const auto exact = static_cast<long double>(Value<Whole>(0).magnitude);
        // Rounding is accepted only for numbers of more than 15 digits.
        Expect(Value<Whole>(0).magnitude > 999'999'999'999'999 && std::fabs(AsLongDouble(Value<Decimal>(1).value) - exact) <= exact * 0x1p-62L,
               "not the number, rounded");
        break;
      }
      case StepKind::MultipleOfZero:
        Shape(3);
        Expect((W(0) == 0 || W(1) == 0) && W(2) == 0, "not a multiple of 0");
        break;
      case StepKind::EuclidLine: {
        Shape(4);
        const Wide a = W(0), q = W(1), b = W(2), r = W(3);
        Expect(a == q * b + r && r >= 0 && r < b, "not a division with remainder");
        // Each line after the first takes over the divisor and remainder before it: 48 = 1 × 30 +
        // 18 must be followed by a line dividing 30 by 18.
        if (euclid_) Expect(euclid_->first == a && euclid_->second == b, "does not divide the last divisor by the last remainder");
        euclid_ = std::pair{b, r};
        break;
      }
      case StepKind::EuclidResult:
        Shape(1);
        // The last line must have remainder 0, and its divisor is the result: 12 = 2 × 6 + 0 gives
        // 6.
        Expect(euclid_ && euclid_->second == 0 && euclid_->first == W(0), "not the last remainder that is not 0");
        break;
      case StepKind::NoCommonPrime:
        Shape(3);
        // Checked twice, through the recorded factorisations and through Gcd on the numbers: 8 =
        // 2^3 and 9 = 3^2 share no prime, so the result must be 1.
        Expect(factorisations_.size() == 2 && Combined(true).powers.empty() && W(2) == 1 && Gcd(Abs(W(0)), Abs(W(1))) == 1,
               "the numbers share a prime");
        break;
      case StepKind::EveryNumberDividesZero:
        Shape(3);
        Expect((W(0) == 0 || W(1) == 0) && W(2) == std::max(W(0), W(1)), "not the other number");
        break;
      case StepKind::CommonDenominator: {
        Shape(3);
        const Wide a = W(0), b = W(1), l = W(2);
        // A common multiple is the lowest when its quotients share no factor: 12 for 4 and 6
        // leaves 3 and 2, while 24 leaves 6 and 4.
        Expect(a > 0 && b > 0 && l % a == 0 && l % b == 0 && Gcd(Abs(l / a), Abs(l / b)) == 1, "not the lowest common multiple");
        break;
      }
      case StepKind::BroughtToDenominator: {
        Shape(3);
        const auto [n, d] = F(0);
        Expect(F(1) == std::pair{n * W(2), d * W(2)}, "top and bottom were not multiplied by it");
        break;
      }
      case StepKind::Sum:
      case StepKind::Difference: {
        Shape(3);
        const auto [a, d] = F(0);
        const auto [b, e] = F(1);
        const Wide c = step.kind == StepKind::Sum ? a + b : a - b;
        // The result stays over the same bottom, unreduced: 1/4 + 1/4 must give 2/4.
        Expect(d == e && F(2) == std::pair{c, d}, "the tops were not added or subtracted over the same bottom");
        break;
      }
      case StepKind::ProductOfFractions: {
        Shape(3);
        const auto [a, b] = F(0);
        const auto [c, d] = F(1);
        Expect(F(2) == std::pair{a * c, b * d}, "not top times top over bottom times bottom");
        break;
      }
      case StepKind::DivisionByReciprocal: {
        Shape(3);
        const auto [a, b] = F(1);
        const auto [c, d] = F(2);
        // Compared by value because the sign may have moved to the top: the reciprocal of -2/3 is
        // 3/-2 and may be shown as -3/2, but its bottom must be positive.
        Expect(d > 0 && Equal({c, d}, {b, a}), "not the reciprocal");
        break;
      }
      case StepKind::ByListingMultiples:
      case StepKind::ByListingFactors:
      case StepKind::ByPrimeFactors:
      case StepKind::EuclidAnotherWay:
        Shape(0);
        break;
      // These kinds are accepted as they are, even their number of values. The switch has no
      // default, so compilers that warn about unhandled enumerators can point out a new kind.
      case StepKind::EveryNumberIsAFactorOfZero:
      case StepKind::LadderStart:
      case StepKind::LargeFactorisation:
      case StepKind::ZeroHasNoPrimeFactors:
      case StepKind::NoGreatestCommonDivisor:
      case StepKind::NotWholeInputs:
      case StepKind::DivisionByZeroRefused:
      case StepKind::NoWorking:
        break;
    }
  }

  // Needs two recorded factorisations. A prime found in just one number has exponent 0 for the
  // other, so it drops out of the lowest powers but stays in the highest. The map keeps the primes
  // ascending, the order in which the result is compared.
  PowerProduct Combined(bool lowest) const {
    std::map<std::uint64_t, std::pair<unsigned, unsigned>> exponents;
    for (const PrimePower& p : factorisations_[0].powers) exponents[p.prime].first = p.exponent;
    for (const PrimePower& p : factorisations_[1].powers) exponents[p.prime].second = p.exponent;
    PowerProduct combined;
    for (const auto& [prime, e] : exponents) {
      const unsigned exponent = lowest ? std::min(e.first, e.second) : std::max(e.first, e.second);
      if (exponent > 0) combined.powers.push_back({prime, exponent});
    }
    return combined;
  }

  const Working& working_;
  // The step being checked; Value reads from it and Fault names it, so it must be set before
  // CheckStep runs.
  std::size_t index_ = 0;
  const std::vector<std::pair<std::uint64_t, std::uint64_t>>* pairs_ = nullptr;
  // Empty until the first rung, which may therefore start from any number.
  std::optional<std::uint64_t> rung_;
  std::vector<PowerProduct> factorisations_;
  std::vector<const std::vector<std::uint64_t>*> multiples_;
  std::vector<const std::vector<std::uint64_t>*> factorLists_;
  // Divisor and remainder of the last Euclid line.
  std::optional<std::pair<Wide, Wide>> euclid_;
};

}  // namespace

// Answers are compared as plain text with a point as decimal separator, and their order matters:
// the last one must close the working. With no answers, only the steps are checked.
std::vector<std::string> WorkingFaults(const Working& working, const std::vector<std::string>& answers) {
  Checker checker(working);
  checker.Check();
  std::vector<std::string>& faults = checker.faults;
  for (const std::string& answer : answers) {
    const bool found = std::any_of(working.begin(), working.end(), [&](const Step& step) {
      return std::any_of(step.values.begin(), step.values.end(), [&](const WorkingValue& v) { return PlainText(v, ".") == answer; });
    });
    if (!found) faults.push_back("no step reaches the answer " + answer);
  }
  if (!answers.empty()) {
    // The conditional yields a copy of the values, kept alive by the reference, so an empty
    // working is handled without calling back() on it.
    const auto& last = working.empty() ? std::vector<WorkingValue>{} : working.back().values;
    if (last.empty() || PlainText(last.back(), ".") != answers.back())
      faults.push_back("the last step does not end with the answer " + answers.back());
  }
  return faults;
}

}  // namespace numlark::testing
