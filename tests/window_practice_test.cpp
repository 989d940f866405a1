/*
 * Checks practice, in which the pupil fills in the answers, the "=" buttons judge them and the
 * working pane gives hints. F3 switches it on and off from a focused field, after which the tests
 * type answers with Retype and click the buttons. Verdicts are read from the message lines, and
 * hints from the text the working pane shows.
 */
#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QPushButton>

#include "qt/working_pane.h"
#include "support/window_fixture.h"

namespace numlark::testing {
namespace {

class PracticeWindow : public WindowTest {
 protected:
  // Practice switched on or off with its key, from the field given.
  void PressF3(const QString& focused) {
    // A failed assertion here leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    Edit(focused).setFocus();
    QTest::keyClick(&Edit(focused), Qt::Key_F3);
  }
  void Click(const QString& button) { Find<QPushButton>(button).click(); }
  QString Message(const QString& line) { return Find<QLabel>(line).text(); }
  QString Working() { return Window().Working().ShownText(); }
};

TEST_F(PracticeWindow, F3LeavesTheAnswersToThePupilAndBringsThemBack) {
  ASSERT_TRUE(TicksUntil([&] { return Edit("Edit4").text() == "21"; }));
  PressF3("Edit1");
  EXPECT_TRUE(Find<QAction>("practice1").isChecked());
  EXPECT_EQ(Edit("Edit4").text(), "");
  // Out of practice this field is read-only, as checked after the second F3; in practice the pupil
  // has to be able to type in it.
  EXPECT_FALSE(Edit("Edit6").isReadOnly());
  EXPECT_FALSE(Edit("Edit33").isReadOnly());
  EXPECT_TRUE(Edit("Label4Field").isVisible());
  EXPECT_FALSE(Find<QWidget>("Label4Box").isVisible());
  // The tick leaves them empty.
  QTest::qWait(500);
  EXPECT_EQ(Edit("Edit4").text(), "");

  PressF3("Edit1");
  EXPECT_FALSE(Find<QAction>("practice1").isChecked());
  EXPECT_TRUE(TicksUntil([&] { return Edit("Edit4").text() == "21"; }));
  EXPECT_TRUE(Edit("Edit6").isReadOnly());
  EXPECT_FALSE(Edit("Label4Field").isVisible());
  EXPECT_TRUE(Find<QWidget>("Label4Box").isVisible());
}

// In practice as out of it, nothing shown covers another control.
TEST_F(PracticeWindow, ItsFieldsTakeTheAnswerLabelsPlaces) {
  PressF3("Edit1");
  const QWidget* client = Window().centralWidget();
  // Direct children share the central widget's coordinates, so their geometries can be compared
  // with one another; widgets nested deeper are left out.
  QList<QWidget*> shown = client->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
  shown.removeIf([](const QWidget* control) { return !control->isVisible(); });
  for (const QWidget* a : shown) {
    SCOPED_TRACE(a->objectName().toStdString());
    EXPECT_TRUE(client->rect().contains(a->geometry()));
    for (const QWidget* b : shown) {
      if (a == b) continue;
      EXPECT_FALSE(a->geometry().intersects(b->geometry())) << "covers " << b->objectName().toStdString();
    }
  }
  EXPECT_EQ(Find<QWidget>("Label4Field").pos(), Find<QWidget>("Label4Box").pos());
}

TEST_F(PracticeWindow, EachEqualsSaysItsVerdictInItsLine) {
  PressF3("Edit1");
  // The mixed number is 2 3/9. Adding 2 + 3 gives the wrong 5, while 2 x 9 + 3 gives the right 21,
  // and the verdict names the very mistake that leads to 5.
  Retype("Edit4", "5");
  Retype("Edit5", "9");
  Click("Button1");
  EXPECT_EQ(Message("MixedNumberMessage"),
            "Not right yet. The whole part was added to the numerator: multiply the whole part by the denominator first, then add the numerator.");
  Retype("Edit4", "21");
  Click("Button1");
  EXPECT_EQ(Message("MixedNumberMessage"), "Right!");

  // The factors count as right in any order and with plain spaces between them, unlike the "1 , 2
  // , 5 , 10" the program writes.
  Retype("Label4Field", "10 5 2 1");
  Click("Button7");
  EXPECT_EQ(Message("FactorsMessage"), "Right!");
  // Only the numerator is filled in, so the button asks for the empty denominator and gives no
  // verdict on the 44.
  Retype("Edit33", "44");
  Click("Button11");
  EXPECT_EQ(Message("ArithmeticMessage"), "Fill in the denominator of the reduced result with a number.");
}

// The pane is a hint: one step at a time, the answer's step only after a
// check, and a wrong check opens it where the pupil's way parts.
TEST_F(PracticeWindow, HintsUncoverTheAnswerOnlyAfterACheck) {
  PressF3("Edit15");
  Retype("Edit15", "20");
  QTest::keyClick(&Edit("Edit15"), Qt::Key_F2);
  ASSERT_TRUE(Find<QDockWidget>("WorkingPane").isVisible());
  auto& hint = Find<QPushButton>("NextStep");
  EXPECT_TRUE(TicksUntil([&] { return Working().contains("1 × 20, 2 × 10, 4 × 5"); })) << Working().toStdString();
  EXPECT_EQ(hint.text(), "&hint");
  EXPECT_FALSE(Find<QPushButton>("AllSteps").isVisible());
  while (hint.isEnabled()) hint.click();
  // The blank lines between the steps stand for the number of steps uncovered. With the hints used
  // up, this is as far as the pane goes before a check.
  const qsizetype before = Working().count("\n\n");
  EXPECT_FALSE(Working().contains("So the factors of 20 are")) << Working().toStdString();

  Retype("Label4Field", "1 2 4 10 20");
  Click("Button7");
  EXPECT_EQ(Message("FactorsMessage"), "Not right yet. 5 is a factor too, and it is missing from the list.");
  // Opened again at the factor pairs, where 5 shows.
  EXPECT_TRUE(TicksUntil([&] { return Working().count("\n\n") == 0 && hint.isEnabled(); })) << Working().toStdString();
  while (hint.isEnabled()) hint.click();
  // The check has released one more step, the one that states the answer.
  EXPECT_EQ(Working().count("\n\n"), before + 1);
  EXPECT_TRUE(Working().contains("So the factors of 20 are 1, 2, 4, 5, 10, 20.")) << Working().toStdString();
}

}  // namespace
}  // namespace numlark::testing
