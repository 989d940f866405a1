#pragma once

#include "form/catalogue_text.h"

namespace numlark {

// What a printed page adds to the window so that a teacher can hand it out:
// a line for the pupil's name below the title line (the program's name and
// the date); the working, when it is printed, stands under the working
// pane's title.
inline constexpr const char* kPrintedNameLine = QT_TRANSLATE_NOOP("Numlark", "Name:");

}  // namespace numlark
