#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace numlark::practice {

// A mistake pupils make often enough to be named: each is a faulty rule
// that, applied to the question's own numbers, gives a wrong answer the
// pupil may have written.
enum class Misconception {
  AddedAcross,            // adds (or subtracts) numerators and denominators
  NumeratorsNotRenamed,   // a common denominator, the numerators kept
  SignLost,               // a negative result without its sign
  KeptCommonDenominator,  // multiplies the numerators over the shared denominator
  WholePartsApart,        // multiplies the whole parts and the fractions apart
  NoReciprocal,           // divides by multiplying straight across
  FlippedWrongFraction,   // turns the first fraction upside down, not the second
  WholeAddedToNumerator,  // W N/D as (W + N)/D
  WholeTimesNumerator,    // W N/D as (W × N + D)/D
  OnePartOnly,            // divides only the numerator or only the denominator
  NotLowestTerms,         // the right value, not in lowest terms
  WrongPlaceValue,        // a power of ten too few or too many
  DigitsAsDenominator,    // 0.d as 1/d
  ProductNotLowest,       // the product for the lowest common multiple
  HcfForLcm,              // the highest common factor for the lowest common multiple
  LcmForHcf,              // the other way round
  CommonNotHighest,       // a common factor, not the highest
  MissingFactor,          // a factor left out of the list
  NotAFactor,             // a number in the list that does not divide
  NotPrime,               // a number in the list of prime factors that is not prime
  ProductWrong,           // primes whose product is not the number
};

// Every misconception, in the order of the enum.
std::span<const Misconception> AllMisconceptions();

// Its name as pages and tests read it, "added-across".
std::string_view IdOf(Misconception misconception);
std::optional<Misconception> MisconceptionNamed(std::string_view id);

}  // namespace numlark::practice
