#pragma once

#include <QString>

#include "form/controls.h"

class QWidget;

namespace numlark {

// An answer that belongs to other inputs than the ones now in its section
// keeps its text but is shown faded, whatever the colours of the theme, and
// says so to a screen reader; `description` is what it says otherwise.
void ShowWhetherCurrent(const Control& control, QWidget& widget, const QString& description);

}  // namespace numlark
