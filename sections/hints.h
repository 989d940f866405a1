#pragma once

#include <string>
#include <string_view>

#include "arithmetic/sentence.h"

namespace numlark {

// The hints the rules write beside an answer (shown while the mouse rests
// on it), as sentences of the catalogue, so each language writes its own
// school signs in them.

// The working of a mixed number turned improper: the numerator plus the
// whole part times the denominator, each text as typed; where a minus before
// the whole part alone makes the whole number negative, all of it negated.
Sentence ImproperNumeratorHint(std::string_view numerator, std::string_view whole, std::string_view denominator, bool negatesAll);

// An improper result and the mixed number pupils write for it (5/3 = 1 2/3).
Sentence MixedResultHint(std::string fraction, std::string mixed);

}  // namespace numlark
