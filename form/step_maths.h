#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "arithmetic/number_text.h"
#include "form/spoken_number.h"
#include "sections/working.h"

namespace numlark {

// The mathematics inside a step's sentence, found in the sentence's
// template (the catalogue's translation) and filled from the step's values,
// never read back from its text: for screen readers as words, and for the
// page as MathML.

enum class MathSign { Times, DividedBy, Plus, Minus, Equals, About, Over, Open, Close };

struct MathToken {
  // A value of the step by its index, a number the template writes itself
  // ("-1"), or a sign.
  std::variant<std::size_t, std::string, MathSign> what;
  std::string written;  // the sign as the template writes it
};

// A run of mathematics, with its stretch of the template as it stands.
struct MathRun {
  std::vector<MathToken> tokens;
  std::string pattern;
};

// Words of the sentence, or a run of mathematics.
using StepPiece = std::variant<std::string, MathRun>;

// The translated template of `step` in words and runs of mathematics: the
// longest stretches of its values, numbers and signs that hold a value, or
// a sign and a number. `times` is the language's times sign; a colon
// divides only in a template whose source divides.
std::vector<StepPiece> StepPieces(std::string_view pattern, const Step& step, std::string_view times);

// The catalogue's text for a source (context "Numlark") with its comment.
using SpokenTranslate = std::function<std::string(const char* source, const char* comment)>;

// The step as a pupil says it: its words as they stand, its mathematics in
// words ("2 times 9 plus 3 equals 21").
std::string SpokenStep(std::string_view pattern, const Step& step, DecimalSeparator separator, std::string_view times,
                       const SpokenRules& rules, const SpokenTranslate& translate);

// The step's plain text as a line shows it: no line breaks inside a run of
// mathematics, so "(3 × 3 + 1)/3" is never cut after its "/". Its spaces
// are no-break spaces, and a word joiner follows each "/".
std::string UnbrokenStepText(std::string_view pattern, const Step& step, DecimalSeparator separator, std::string_view times);

// The step as HTML: its words as text, each run of mathematics a <math>
// element whose data-plain holds the run's plain text, for copying.
std::string StepMarkup(std::string_view pattern, const Step& step, DecimalSeparator separator, std::string_view times);

}  // namespace numlark
