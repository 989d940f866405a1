#pragma once

#include <QString>

#include "form/controls.h"

class QWidget;

namespace numlark {

// An answer that belongs to other inputs than the ones now in its section
// keeps its text but is shown faded, whatever the colours of the theme, and
// says why to a screen reader and, on hover, to the eye; `description` and
// `toolTip` are what it says otherwise.
void ShowWhetherCurrent(const Control& control, QWidget& widget, const QString& description, const QString& toolTip = {});

}  // namespace numlark
