/*
 * Finds the step of a worked solution at which a given misconception goes wrong. A table names the
 * kinds of step each misconception affects, and the search walks the working from its start until
 * it meets one of them. Nothing is stored, and the working is only read.
 */
#include "practice/differing_step.h"

#include <algorithm>
#include <vector>

namespace numlark::practice {

namespace {

using enum StepKind;

// The kinds of step each faulty rule gets wrong.
std::vector<StepKind> KindsGotWrong(Misconception misconception) {
  // Several kinds stand together where workings can show the same idea in different steps. Their
  // order within a list has no effect on the search.
  switch (misconception) {
    case Misconception::AddedAcross:
      return {CommonDenominator};
    case Misconception::NumeratorsNotRenamed:
      return {BroughtToDenominator};
    case Misconception::SignLost:
      return {Difference, ProductOfFractions, FractionReduced};
    case Misconception::KeptCommonDenominator:
      return {ProductOfFractions};
    case Misconception::NoReciprocal:
    case Misconception::FlippedWrongFraction:
      return {DivisionByReciprocal};
    case Misconception::WholePartsApart:
    case Misconception::WholeAddedToNumerator:
    case Misconception::WholeTimesNumerator:
      return {MixedToImproper, SignedMixedToImproper, NegativeMixedToImproper};
    case Misconception::OnePartOnly:
    case Misconception::NotLowestTerms:
      return {GreatestCommonDivisorOf, FractionReduced};
    case Misconception::WrongPlaceValue:
    case Misconception::DigitsAsDenominator:
      return {PlaceValueFraction, DecimalByDivision, DecimalByDivisionRounded};
    case Misconception::ProductNotLowest:
    case Misconception::HcfForLcm:
      return {FirstCommonMultiple, HighestPowers, HighestPowersRounded};
    case Misconception::LcmForHcf:
    case Misconception::CommonNotHighest:
      return {EuclidResult, LargestCommonFactor, LowestPowers};
    case Misconception::MissingFactor:
    case Misconception::NotAFactor:
      return {FactorPairs, FactorList};
    case Misconception::NotPrime:
      return {LadderRung, PrimeDivides};
    case Misconception::ProductWrong:
      break;
  }
  // ProductWrong breaks out of the switch to here, so there is a list on every path.
  return {PrimeProduct, PrimePowers};
}

}  // namespace

std::optional<std::size_t> DifferingStep(const Working& working, Misconception misconception) {
  const std::vector<StepKind> kinds = KindsGotWrong(misconception);
  // The outer search runs over the steps, so the earliest match wins whichever kind it is. For
  // SignLost, a working with FractionReduced at index 2 and Difference at index 4 gives 2.
  const auto step = std::find_if(working.begin(), working.end(), [&](const Step& s) { return std::find(kinds.begin(), kinds.end(), s.kind) != kinds.end(); });
  if (step == working.end()) return std::nullopt;
  return static_cast<std::size_t>(step - working.begin());
}

}  // namespace numlark::practice
