#pragma once

#include <QColor>
#include <QPalette>
#include <QRect>

class QPainter;

namespace numlark {

// The outline of what a screen reader reads: the number group or working
// step the focus is in. Its colour is the theme's highlight where that
// stands out at 3:1 or more against the window, its text colour otherwise.
QColor OutlineColour(const QPalette& palette);
// Two pixels wide, just inside `place`.
void DrawOutline(QPainter& painter, const QRect& place, const QPalette& palette);

// The contrast ratio of two colours, 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);

}  // namespace numlark
