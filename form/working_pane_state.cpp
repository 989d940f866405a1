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

void WorkingPaneState::FollowHint(const std::optional<PracticeHint>& hint) {
  limit_ = hint ? std::optional(hint->mostSteps) : std::nullopt;
  if (!hint || hint->check == check_) return;
  check_ = hint->check;
  if (hint->openAt) uncovered_ = *hint->openAt + 1;
}

std::size_t WorkingPaneState::Shown() const {
  const std::size_t shown = all_ ? working_.size() : std::min(uncovered_, working_.size());
  return limit_ ? std::min(shown, *limit_) : shown;
}

}  // namespace numlark
