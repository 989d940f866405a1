#pragma once

#include <QtGlobal>

class QWidget;

namespace numlark {

// The project's home, as the README names it.
inline constexpr const char* kHome = QT_TRANSLATE_NOOP("Numlark", "the Numlark project's repository and its issue tracker");

// The modal box the "about" entries open: the program's name, version,
// licence and home.
void ShowAbout(QWidget& window);

}  // namespace numlark
