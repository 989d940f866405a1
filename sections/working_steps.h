#pragma once

#include <cstdint>
#include <vector>

#include "arithmetic/extended.h"
#include "sections/working.h"

namespace numlark {

// Steps that several sections' workings share. Numbers are worked in 128
// bits, where every product of two 64-bit numbers is exact.
__extension__ using WideInteger = __int128;

// The number as a signed whole; it must fit 64 bits of magnitude.
Whole WholeOf(WideInteger value);
Fraction FractionOf(WideInteger numerator, WideInteger denominator);
// Exactly representable: |value| < 2^64.
bool FitsWhole(WideInteger value);

// The greatest common divisor of the two magnitudes.
std::uint64_t GreatestCommonDivisor(WideInteger a, WideInteger b);

// numerator/denominator (denominator above 0) in lowest terms: the step that
// divides top and bottom by their greatest common divisor, or says they are
// already in lowest terms. A reduced denominator of 1 is written as a whole
// number where the section shows the result as one. Returns the reduced
// fraction.
enum class WholeResult { AsNumber, AsFraction };
Fraction AddReduction(Working& working, WideInteger numerator, WideInteger denominator,
                      WholeResult whole = WholeResult::AsNumber);

// W N/D as an improper fraction, as school books read it: a minus before the
// whole part alone makes the whole mixed number negative, -(|W| × D + N)/D;
// otherwise it is W × D + N over D. The texts say where a minus was typed
// ("-0 2/3" is -2/3).
struct TypedMixedNumber {
  bool negativeWholeText;
  bool negativeNumeratorText;
  WideInteger whole, numerator, denominator;
  bool NegatesAll() const { return negativeWholeText && !negativeNumeratorText; }
  WideInteger ImproperNumerator() const;
};
// Its step, given its improper numerator: the sign rule is said only where
// the whole part is negative.
Step MixedToImproperStep(const TypedMixedNumber& mixed, WideInteger improperNumerator);

// numerator ÷ denominator as a mixed number (denominator above 0): the whole
// part and remainder of the magnitude, with the sign on the whole part; a
// negative fraction above -1 keeps its sign on the numerator.
void AddMixedNumber(Working& working, WideInteger numerator, WideInteger denominator);

// numerator ÷ denominator (denominator not 0) as the decimal the window
// writes, `shown` in the general number format: with "=" where that is the
// quotient itself, with "≈" where the window rounded it.
Step DecimalStep(WideInteger numerator, WideInteger denominator, Extended shown);

// "12 = 2 × 2 × 3", or that 1 has no prime factors.
Step Factorisation(std::uint64_t number, const std::vector<std::uint64_t>& primes);

// Prime factors, smallest first, gathered into powers.
PowerProduct PowersOf(const std::vector<std::uint64_t>& primes);

}  // namespace numlark
