#pragma once

#include <QString>

namespace numlark {

struct TypedText {
  QString text;
  int cursor;
};

// What an edit by the user leaves in a field that takes at most maxLength
// typed characters (0: any number). Inserted text is cut to the room left,
// as a native edit field does with a paste; deleting always works, also in
// a text the program made longer than the limit. `cursor` is the widget's
// cursor after the edit; it moves to the end of what was kept when text is
// cut.
TypedText LimitTyping(const QString& before, const QString& after, int cursor, int maxLength);

}  // namespace numlark
