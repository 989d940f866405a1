/*
 * Checks that the answers, which are labels, can be reached, selected and copied by keyboard and
 * mouse like the text of a field. The tests give a label the focus or send it mouse events, then
 * read its selection, the clipboard or the next focused widget. The last test takes a very long
 * answer through its scroll box and back to a short one. Tests of the focus first wait until the
 * window is active, since widgets of an inactive window do not get it.
 */
#include <QClipboard>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

#include "support/window_fixture.h"

namespace numlark::testing {
namespace {

using Answers = WindowTest;

constexpr const char* kAnswers[] = {"Label4", "Label6", "Label9", "Label12", "Label13"};

// The answer holds the focus as the tab key gives it.
void TabInto(QLabel& answer) {
  answer.setFocus(Qt::TabFocusReason);
  // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
  ASSERT_TRUE(answer.hasFocus());
}

TEST_F(Answers, TheTabKeySelectsAnAnswerWholeAndCtrlCCopiesIt) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
  for (const char* name : kAnswers) {
    SCOPED_TRACE(name);
    auto& answer = Find<QLabel>(name);
    // Emptied for each label, so that a copy left by the label before cannot pass for this one's.
    QGuiApplication::clipboard()->clear();
    TabInto(answer);
    EXPECT_EQ(answer.selectedText(), answer.text());
    QTest::keyClick(&answer, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), answer.text());
  }
}

TEST_F(Answers, TheMouseSelectsPartOfAnAnswerOrAWordOfIt) {
  auto& factors = Find<QLabel>("Label4");  // "1 , 2 , 5 , 10"
  const int y = factors.height() / 2;
  // The drag runs from one pixel inside the left edge to the last pixel on the right, so it covers
  // the whole text.
  QTest::mousePress(&factors, Qt::LeftButton, {}, {1, y});
  QTest::mouseMove(&factors, {factors.width() - 1, y});
  QTest::mouseRelease(&factors, Qt::LeftButton, {}, {factors.width() - 1, y});
  EXPECT_EQ(factors.selectedText(), factors.text());

  // Four pixels from the right edge lies within the last word, so the double click takes "10" and
  // not the comma before it.
  QTest::mouseDClick(&factors, Qt::LeftButton, {}, {factors.width() - 4, y});
  EXPECT_EQ(factors.selectedText(), "10");
}

TEST_F(Answers, EachIsAStopRightAfterItsEqualsButtonInReadingOrder) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
  struct Case {
    const char* from;
    const char* to;
  } cases[] = {
      {"Button7", "Label4"},  {"Label4", "Edit16"},   {"Button8", "Label6"},  {"Label6", "Edit9"},
      {"Button9", "Label9"},  {"Label9", "Edit19"},   {"Button10", "Label12"}, {"Label12", "Edit21"},
      {"Edit28", "Label13"},  {"Label13", "Edit29"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    Find(c.from).setFocus(Qt::TabFocusReason);
    // The key goes to the widget that really has the focus after setFocus, which need not be the
    // one named in the row.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), c.to);
  }
}

TEST_F(Answers, TheFactorsOf73513440StayInsideTheWindowAndCanBeScrolledAndCopiedWhole) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
  Retype("Edit15", "73513440");
  auto& factors = Find<QLabel>("Label4");
  // 73513440 is 2^5 x 3^3 x 5 x 7 x 11 x 13 x 17, which gives 6 x 4 x 2^5 = 768 factors and so 767
  // separators.
  ASSERT_TRUE(TicksUntil([&factors] { return factors.text().count(" , ") == 767; }));
  const QWidget& client = *Window().centralWidget();
  auto& box = Find<QScrollArea>("Label4Box");

  // Cut at the window's right edge, above the prime factors line.
  EXPECT_TRUE(client.rect().contains(box.geometry()));
  for (const char* below : {"Edit16", "Button8", "Label6Box"})
    EXPECT_FALSE(box.geometry().intersects(Find(below).geometry()))
        << below << " at " << Find(below).y() << " under " << box.y() << "+" << box.height();

  QScrollBar& bar = *box.horizontalScrollBar();
  EXPECT_TRUE(bar.isVisible());
  // The bar lies below the answer and cuts nothing off it (a comma's tail).
  EXPECT_EQ(box.viewport()->height(), factors.height());
  // mapTo gives the bar's top edge in the box's coordinates, the same scale as the label's height.
  EXPECT_GE(bar.mapTo(&box, QPoint()).y(), factors.height());
  TabInto(factors);
  QTest::keyClick(&factors, Qt::Key_End);
  EXPECT_EQ(bar.value(), bar.maximum());
  EXPECT_EQ(factors.geometry().right(), box.viewport()->rect().right());  // the end is in view
  QTest::keyClick(&factors, Qt::Key_Home);
  EXPECT_EQ(bar.value(), 0);

  // The keys moved the cursor off the selection; Ctrl+A takes the whole answer again.
  QTest::keyClick(&factors, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(&factors, Qt::Key_C, Qt::ControlModifier);
  // Compared with the form's own text, so an answer shortened in the label would be noticed.
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), Form().factorsAnswer.Text());

  // A short answer again looks as before: no bar, no room around it.
  Retype("Edit15", "10");
  ASSERT_TRUE(TicksUntil([&factors] { return factors.text() == "1 , 2 , 5 , 10"; }));
  EXPECT_FALSE(bar.isVisible());
  // The box must shrink back to exactly the label's size, without leftover space for the bar.
  EXPECT_EQ(box.size(), factors.size());
}

}  // namespace
}  // namespace numlark::testing
