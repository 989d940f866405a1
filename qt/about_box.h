#pragma once

class QWidget;

namespace numlark {

// The modal box the "about" entries open: the program's name, version,
// licence and home.
void ShowAbout(QWidget& window);

}  // namespace numlark
