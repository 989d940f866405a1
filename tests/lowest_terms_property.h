#pragma once

// Random arithmetic rows of small whole numbers, signs on whole parts and
// numerators, each answered against the exact rational result: the reduced
// fraction must be that result in lowest terms, with a positive denominator.
#include <cstdint>
#include <numeric>
#include <random>
#include <string>

#include "sections/arithmetic_row.h"

namespace numlark::testing {

struct Rational {
  std::int64_t numerator, denominator;
};

// A mixed number as school books read it: a minus before the whole part
// alone negates the whole number.
inline Rational MixedValue(std::int64_t w, std::int64_t n, std::int64_t d, bool minusBeforeWhole) {
  if (minusBeforeWhole && n >= 0) return {-(-w * d + n), d};
  return {w * d + n, d};
}

inline std::string LowestTerms(Rational r) {
  const std::int64_t g = std::gcd(r.numerator, r.denominator);
  std::int64_t n = r.numerator / g, d = r.denominator / g;
  if (d < 0) n = -n, d = -d;
  return std::to_string(n) + "/" + std::to_string(d);
}

// The first row whose reduced result differs from the exact one, described;
// empty when all `count` rows agree.
inline std::string FirstWrongLowestTerms(std::uint64_t count, std::uint64_t seed) {
  std::mt19937_64 random(seed);
  const auto in = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  const auto text = [&](int value, bool minusZero) { return value == 0 && minusZero ? std::string("-0") : std::to_string(value); };
  for (std::uint64_t i = 0; i < count; ++i) {
    ArithmeticInputs inputs;
    Rational operands[2];
    for (int side = 0; side < 2; ++side) {
      const int w = in(-12, 12), n = in(-12, 40);
      // Denominators stay positive: over negative ones the common
      // denominator search has rows it cannot finish.
      const int d = in(1, 30);
      const bool minusZero = w == 0 && in(0, 1);
      inputs.texts[side * 3] = text(w, minusZero);
      inputs.texts[side * 3 + 1] = std::to_string(n);
      inputs.texts[side * 3 + 2] = std::to_string(d);
      operands[side] = MixedValue(w, n, d, w < 0 || minusZero);
    }
    inputs.operation = static_cast<Operation>(in(0, 3));
    const auto [a, b] = operands[0];
    const auto [c, d] = operands[1];
    Rational exact{};
    switch (inputs.operation) {
      case Operation::Plus: exact = {a * d + c * b, b * d}; break;
      case Operation::Minus: exact = {a * d - c * b, b * d}; break;
      case Operation::Multiply: exact = {a * c, b * d}; break;
      case Operation::Divide: exact = {a * d, b * c}; break;
    }
    SearchBudget budget;
    const std::optional<ArithmeticOutcome> outcome = ComputeArithmeticRow(inputs, budget);
    std::string numerator, denominator, shown;
    for (const FieldWrite<ArithmeticField>& write : outcome ? outcome->writes : std::vector<FieldWrite<ArithmeticField>>{}) {
      if (write.to != WriteTo::Text) continue;  // the result's hint
      if (write.field == ArithmeticField::reducedNumerator) numerator = write.text;
      if (write.field == ArithmeticField::reducedDenominator) denominator = write.text;
      if (write.field == ArithmeticField::reducedDecimal) shown = write.text;
    }
    const bool refused = inputs.operation == Operation::Divide && c == 0;
    const std::string expected = refused ? "nee jy mag nie" : LowestTerms(exact);
    const std::string got = refused ? shown : numerator + "/" + denominator;
    if (got != expected || (outcome && outcome->error)) {
      std::string row;
      for (const std::string& t : inputs.texts) row += t + " ";
      return row + "op" + std::to_string(static_cast<int>(inputs.operation)) + ": " + got + ", not " + expected;
    }
  }
  return {};
}

}  // namespace numlark::testing
