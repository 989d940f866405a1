#pragma once

#include <string>
#include <string_view>

#include "arithmetic/number_text.h"
#include "sections/working.h"

namespace numlark {

// The English sentence form of a step, with its numbers as %1, %2, ... in
// the order of the step's values. A view looks it up in the translation
// catalogue (context "Working") and fills the translation with
// FillWorkingTemplate.
std::string_view WorkingTemplate(const Step& step);

// The sentence form with %1 ... %9 replaced by the step's values in their
// plain forms: fractions "a/b", products with "×", powers as superscript
// digits, decimals in the general number format with the given separator.
std::string FillWorkingTemplate(std::string_view pattern, const Step& step, DecimalSeparator separator);

// The step in English.
std::string WorkingText(const Step& step, DecimalSeparator separator);

// One value in its plain form.
std::string PlainText(const WorkingValue& value, DecimalSeparator separator);

}  // namespace numlark
