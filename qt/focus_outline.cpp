/*
 * Chooses an outline colour by its WCAG contrast with the palette's button colour, and draws the
 * outline as an unfilled frame.
 */
#include "qt/focus_outline.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace numlark {

namespace {

constexpr double kLeastContrast = 3.0;
constexpr int kWidth = 2;

// Relative luminance: each sRGB channel is made linear, then weighted. The weights add up to 1, so
// black gives 0 and white 1.
double Luminance(const QColor& colour) {
  const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  const double first = Luminance(a);
  const double second = Luminance(b);
  // The lighter colour goes on top, so the order of the arguments does not matter. Black and white
  // give 1.05 / 0.05 = 21.
  return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor OutlineColour(const QPalette& palette) {
  const QColor highlight = palette.color(QPalette::Highlight);
  return ContrastRatio(highlight, palette.color(QPalette::Button)) >= kLeastContrast ? highlight : palette.color(QPalette::ButtonText);
}

void DrawOutline(QPainter& painter, const QRect& place, const QPalette& palette) {
  painter.save();
  painter.setPen(QPen(OutlineColour(palette), kWidth));
  painter.setBrush(Qt::NoBrush);
  // A pen is centred on its path, so the path moves in by half the width: a 40 by 20 place gets a
  // 38 by 18 path.
  painter.drawRect(QRectF(place).adjusted(kWidth / 2.0, kWidth / 2.0, -kWidth / 2.0, -kWidth / 2.0));
  painter.restore();
}

}  // namespace numlark
