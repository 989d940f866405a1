#pragma once

#include <QString>
#include <string>

namespace numlark {

// The words the lower layers write, in the language of the window. The form
// keeps the texts as designed, so the calculations never read a translated
// word; only what the view shows is translated. Any text that is not one of
// the program's own (a number, a typed text) is shown as it stands.

// One of the program's own texts, looked up as it stands.
QString Shown(const char* text);
// A control's text: its caption, an answer, or a refusal written in its place;
// a field's "-" or "x" is typed, and stays as it is.
QString ShownText(const std::string& text);
// An answer label's text: as ShownText, and the operator sign in the
// language's own sign.
QString ShownAnswer(const std::string& text);
// An error box's text, with any typed text it quotes kept exactly.
QString ShownMessage(const QString& boxText);
// Why an answer is out of date.
QString ShownReason(const std::string& reason);

}  // namespace numlark
