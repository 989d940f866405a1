#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include "form/control_table.h"

// How the window's controls look on Qt: their fonts, and their places from
// the control table in Qt's terms.
namespace numlark::look {

// Sans-serif faces in order of preference: Nimbus Sans and Liberation Sans
// come closest to the widths of the classic 8-point dialog font at 11
// pixels, so the spaced headers stay above their columns; DejaVu Sans is on
// every Debian system.
inline constexpr const char* kFontFamilies[] = {"Nimbus Sans", "Liberation Sans", "DejaVu Sans"};
inline constexpr int kWindowFontPixels = 11;
inline constexpr int kResultFontPixels = 16;
inline constexpr int kSignFontPixels = 19;
// A field the pupil types a list of factors or a number into, in practice.
inline constexpr int kPracticeFieldHeight = 21;

constexpr QRect Geometry(const controls::Rect& place) { return {place.left, place.top, place.width, place.height}; }
constexpr QPoint Position(const controls::Point& place) { return {place.left, place.top}; }
inline constexpr QSize kClientArea{controls::kClientArea.width, controls::kClientArea.height};

}  // namespace numlark::look
