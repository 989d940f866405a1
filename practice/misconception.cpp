/*
 * Ties each misconception to its text name through one constant table, which serves the
 * enum-ordered list and both lookups. Going from number to name is a direct index, while going
 * from name to number searches the table. The check at compile time keeps the rows in enum order,
 * which the direct index depends on.
 */
#include "practice/misconception.h"

#include <algorithm>
#include <array>
#include <utility>

namespace numlark::practice {

namespace {

using enum Misconception;

// A new misconception needs its row at the same position as in the enum, and the array size raised
// with it.
constexpr std::array<std::pair<Misconception, std::string_view>, 21> kIds{{
    {AddedAcross, "added-across"},
    {NumeratorsNotRenamed, "numerators-not-renamed"},
    {SignLost, "sign-lost"},
    {KeptCommonDenominator, "kept-common-denominator"},
    {WholePartsApart, "whole-parts-apart"},
    {NoReciprocal, "no-reciprocal"},
    {FlippedWrongFraction, "flipped-wrong-fraction"},
    {WholeAddedToNumerator, "whole-added-to-numerator"},
    {WholeTimesNumerator, "whole-times-numerator"},
    {OnePartOnly, "one-part-only"},
    {NotLowestTerms, "not-lowest-terms"},
    {WrongPlaceValue, "wrong-place-value"},
    {DigitsAsDenominator, "digits-as-denominator"},
    {ProductNotLowest, "product-not-lowest"},
    {HcfForLcm, "hcf-for-lcm"},
    {LcmForHcf, "lcm-for-hcf"},
    {CommonNotHighest, "common-not-highest"},
    {MissingFactor, "missing-factor"},
    {NotAFactor, "not-a-factor"},
    {NotPrime, "not-prime"},
    {ProductWrong, "product-wrong"},
}};

constexpr std::array<Misconception, kIds.size()> kAll = [] {
  std::array<Misconception, kIds.size()> all{};
  for (std::size_t i = 0; i < kIds.size(); ++i) all[i] = kIds[i].first;
  return all;
}();
// IdOf looks a name up by the misconception's number.
static_assert([] {
  for (std::size_t i = 0; i < kIds.size(); ++i)
    if (static_cast<std::size_t>(kIds[i].first) != i) return false;
  return true;
}());

}  // namespace

std::span<const Misconception> AllMisconceptions() { return kAll; }

std::string_view IdOf(Misconception misconception) {
  // at throws std::out_of_range for a number past the table.
  return kIds.at(static_cast<std::size_t>(misconception)).second;
}

std::optional<Misconception> MisconceptionNamed(std::string_view id) {
  // The match is exact, so a different letter case gives nullopt.
  const auto found = std::find_if(kIds.begin(), kIds.end(), [id](const auto& entry) { return entry.second == id; });
  if (found == kIds.end()) return std::nullopt;
  return found->first;
}

}  // namespace numlark::practice
