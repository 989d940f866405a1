#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "form/calculation.h"
#include "practice/question.h"
#include "sections/field.h"

namespace numlark {

// What an "=" checks in practice: its question, the fields that ask it
// (in the order of their section's roles) and the fields the pupil answers
// it in (in the order the check reads them). Each section's unit declares
// its own.
struct PracticeCheck {
  CalculationStep step;
  practice::Question question;
  std::vector<Field*> asked;
  std::vector<Field*> answered;
};

// What the working pane may show as a hint in practice: the steps the
// pupil may uncover (all but the one that gives the answer until the
// question has been checked), and, after a wrong check that names its
// misconception, the step where the right way differs, once per check.
struct PracticeHint {
  std::size_t mostSteps = 0;
  std::optional<std::size_t> openAt;
  std::uint64_t check = 0;  // counts the checks, so each opens the pane once
  bool operator==(const PracticeHint&) const = default;
};

}  // namespace numlark
