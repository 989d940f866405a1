#include "arithmetic/denominator_steps.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <numeric>

#include "arithmetic/extended.h"
#include "arithmetic/modular_window.h"
#include "arithmetic/odd_significand.h"
#include "arithmetic/whole_quotient.h"

namespace numlark {

namespace {

constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();

Wide PowerOfTwoModulo(int power, Wide modulus) {
  Wide result = 1 % modulus, base = 2 % modulus;
  for (; power > 0; power >>= 1) {
    if (power & 1) result = result * base % modulus;
    base = base * base % modulus;
  }
  return result;
}

std::int64_t CeilQuotient(Wide numerator, Wide denominator) {
  const Wide quotient = (numerator + denominator - 1) / denominator;
  return quotient > static_cast<Wide>(kNever) ? kNever : static_cast<std::int64_t>(quotient);
}

// The exact ratio x(i) = i × |Dmin| / |other| = i × P / D in lowest terms,
// as far as the search needs it: P modulo D, and how far from a whole
// number x may lie for its quotient to round to one.
class Ratio {
 public:
  Ratio(OddSignificand dmin, OddSignificand other) {
    const std::uint64_t common = std::gcd(dmin.odd, other.odd);
    p_ = dmin.odd / common;
    const Wide q = other.odd / common;
    shift_ = dmin.exponent - other.exponent;  // x(i) = i × p_ × 2^shift_ / q
    if (shift_ >= 0) {
      d_ = q;
      pModD_ = p_ % d_ * PowerOfTwoModulo(shift_, d_) % d_;
    } else if (BitWidth(q) - shift_ <= kWidestDenominator) {
      d_ = q << -shift_;
      pModD_ = p_ % d_;
    } else {
      d_ = 0;  // x(i) < 2^84 / 2^90 for every step: never near a whole number
    }
    // x(i) >= 2^kExtendedDigits from this step on, where every extended
    // value is whole: i × p_ × 2^shift_ >= q × 2^kExtendedDigits.
    if (shift_ >= kExtendedDigits) {
      alwaysWholeFrom_ =
          BitWidth(p_) + shift_ - kExtendedDigits > 100 ? 1 : CeilQuotient(q, p_ << (shift_ - kExtendedDigits));
    } else {
      alwaysWholeFrom_ = BitWidth(q) + kExtendedDigits - shift_ > 120 ? kNever
                                                                      : CeilQuotient(q << (kExtendedDigits - shift_), p_);
    }
  }

  bool NeverNearWhole() const { return d_ == 0; }
  Wide D() const { return d_; }
  Wide PModD() const { return pModD_; }
  std::int64_t AlwaysWholeFrom() const { return alwaysWholeFrom_; }

  // The largest distance |i × P - n × D| at which a step up to `last` that
  // passes the test by Dmin can have a quotient by the other denominator
  // that rounds to the whole number n: i × P × 2^-(kExtendedDigits - 1) ×
  // (1 + 2^-(kExtendedDigits + 1)), rounded up with room to spare; capped at
  // D, as any larger reach holds every step.
  Wide Reach(std::int64_t last) const {
    const Wide scaled = static_cast<Wide>(last) * p_;  // i × P for shift_ <= 0
    constexpr int kHalfUnit = kExtendedDigits - 1;
    Wide base = 0;  // i × P × 2^-kHalfUnit, rounded down
    if (shift_ <= 0) {
      base = scaled >> kHalfUnit;
    } else if (shift_ < kHalfUnit) {
      base = scaled >> (kHalfUnit - shift_);
    } else if (BitWidth(scaled) + shift_ - kHalfUnit > kWidestDenominator) {
      return d_;
    } else {
      base = scaled << (shift_ - kHalfUnit);
    }
    return std::min(d_, base + (base >> kExtendedDigits) + 2);
  }

 private:
  static constexpr int kWidestDenominator = 90;
  Wide p_ = 0, d_ = 0, pModD_ = 0;
  int shift_ = 0;
  std::int64_t alwaysWholeFrom_ = kNever;
};

class StepSearch {
 public:
  StepSearch(double d1, double d2)
      : d1_(d1),
        d2_(d2),
        dmin_(d1 > d2 ? d2 : d1),
        a_(OddSignificandOf(dmin_).odd),
        ratio_(OddSignificandOf(dmin_), OddSignificandOf(d1 > d2 ? d1 : d2)) {}

  std::optional<std::int64_t> First(std::int64_t first, std::int64_t last, SearchBudget& budget) const {
    // x(i) < 1/2 for every step, and so is the quotient.
    if (ratio_.NeverNearWhole()) return kNoStepPasses;
    for (std::int64_t from = first; from <= last;) {
      const std::int64_t to = std::min(last, SpanEnd(from));
      const Generator generator = GeneratorFor(from, to);
      for (std::int64_t at = from; at <= to;) {
        const auto step = generator.Next(at, to);
        if (!step) break;
        if (!budget.Take()) return std::nullopt;
        if (Passes(*step)) return *step;
        at = *step + 1;
      }
      from = to + 1;
    }
    return kNoStepPasses;
  }

 private:
  // The steps i whose i × A lies within reach of a multiple of M: a
  // necessary condition of passing, or all steps when the reach covers M.
  struct Generator {
    Wide a, m, reach;
    std::optional<std::int64_t> Next(std::int64_t from, std::int64_t to) const {
      const auto i = FirstNearMultiple(a, m, reach, static_cast<Wide>(from), static_cast<Wide>(to));
      if (!i) return std::nullopt;
      return static_cast<std::int64_t>(*i);
    }
  };

  // The step's own test, exactly as the search makes it.
  bool Passes(std::int64_t i) const {
    const Extended multiple = static_cast<Extended>(i) * dmin_;
    return IsWholeQuotient(multiple, d1_) && IsWholeQuotient(multiple, d2_);
  }

  // The last step from `from` on over which i's binade, the binade of
  // i × a (and so the unit that i × Dmin is rounded to), and whether the
  // other quotient is at least 2^kExtendedDigits stay the same.
  std::int64_t SpanEnd(std::int64_t from) const {
    const int k = std::bit_width(static_cast<std::uint64_t>(from)) - 1;
    const int e = BitWidth(static_cast<Wide>(from) * a_) - 1;
    std::int64_t end = (std::int64_t{2} << k) - 1;
    end = std::min(end, CeilQuotient(Wide{2} << e, a_) - 1);
    if (from < ratio_.AlwaysWholeFrom()) end = std::min(end, ratio_.AlwaysWholeFrom() - 1);
    return end;
  }

  // For steps in one span from `from` to `to`: the sparser of the two
  // necessary conditions, by the share of steps each lets through.
  Generator GeneratorFor(std::int64_t from, std::int64_t to) const {
    const int k = std::bit_width(static_cast<std::uint64_t>(from)) - 1;
    const int e = BitWidth(static_cast<Wide>(from) * a_) - 1;
    // i × a rounds to a multiple of `unit`, by r = i × a mod unit (taken
    // between -unit/2 and unit/2); the quotient by Dmin then lies r / a from
    // i, and rounds back to i only when |r| <= a × 2^(k - kExtendedDigits).
    const Wide unit = e >= kExtendedDigits ? Wide{1} << (e - (kExtendedDigits - 1)) : 1;
    const Generator self{a_ % unit, unit, (static_cast<Wide>(a_) << k) >> kExtendedDigits};
    if (from >= ratio_.AlwaysWholeFrom()) return self;
    const Generator other{ratio_.PModD(), ratio_.D(), ratio_.Reach(to)};
    const bool otherSparser = (2 * other.reach + 1) * self.m < (2 * self.reach + 1) * other.m;
    return otherSparser ? other : self;
  }

  const double d1_, d2_, dmin_;
  const std::uint64_t a_;
  const Ratio ratio_;
};

}  // namespace

std::optional<std::int64_t> FirstPassingStep(double d1, double d2, std::int64_t first, std::int64_t last,
                                             SearchBudget& budget) {
  const StepSearch search(d1, d2);
  return search.First(first, last, budget);
}

}  // namespace numlark
