/*
 * Keeps a raw count of uncovered steps and cuts it to the working's length and the hint's limit
 * only when Shown reads it.
 */
#include "form/working_pane_state.h"

#include <algorithm>

namespace numlark {

bool WorkingPaneState::Follow(const Working& working) {
  if (working == working_) return false;
  working_ = working;
  uncovered_ = 1;
  return true;
}

void WorkingPaneState::ShowAllSteps(bool all) {
  all_ = all;
  uncovered_ = 1;
}

bool WorkingPaneState::FollowHint(const std::optional<PracticeHint>& hint) {
  // Both values must be taken before limit_ changes, or the comparison at the end would find no
  // difference.
  const std::size_t shown = Shown();
  const bool wasHinting = Hinting();
  limit_ = hint ? std::optional(hint->mostSteps) : std::nullopt;
  if (hint && hint->check != check_) {
    check_ = hint->check;
    // openAt counts from zero and uncovered_ counts steps, so an openAt of 2 uncovers three steps.
    // A repeated check skips this and keeps what the pupil has uncovered.
    if (hint->openAt) uncovered_ = *hint->openAt + 1;
  }
  return Shown() != shown || Hinting() != wasHinting;
}

std::size_t WorkingPaneState::Shown() const {
  const std::size_t shown = all_ ? working_.size() : std::min(uncovered_, working_.size());
  return limit_ ? std::min(shown, *limit_) : shown;
}

}  // namespace numlark
