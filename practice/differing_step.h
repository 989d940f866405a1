#pragma once

#include <cstddef>
#include <optional>

#include "practice/misconception.h"
#include "sections/working.h"

namespace numlark::practice {

// The step of a section's working where the right way parts from the
// misconception's faulty rule: the first step of the kind that rule gets
// wrong; nullopt where the working has none.
std::optional<std::size_t> DifferingStep(const Working& working, Misconception misconception);

}  // namespace numlark::practice
