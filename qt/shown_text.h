#pragma once

#include <QString>
#include <string>

#include "form/message.h"
#include "form/operator_signs.h"

namespace numlark {

// The words the lower layers write, in the language of the window. The form
// keeps the texts as designed, so the calculations never read a translated
// word; only what the view shows is translated. Any text that is not one of
// the program's own (a number, a typed text) is shown as it stands.

// One of the program's own texts, looked up as it stands.
QString Shown(const char* text);
// A text as the presenter says to look it up.
QString Shown(const CatalogueText& text);
// A control's text: its caption, an answer, or a refusal written in its place;
// a field's "-" or "x" is typed, and stays as it is.
QString ShownText(const std::string& text);
// An answer label's text: as ShownText, and the operator sign in the
// language's own sign (see form/operator_signs.h).
QString ShownAnswer(const std::string& text);
// What the form says of its calculations: the sentence of the identifier in
// the catalogue, the arguments filled in as they stand (a typed text kept
// exactly, a failure said the same way, an unexpected exception's own words).
QString ShownMessage(const CalculationMessage& message);
QString ShownMessage(const UnexpectedFailure& failure);
QString ShownMessage(const Failure& failure);
QString ShownMessage(const Reason& reason);
QString ShownMessage(const LineMessage& message);

}  // namespace numlark
