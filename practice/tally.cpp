/*
 * Keeps the first verdict for each exercise and ignores later ones, so both counts come from
 * scanning those slots.
 */
#include "practice/tally.h"

#include <algorithm>

namespace numlark::practice {

void Tally::Checked(std::size_t exercise, bool right) {
  std::optional<bool>& first = firstChecks_.at(exercise);
  if (!first) first = right;
}

std::size_t Tally::CheckedExercises() const {
  return static_cast<std::size_t>(std::count_if(firstChecks_.begin(), firstChecks_.end(), [](const auto& first) { return first.has_value(); }));
}

std::size_t Tally::RightAtFirstTry() const {
  // An unchecked exercise holds nullopt, which does not equal true.
  return static_cast<std::size_t>(std::count(firstChecks_.begin(), firstChecks_.end(), std::optional<bool>(true)));
}

}  // namespace numlark::practice
