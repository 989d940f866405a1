/*
 * Checks that the window stays usable on a screen smaller than itself: it opens within the screen,
 * its content scrolls, and the guide fits too. Here the central widget is a scroll area around
 * content that keeps its full size. Whether a control can be seen is decided by mapping its
 * rectangle into the scroll area's viewport.
 */
#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>

#include "qt/window_look.h"
#include "support/window_fixture.h"

namespace numlark::testing {
namespace {

// The test's screen is 1280 x 1024 device pixels at twice the scale: too
// small for the window at its own size.
using SmallScreen = WindowTest;

TEST_F(SmallScreen, TheWindowOpensWhollyOnTheScreenAndItsContentScrolls) {
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window()));
  // At twice the scale, 1280 x 1024 device pixels are 640 x 512 in the units Qt reports, less
  // whatever the desktop reserves.
  const QRect room = Window().screen()->availableGeometry();
  EXPECT_TRUE(room.contains(Window().frameGeometry()))
      << room.width() << "x" << room.height() << " holds no " << Window().frameGeometry().width() << "x"
      << Window().frameGeometry().height();
  EXPECT_FALSE(Window().windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

  auto* scroller = qobject_cast<QScrollArea*>(Window().centralWidget());
  ASSERT_NE(scroller, nullptr);
  ASSERT_NE(scroller->widget(), nullptr);
  EXPECT_EQ(scroller->widget()->size(), look::kClientArea);

  // The far corners of the content can be scrolled into view.
  for (const char* name : {"Edit1", "Edit35", "Button3"}) {
    SCOPED_TRACE(name);
    QWidget& control = Find(name);
    const QRect place = control.geometry();
    // The margins are half the control's size plus one, so the whole control is brought into view
    // and not just its centre. Edit35, 121 x 21, gets margins of 61 and 11.
    scroller->ensureVisible(place.center().x(), place.center().y(), place.width() / 2 + 1, place.height() / 2 + 1);
    const QRect seen(control.mapTo(scroller->viewport(), QPoint()), control.size());
    EXPECT_TRUE(scroller->viewport()->rect().contains(seen));
  }
}

TEST_F(SmallScreen, AControlThatTakesTheFocusIsScrolledIntoViewBothWays) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
  auto* scroller = qobject_cast<QScrollArea*>(Window().centralWidget());
  ASSERT_NE(scroller, nullptr);
  // Right and down, then back up and left, by the tab key as a pupil goes.
  for (const char* name : {"Edit35", "Button3", "Edit1"}) {
    SCOPED_TRACE(name);
    // Every round starts from the same field and moves by Tab alone. The test never scrolls by
    // itself, so a control in view was brought there by the focus change.
    Edit("Edit34").setFocus();
    // The loop also ends when no widget has the focus, since there is nothing left to send the key
    // to.
    while (QApplication::focusWidget() && QApplication::focusWidget()->objectName() != name)
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget& control = Find(name);
    const QRect seen(control.mapTo(scroller->viewport(), QPoint()), control.size());
    EXPECT_TRUE(scroller->viewport()->rect().contains(seen)) << seen.x() << "," << seen.y() << " in " << scroller->viewport()->width() << "x" << scroller->viewport()->height() << " h " << scroller->horizontalScrollBar()->value() << "/" << scroller->horizontalScrollBar()->maximum();
  }
}

TEST_F(SmallScreen, TheGuideFitsTheScreenWithItsCloseButtonInReach) {
  Find<QAction>("userguide1").trigger();
  auto* guide = Window().findChild<QDialog*>("userGuide");
  ASSERT_NE(guide, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(guide));
  const QRect room = guide->screen()->availableGeometry();
  EXPECT_TRUE(room.contains(guide->frameGeometry())) << guide->frameGeometry().width() << "x" << guide->frameGeometry().height();
  // The button's place is mapped to global coordinates because the available geometry of the
  // screen is given in them.
  const QWidget* close = guide->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close);
  EXPECT_TRUE(room.contains(QRect(close->mapToGlobal(QPoint()), close->size())));
  // Its pictures, the whole window's width among them, fit the text's column.
  const auto* text = guide->findChild<QTextBrowser*>("userGuideText");
  // Without pictures in the text, the width check below would say little.
  ASSERT_GT(text->document()->toHtml().count("<img"), 3);
  // A maximum of 0 means there is nothing to scroll sideways.
  EXPECT_EQ(text->horizontalScrollBar()->maximum(), 0) << "the guide is " << text->document()->idealWidth() << " px wide in "
                                                       << text->viewport()->width();
  guide->close();
}

TEST_F(SmallScreen, TheWindowCanGrowBackToItsOwnSizeButNoLarger) {
  Window().resize(2000, 2000);
  // The request is larger than the window's own size both ways and has to be cut. The height is
  // checked on the central widget, because the window's own height also includes the menu bar.
  EXPECT_LE(Window().width(), look::kClientArea.width());
  EXPECT_LE(Window().centralWidget()->height(), look::kClientArea.height());
}

}  // namespace
}  // namespace numlark::testing
