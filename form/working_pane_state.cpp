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

std::size_t WorkingPaneState::Shown() const { return all_ ? working_.size() : std::min(uncovered_, working_.size()); }

}  // namespace numlark
