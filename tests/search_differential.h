#pragma once

// The arithmetic row's two searches, the program's against the step-by-step
// definition, on inputs drawn the way pupils and the row produce them: used
// by the ordinary tests on a sample and by search_differential_run on a
// million and more.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <typeinfo>
#include <utility>

#include "arithmetic/arithmetic_reduction.h"
#include "arithmetic/common_denominator.h"
#include "arithmetic/errors.h"
#include "arithmetic/extended.h"
#include "support/literal_arithmetic_searches.h"
#include "arithmetic/number_text.h"

namespace numlark::testing {

// What a search shows: its value, or the error it raised, and how often it
// reported finding the common denominator before that.
struct SearchOutcome {
  std::optional<double> value;
  std::string error;
  int found = 0;
  bool operator==(const SearchOutcome&) const = default;
};

// None when the search ran out of its budget.
template <typename Search>
std::optional<SearchOutcome> Outcome(Search search) {
  SearchOutcome outcome;
  try {
    const std::optional<double> value = search([&outcome] { ++outcome.found; });
    if (!value) return std::nullopt;
    outcome.value = value;
  } catch (const CalculationError& error) {
    outcome.error = typeid(error).name();
  }
  return outcome;
}

inline std::optional<SearchOutcome> ProgramCommonDenominator(double d1, double d2) {
  return Outcome([=](const std::function<void()>& found) {
    SearchBudget unlimited;
    return FindCommonDenominator(d1, d2, unlimited, found);
  });
}

// The step-by-step common-denominator search. Its counter is a 32-bit
// integer, so when no step up to 2^31 - 1 passes it shows nothing defined;
// the program's own choice, no common denominator, stands in.
inline std::optional<SearchOutcome> StepByStepCommonDenominator(double d1, double d2, std::int64_t steps) {
  constexpr std::int64_t kLastStep = std::numeric_limits<std::int32_t>::max();
  return Outcome([=](const std::function<void()>& found) -> std::optional<double> {
    SearchBudget budget(std::min(steps, kLastStep));
    if (const auto l = LiteralCommonDenominator(d1, d2, budget, found)) return l;
    if (steps >= kLastStep) return 0.0;
    return std::nullopt;
  });
}

inline std::optional<SearchOutcome> ProgramCommonDivisor(double rn, double rd) {
  return Outcome([=](const std::function<void()>&) {
    SearchBudget unlimited;
    return FindCommonDivisor(rn, rd, unlimited);
  });
}

// The step-by-step reduction. Where no candidate passes within 2^31 of them
// the program's own choice (whole values over their greatest common divisor
// with the sign of Rd, others unreduced) stands in, as the definition shows
// nothing there. The search is cut short where the design shows that no
// later candidate can pass: after the first for a negative Rmin, and past
// -Rmin for a positive one that is not whole, as every such candidate is
// larger in magnitude than the Rmin it would have to divide.
inline std::optional<SearchOutcome> StepByStepCommonDivisor(double rn, double rd, std::int64_t steps) {
  return Outcome([=](const std::function<void()>&) -> std::optional<double> {
    const double rmin = rn > rd ? rd : rn;
    std::int64_t canPass = steps;
    if (rmin < 0) canPass = 1;
    if (rmin > 0 && !IsWhole(rmin) && 2 * rmin + 2 < static_cast<double>(steps))
      canPass = static_cast<std::int64_t>(2 * rmin) + 2;
    SearchBudget budget(std::min(steps, canPass));
    if (const auto g = LiteralCommonDivisor(rn, rd, budget)) return g;
    if (canPass == steps) return std::nullopt;
    if (IsWhole(rn) && IsWhole(rd)) return std::copysign(WholeGcd(rn, rd), rd);
    return 1.0;
  });
}

// Inputs drawn from a seed: decimal texts of 1 to 8 significant digits, now
// and then negative or with an exponent, converted as the row converts them.
class SearchInputs {
 public:
  explicit SearchInputs(std::uint64_t seed) : random_(seed) {}

  std::pair<double, double> Denominators() {
    const double d1 = Number();
    switch (Below(10)) {
      case 0:  // a whole multiple, rounded as the row rounds it
        return {d1, Stored(Extended{d1} * (2 + Below(11)))};
      case 1:  // the same digits, the separator moved
        return {d1, Stored(Below(2) == 0 ? Extended{d1} * 10 : Extended{d1} / 10)};
      case 2:
        return {d1, d1};
      default:
        return {d1, Number()};
    }
  }

  // Both denominators negative, with full significands, the more negative
  // 2^25 to 2^70 times the other and their product from 1 to 10^18: where
  // the steps near a whole quotient are most numerous.
  std::pair<double, double> WideNegativeDenominators() {
    std::uniform_real_distribution<double> significand(0.5, 1);
    for (;;) {
      const int exponent = -Below(30);
      const double other = -std::ldexp(significand(random_), exponent);
      const int ratio = 25 + Below(46);
      const double dmin = Below(3) == 0
                              ? -std::ldexp(std::floor(std::ldexp(significand(random_), 20)) + 0.5, exponent + ratio - 20)
                              : -std::ldexp(significand(random_), exponent + ratio);
      const double product = dmin * other;
      if (product >= 1 && product <= 1e18) return {dmin, other};
    }
  }

  // An unreduced result as the row reads it back: a multiple of a common
  // part, or two unrelated numbers.
  std::pair<double, double> UnreducedResult() {
    if (Below(2) == 0) return {Number(), Number()};
    const double part = Number();
    const auto multiple = [&] { return Stored(Extended{part} * (Below(3) == 0 ? -1 : 1) * (1 + Below(12))); };
    return {multiple(), multiple()};
  }

  // A number text as typed: digits before and after the separator, a sign
  // and an exponent now and then.
  double Number() {
    // Mostly small, as the step-by-step searches take about D1 × D2 steps
    // or twice Rmin candidates.
    constexpr int kWholeDigitsPerHundred[] = {45, 40, 12, 2, 1};
    int whole = 0;
    for (int roll = Below(100); roll >= kWholeDigitsPerHundred[whole]; ++whole) roll -= kWholeDigitsPerHundred[whole];
    const int significant = 1 + Below(8);
    const int after = std::max(0, significant - whole);
    std::string text = Below(8) == 0 ? "-" : "";
    text += whole == 0 ? "0" : Digits(whole, true);
    if (after > 0) text += "." + Digits(after, false);
    if (Below(8) == 0) text += "e" + std::to_string(Below(25) - 12);
    const double value = Stored(ParseNumber(text, "."));
    return value == 0 ? 1 : value;
  }

 private:
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  std::string Digits(int count, bool leadingNonZero) {
    std::string digits;
    for (int i = 0; i < count; ++i) digits += static_cast<char>('0' + (i == 0 && leadingNonZero ? 1 + Below(9) : Below(10)));
    return digits;
  }

  // As the row shows a value and reads it back.
  static double Stored(Extended value) { return StoreDouble(ParseNumber(FormatNumber(value, "."), ".")); }

  std::mt19937_64 random_;
};

}  // namespace numlark::testing
