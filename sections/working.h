#pragma once

#include <cstdint>
#include <utility>
#include <variant>
#include <vector>

#include "arithmetic/extended.h"

namespace numlark {

// The working of a section: the steps a pupil learns, from the inputs to the
// answers shown, kept as data. Each step is one sentence form (its kind) and
// the exact numbers that fill it; a view turns it into words through the
// translation catalogue (see sections/working_text.h).

// A whole number with its own sign, exact up to 18446744073709551615 either
// way. The sign is kept apart so that "-0", a whole part typed with a minus,
// is written as typed.
struct Whole {
  bool negative = false;
  std::uint64_t magnitude = 0;

  static Whole Of(std::int64_t value);
  bool operator==(const Whole&) const = default;
};

// "a/b"; the denominator may be negative where a fraction is written as typed.
struct Fraction {
  Whole numerator;
  Whole denominator;
  bool operator==(const Fraction&) const = default;
};

// "W N/D".
struct MixedNumber {
  Whole whole;
  Whole numerator;
  Whole denominator;
  bool operator==(const MixedNumber&) const = default;
};

// A number the section writes in the general number format (15 significant
// digits): the value itself is kept, and written with the reader's decimal
// separator.
struct Decimal {
  Extended value = 0;
  bool operator==(const Decimal&) const = default;
};

// A decimal number exactly as its digits say: digits × 10^-places ("0.75" is
// 75 with 2 places).
struct PlaceValue {
  Whole digits;
  unsigned places = 0;
  bool operator==(const PlaceValue&) const = default;
};

// "2 × 2 × 3"
struct Product {
  std::vector<std::uint64_t> factors;
  bool operator==(const Product&) const = default;
};

// "2³ × 3² × 5"
struct PrimePower {
  std::uint64_t prime = 0;
  unsigned exponent = 0;
  bool operator==(const PrimePower&) const = default;
};
struct PowerProduct {
  std::vector<PrimePower> powers;
  bool operator==(const PowerProduct&) const = default;
};

// "1 × 36, 2 × 18, 3 × 12"
struct PairList {
  std::vector<std::pair<std::uint64_t, std::uint64_t>> pairs;
  bool operator==(const PairList&) const = default;
};

// "12, 24, 36"
struct NumberList {
  std::vector<std::uint64_t> numbers;
  bool operator==(const NumberList&) const = default;
};

using WorkingValue = std::variant<Whole, Fraction, MixedNumber, Decimal, PlaceValue, Product, PowerProduct, PairList,
                                  NumberList>;

// One sentence form each; the sentences are in sections/working_text.cpp.
enum class StepKind {
  // Mixed numbers and fractions
  MixedToImproper,     // W, D, N, W × D + N, the mixed number, the improper fraction
  ImproperToMixed,     // N, D, quotient, remainder, the fraction, the mixed number
  SignedMixedToImproper,    // the mixed number, W, D, N, the fraction: W × D + N over D
  NegativeMixedToImproper,  // the mixed number, |W|, D, N, the fraction: -(|W| × D + N) over D
  SignToNumerator,     // the fraction, the same with a positive denominator
  BetweenMinusOneAndOne,  // the fraction, whose whole part is 0
  GreatestCommonDivisorOf,  // a, b, their greatest common divisor
  FractionReduced,     // the fraction, the divisor, the reduced fraction (or whole number)
  LowestTerms,         // the fraction
  DecimalByDivision,   // numerator, denominator, the decimal value, exact
  DecimalByDivisionRounded,  // numerator, denominator, the decimal value, rounded
  // The decimal number
  ExponentNotation,    // mantissa, power of ten, the number in plain digits
  PlaceValueFraction,  // the decimal number, its fraction over a power of ten
  TooManyDigits,       // the nearest number the calculator keeps
  BinaryApproximation, // the number as kept, the smallest whole multiplier, the fraction it gives
  WholeDecimal,        // a whole number too large for the fraction's lines, in the general format
  // Factors and prime factors
  FactorPairs,         // the number, its factor pairs
  FactorSearchStops,   // the first number not tried, the number
  FactorList,          // the number, all its factors
  EveryNumberIsAFactorOfZero,
  PrimeNumber,         // the prime
  LadderStart,
  LadderRung,          // the number, the smallest prime dividing it, the quotient
  LargeFactorisation,  // the number
  PrimeDivides,        // the number, a prime, the quotient
  PrimeProduct,        // the number, its prime factors
  PrimePowers,         // the number, its prime factors as powers
  OneHasNoPrimeFactors,
  ZeroHasNoPrimeFactors,
  // Common multiple and common divisor; each method starts with its heading
  ByListingMultiples,
  ByListingFactors,
  ByPrimeFactors,
  EuclidAnotherWay,
  FactorsOf,           // the number, its factors
  LargestCommonFactor, // the largest number in both lists of factors
  MultiplesOf,         // the number, its multiples up to the first common one
  FirstCommonMultiple, // the lowest common multiple
  PrimeFactorisation,  // the number, its prime factors
  HighestPowers,       // each prime at its highest power, their product
  HighestPowersRounded,  // each prime at its highest power, their product as the window writes it
  ShownRounded,        // a whole number of 16 digits or more, as the window writes it
  MultipleOfZero,      // a, b
  EuclidLine,          // a, q, b, r: a = q × b + r
  EuclidResult,        // the last remainder that is not 0
  LowestPowers,        // each common prime at its lowest power, their product
  NoCommonPrime,       // a, b, 1
  EveryNumberDividesZero,  // a, b, the greatest common divisor
  NoGreatestCommonDivisor,
  // The arithmetic row
  CommonDenominator,   // D1, D2, their lowest common multiple
  BroughtToDenominator,  // the fraction, the same over the common denominator, the multiplier
  Sum,                 // a/L, b/L, the sum
  Difference,          // a/L, b/L, the difference
  ProductOfFractions,  // a/b, c/d, the product unreduced
  DivisionByReciprocal,  // a/b, c/d, the reciprocal d/c
  NotWholeInputs,
  DivisionByZeroRefused,
  // No working: only the reason, in the step's reason
  NoWorking,
};

// Why a section shows no working.
enum class NoWorkingReason {
  WaitingForWholeNumber,
  WaitingForInput,
  CalculationFailed,
  TooLarge,
};

struct Step {
  StepKind kind;
  std::vector<WorkingValue> values;
  NoWorkingReason reason = NoWorkingReason::WaitingForInput;  // read for NoWorking only
  bool operator==(const Step&) const = default;
};

using Working = std::vector<Step>;

// The working of a section that shows no answer for its inputs.
Working NoWorkingBecause(NoWorkingReason reason);

}  // namespace numlark
