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

// The sign between the numbers of a product, as English schools write it; a
// view looks up its own language's sign in the catalogue (context
// "Working", comment TimesSignComment()).
const char* TimesSignSourceText();
const char* TimesSignComment();

// The sentence form with %1 ... %9 replaced by the step's values in their
// plain forms: fractions "a/b", products with the times sign, powers as
// superscript digits, decimals in the general number format with the given
// separator.
std::string FillWorkingTemplate(std::string_view pattern, const Step& step, DecimalSeparator separator,
                                std::string_view times = TimesSignSourceText());

// The step in English.
std::string WorkingText(const Step& step, DecimalSeparator separator);

// One value in its plain form.
std::string PlainText(const WorkingValue& value, DecimalSeparator separator, std::string_view times = TimesSignSourceText());

}  // namespace numlark
