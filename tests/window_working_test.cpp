/*
 * Drives the working pane of the real window by keys, clicks and typed text, and reads back what
 * it gives on screen, to a screen reader, on the clipboard and in print. Each test opens the pane
 * with F2 from a field, and the focused field picks the section whose working appears. New input
 * or a move of focus reaches the pane with a tick, so the check that follows goes through Shows,
 * which waits, and direct reads with Shown come after such a wait.
 */
#include <QAccessible>
#include <QAccessibleInterface>
#include <QClipboard>
#include <QDockWidget>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include "qt/language.h"
#include "qt/working_pane.h"
#include "support/window_fixture.h"

namespace numlark::testing {
namespace {

class WorkingPaneTest : public WindowTest {
 protected:
  QListWidget& Steps() { return Find<QListWidget>("working"); }
  QString Shown() { return Window().Working().ShownText(); }
  // Opens the pane with its key, as a pupil does, from the focused field.
  void PressF2(const QString& focused) {
    // Focus and key events need an active window. A failed ASSERT here leaves only this helper,
    // and the calling test carries on.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    Edit(focused).setFocus();
    QTest::keyClick(&Edit(focused), Qt::Key_F2);
  }
  bool Shows(const QString& text) {
    // The text is read afresh at each try, so a step that arrives some ticks later is still found.
    return TicksUntil([&] { return Shown().contains(text); });
  }
  void ShowAllSteps() {
    auto& all = Find<QPushButton>("AllSteps");
    // A click toggles the button, so a second call without this check would switch all steps off
    // again.
    if (!all.isChecked()) all.click();
  }
};

TEST_F(WorkingPaneTest, F2OpensThePaneOnTheFocusedSectionAndClosesIt) {
  EXPECT_FALSE(Find<QDockWidget>("WorkingPane").isVisible());
  PressF2("Edit15");
  ASSERT_TRUE(Find<QDockWidget>("WorkingPane").isVisible());
  EXPECT_TRUE(Shows("Trying 1, 2, 3 and so on as factors of 10, each factor found gives a pair: 1 × 10, 2 × 5.")) << Shown().toStdString();

  // The same key closes an open pane, so a test that needs it open must press F2 an odd number of
  // times.
  PressF2("Edit15");
  EXPECT_FALSE(Find<QDockWidget>("WorkingPane").isVisible());
}

TEST_F(WorkingPaneTest, NextStepUncoversOneStepAndAllStepsTheRest) {
  PressF2("Edit19");
  ASSERT_TRUE(Shows("By listing factors:"));
  // Steps are joined by a blank line, so n steps hold n - 1 separators: none means one step, one
  // means two.
  EXPECT_EQ(Shown().count("\n\n"), 0) << "one step at first: " << Shown().toStdString();
  Find<QPushButton>("NextStep").click();
  EXPECT_EQ(Shown().count("\n\n"), 1);
  EXPECT_TRUE(Shown().contains("Factors of 12: 1, 2, 3, 4, 6, 12.")) << Shown().toStdString();
  ShowAllSteps();
  EXPECT_FALSE(Find<QPushButton>("NextStep").isEnabled());
  EXPECT_GT(Shown().count("\n\n"), 1);
}

TEST_F(WorkingPaneTest, FollowsANewInputAtTheNextTickAndNeverOutrunsTheAnswers) {
  PressF2("Edit15");
  ShowAllSteps();
  Retype("Edit15", "36");
  EXPECT_TRUE(Shows("1 × 36, 2 × 18, 3 × 12, 4 × 9, 6 × 6")) << Shown().toStdString();
  // Focus moves the pane to the section of the field.
  Edit("Edit17").setFocus();
  EXPECT_TRUE(Shows("Each prime at its highest power: 2² × 3 × 5 = 60.")) << Shown().toStdString();
  // An input the section waits on has no working, only the reason.
  Retype("Edit17", "");
  EXPECT_TRUE(Shows("There is no working yet: the section is waiting for a whole number.")) << Shown().toStdString();
  // No wait is needed here: the reason has already replaced the old steps, and the former result
  // 60 must have gone with them.
  EXPECT_FALSE(Shown().contains("60"));
}

TEST_F(WorkingPaneTest, AFailedCalculationShowsNoWorking) {
  PressF2("Edit16");
  // This is far above 2^64, about 1.8 × 10^19, so the input is made of digits only and yet cannot
  // be calculated in 64 bits.
  Retype("Edit16", "99999999999999999999999");
  EXPECT_TRUE(Shows("There is no working: the calculation failed.")) << Shown().toStdString();
}

TEST_F(WorkingPaneTest, EachStepIsAnItemNamedAsAPupilSaysItAndTheArrowKeysGoFromStepToStep) {
  PressF2("Edit23");
  ShowAllSteps();
  // The minus sign covers the whole mixed number: -1 2/3 is -(3 + 2)/3 = -5/3, not -1 + 2/3 =
  // -1/3.
  Retype("Edit21", "-1");
  Retype("Edit22", "2");
  Retype("Edit23", "3");
  ASSERT_TRUE(Shows("-1 2/3 = -(1 × 3 + 2)/3 = -5/3")) << Shown().toStdString();
  QAccessibleInterface* pane = QAccessible::queryAccessibleInterface(&Steps());
  ASSERT_NE(pane, nullptr);
  EXPECT_EQ(pane->text(QAccessible::Name), "working");
  ASSERT_EQ(pane->childCount(), Steps().count());
  // Children are indexed like the rows of the list, so child 0 is the first step. Its name spells
  // out the signs that the visible text writes as symbols.
  const auto name = [pane](int step) { return pane->child(step)->text(QAccessible::Name).toStdString(); };
  EXPECT_EQ(name(0),
            "The minus sign of the whole part makes the whole mixed number negative: minus 1 and 2 thirds equals minus open bracket 1 "
            "times 3 plus 2 close bracket over 3 equals minus 5 thirds.");
  // The second number is not retyped, so this step works on the 2 2/3 that the window starts with.
  EXPECT_EQ(name(1), "Whole part times denominator, plus numerator: 2 times 3 plus 2 equals 8, so 2 and 2 thirds equals 8 thirds.");

  Steps().setFocus();
  Steps().setCurrentRow(0);
  QTest::keyClick(&Steps(), Qt::Key_Down);
  EXPECT_EQ(Steps().currentRow(), 1);
  QTest::keyClick(&Steps(), Qt::Key_Up);
  EXPECT_EQ(Steps().currentRow(), 0);
  // The clipboard gets the plain text.
  QTest::keyClick(&Steps(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(),
            "The minus sign of the whole part makes the whole mixed number negative: -1 2/3 = -(1 × 3 + 2)/3 = -5/3.");
  // With every row selected the copy must match Shown() exactly, including the blank lines between
  // steps.
  Steps().selectAll();
  QTest::keyClick(&Steps(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), Shown());
}

TEST_F(WorkingPaneTest, IsPrintedWithTheWindowAsText) {
  PressF2("Edit23");
  ShowAllSteps();
  ASSERT_TRUE(Shows("30/9 + 24/9 = 54/9")) << Shown().toStdString();
  QTemporaryDir directory;
  // This is the window's own printer, taken by reference, so the format and file name set here
  // also hold for the second Print() below.
  QPrinter& printer = Window().Printer();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(directory.filePath("window.pdf"));
  Window().Print();

  QProcess text;
  text.start("pdftotext", {"-layout", directory.filePath("window.pdf"), "-"});
  // The wait also returns false when the program could not be started, which is why the message
  // names the package.
  ASSERT_TRUE(text.waitForFinished(20000)) << "pdftotext (poppler-utils) is needed";
  // The -layout option pads with blanks to keep positions, and simplified() shrinks each run to
  // one so that the expected text can match.
  const QString printed = QString::fromUtf8(text.readAllStandardOutput()).simplified();
  EXPECT_TRUE(printed.contains("30/9 + 24/9 = 54/9")) << printed.toStdString();

  PressF2("Edit23");
  Window().Print();
  text.start("pdftotext", {directory.filePath("window.pdf"), "-"});
  ASSERT_TRUE(text.waitForFinished(20000));
  // The fraction is searched for as one piece, because 54 alone also stands in a result field of
  // the window.
  EXPECT_FALSE(QString::fromUtf8(text.readAllStandardOutput()).contains("54/9")) << "a closed pane is not printed";
}

TEST_F(WorkingPaneTest, GermanWorkingUsesGermanTermsAndTheGermanSeparator) {
  UseLanguage("de");
  // Terms and number format are set apart: UseLanguage gives the German words, the locale the
  // decimal comma.
  locale = QLocale(QLocale::German, QLocale::Germany);
  QEvent change(QEvent::LocaleChange);
  // sendEvent delivers before it returns, so the event can live on the stack and the window has
  // handled it before the pane opens.
  QApplication::sendEvent(&Window(), &change);
  PressF2("Edit19");
  ShowAllSteps();
  EXPECT_TRUE(Shows("Der letzte Rest, der nicht 0 ist, ist 3")) << Shown().toStdString();
  EXPECT_TRUE(Shows("ggT")) << Shown().toStdString();
  EXPECT_EQ(Find<QDockWidget>("WorkingPane").windowTitle(), "Rechenweg");
  Edit("Edit3").setFocus();
  EXPECT_TRUE(Shows("2,33333333333333")) << Shown().toStdString();
  // The checks in this body are EXPECTs, which do not end the test, so the language is set back
  // even after a failure.
  UseLanguage(kAsDesigned);
}

}  // namespace
}  // namespace numlark::testing
