/*
 * Joins form, window and error box, then starts the tick.
 */
#include "qt/program.h"

#include <utility>

namespace numlark {

Program::Program(const QString& programFile, LocaleSource locale)
    : errorBox_(programFile), window_(form_, std::move(locale)) {
  // Set late: the window is built last.
  errorBox_.SetParent(&window_);
  form_.SetStartFlags();
  window_.StartTimer();
}

}  // namespace numlark
