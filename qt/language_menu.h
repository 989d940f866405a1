#pragma once

class QMenu;

namespace numlark {

// A submenu of `parent`, with object name `name`, that chooses the language
// of the texts for this run: the texts as designed, or one of the
// translations, each named in its own language.
void AddLanguageMenu(QMenu& parent, const char* name);

}  // namespace numlark
