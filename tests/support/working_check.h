#pragma once

#include <string>
#include <vector>

#include "sections/working.h"

namespace numlark::testing {

// Reads a working's steps and redoes each one's arithmetic exactly: a
// product really multiplies, a Euclid line holds and follows the one before,
// a common divisor divides both and leaves nothing in common, fractions said
// to be equal are equal as rationals, each ladder rung divides by the
// smallest prime. Then each answer the window shows (in its plain form, with
// "." as separator) must be a value of some step, and the last answer the
// last value of the last step. Returns one line per fault; none when the
// working holds.
std::vector<std::string> WorkingFaults(const Working& working, const std::vector<std::string>& answers);

}  // namespace numlark::testing
