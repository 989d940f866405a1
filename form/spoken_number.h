#pragma once

#include <string>
#include <string_view>

#include "arithmetic/sentence.h"

namespace numlark {

// How a pupil says a number, a fraction or a mixed number, kept as data: a
// sentence of the catalogue (context "Numlark") whose arguments are the
// digits as they stand. "-1 2/3" is "minus 1 and 2 thirds", "5/3" "5
// thirds", "7/50" "7 over 50": the fraction words run from halves to
// twelfths, beyond them the denominator is said as a number. Whole numbers
// stay digits, which a screen reader says in the pupil's language.

// What differs between languages beyond their words: whether 0 takes the
// singular of a fraction word, as 1 does ("0 demi" in French).
struct SpokenRules {
  bool zeroTakesSingular = false;
  bool operator==(const SpokenRules&) const = default;
};
// The rules of a language code of kLanguages, or of the texts as designed.
SpokenRules SpokenRulesOf(std::string_view language);

// A field's text as it is said: a whole or decimal number with its minus
// said as a word, "empty" for nothing, any other text as it stands.
Sentence SpokenNumber(std::string_view text);
// The fraction numerator/denominator, from the fields' texts.
Sentence SpokenFraction(std::string_view numerator, std::string_view denominator, const SpokenRules& rules);
// The mixed number whole numerator/denominator; a minus before the whole
// part makes the whole number negative, so it is said first. Without a whole
// part it is the fraction alone.
Sentence SpokenMixedNumber(std::string_view whole, std::string_view numerator, std::string_view denominator,
                           const SpokenRules& rules);

}  // namespace numlark
