#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace numlark::practice {

// How many of a set's exercises the pupil answered right at the first try.
// Only an exercise's first check counts: checking again after a wrong
// answer can still make it right, but not at the first try. It lives as
// long as the window or page that shows it; nothing is stored.
class Tally {
 public:
  explicit Tally(std::size_t exercises = 0) : firstChecks_(exercises) {}

  // A check of the answer to exercise (from 0); right is the verdict
  // "right" (a value that is right but not in the form asked is not).
  void Checked(std::size_t exercise, bool right);

  std::size_t Exercises() const { return firstChecks_.size(); }
  std::size_t CheckedExercises() const;
  std::size_t RightAtFirstTry() const;
  bool WasChecked(std::size_t exercise) const { return firstChecks_.at(exercise).has_value(); }

 private:
  std::vector<std::optional<bool>> firstChecks_;
};

}  // namespace numlark::practice
