#pragma once

#include <QString>
#include <optional>
#include <string>

#include "form/message.h"
#include "form/operator_signs.h"
#include "sections/worded_answer.h"
#include "sections/working.h"

namespace numlark {

// The words the lower layers write, in the language of the window. The form
// keeps the texts as designed, so the calculations never read a translated
// word; only what the view shows is translated, and only the program's own
// texts, which it knows by their identifiers: a field's text is shown as it
// stands, unless it is a worded answer.

// One of the program's own texts, looked up as it stands.
QString Shown(const char* text);
// A text as the presenter says to look it up.
QString Shown(const CatalogueText& text);
// A field's text: a worded answer said by its identifier; anything else (a
// number, a typed text, a field's "-" or "x") as it stands.
QString ShownText(const std::string& text, const std::optional<WordedAnswerId>& special = std::nullopt);
// An answer label's text as it stands, but the operator sign in the
// language's own sign (see form/operator_signs.h).
QString ShownAnswer(const std::string& text);
// What the form says of its calculations: its sentence's template from the
// catalogue, with its arguments filled in (a typed text kept exactly, a
// failure said the same way, an unexpected exception's own words).
QString ShownMessage(const Sentence& sentence);
QString ShownMessage(const CalculationMessage& message);
QString ShownMessage(const UnexpectedFailure& failure);
QString ShownMessage(const Failure& failure);
QString ShownMessage(const Reason& reason);
QString ShownMessage(const LineMessage& message);
// A step of the working, its sentence from the catalogue's working
// sentences, its numbers written with the separator and the language's
// times sign.
QString ShownStep(const Step& step, const std::string& separator);

}  // namespace numlark
