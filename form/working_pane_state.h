#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "form/catalogue_text.h"
#include "form/practice_check.h"
#include "sections/working.h"

namespace numlark {

// The texts of the working pane. "working" also names the busy bar, where it
// means "calculating", so the pane's title has an entry of its own.
inline constexpr CommentedText kWorkingTitle = QT_TRANSLATE_NOOP3("Numlark", "working", "the steps of a calculation");
inline constexpr const char* kNextStepCaption = QT_TRANSLATE_NOOP("Numlark", "&next step");
inline constexpr const char* kAllStepsCaption = QT_TRANSLATE_NOOP("Numlark", "all &steps");
// In practice "next step" is a hint.
inline constexpr const char* kHintCaption = QT_TRANSLATE_NOOP("Numlark", "&hint");

// What the working pane shows of the working it follows. A pupil uncovers
// it one step at a time, to try each step first, or sees all of it; new
// working is tried step by step again from its first step.
class WorkingPaneState {
 public:
  // Takes the form's working as it stands; whether it differs from the
  // working taken last (and so starts again from its first step).
  bool Follow(const Working& working);
  // The next Follow takes the form's working as new, whatever it is.
  void Forget() { working_.clear(); }
  // Back to the first step of the same working.
  void FromFirstStep() { uncovered_ = 1; }
  void NextStep() { ++uncovered_; }
  // Either way the pupil starts again from the first step: let go, at one
  // step at a time.
  void ShowAllSteps(bool all);
  bool AllSteps() const { return all_; }
  // In practice the pane is a hint (nullopt: it is not): it uncovers no
  // more than the hint's steps, even when all are asked for, and a new
  // check that found where the pupil's way differs opens it at that step.
  // Whether that changes what it shows.
  bool FollowHint(const std::optional<PracticeHint>& hint);
  bool Hinting() const { return limit_.has_value(); }

  const Working& Steps() const { return working_; }
  // How many of the steps are shown, from the first.
  std::size_t Shown() const;
  // Whether "next step" has a step left to uncover.
  bool MoreToUncover() const { return Shown() < (limit_ ? std::min(*limit_, working_.size()) : working_.size()); }

 private:
  Working working_;
  std::size_t uncovered_ = 1;
  bool all_ = false;
  std::optional<std::size_t> limit_;
  std::uint64_t check_ = 0;
};

}  // namespace numlark
