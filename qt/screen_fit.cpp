#include "qt/screen_fit.h"

#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <algorithm>

namespace numlark {

namespace {

// The window manager's title bar and borders around the window. Before the
// window is first shown the system has not told them yet, so the style's
// measures stand in for them.
QSize FrameOf(const QWidget& window) {
  const QSize known = window.frameGeometry().size() - window.size();
  if (known.width() > 0 || known.height() > 0) return known;
  const QStyle& style = *window.style();
  const int border = style.pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &window);
  return {2 * border, style.pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window) + border};
}

}  // namespace

namespace {

// Where the window does not fit, its content scrolls in a window as large
// as fits, at the top left of the free area.
bool ScrollWhereItDoesNotFit(QMainWindow& window, const QRect& room) {
  const QSize fits = room.size() - FrameOf(window);
  const QSize whole = window.size();
  if (whole.width() <= fits.width() && whole.height() <= fits.height()) return false;
  if (!window.findChild<QScrollArea*>("ContentScroller")) {
    auto* scroller = new QScrollArea(&window);
    scroller->setObjectName("ContentScroller");
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidget(window.takeCentralWidget());
    window.setCentralWidget(scroller);
    window.layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    window.setMinimumSize(0, 0);
    window.setMaximumSize(whole);
  }
  window.resize(whole.boundedTo(fits));
  window.move(room.topLeft());
  return true;
}

}  // namespace

void PlaceOnScreen(QMainWindow& window) {
  const QScreen* screen = window.screen();
  if (!screen) return;
  const QRect room = screen->availableGeometry();
  if (!ScrollWhereItDoesNotFit(window, room)) window.move(room.center() - window.rect().center());
}

void KeepOnScreen(QMainWindow& window) {
  const QScreen* screen = window.screen();
  if (!screen) return;
  const QRect room = screen->availableGeometry();
  if (ScrollWhereItDoesNotFit(window, room)) return;
  const QSize frame = FrameOf(window);
  const QPoint topLeft(std::clamp(window.x(), room.left(), room.right() - window.width() - frame.width()),
                       std::clamp(window.y(), room.top(), room.bottom() - window.height() - frame.height()));
  window.move(topLeft);
}

}  // namespace numlark
