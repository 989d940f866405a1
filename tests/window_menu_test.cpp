/*
 * Checks the menus' captions and access keys, the print commands and the ways to end the program,
 * by triggering the real actions of a running window. Commands that block, such as a modal dialog
 * or the event loop itself, get their answer from a zero-length timer started beforehand. What a
 * command did is then read from the outside: a PDF on disk, the class of the dialog shown, or the
 * exit code.
 */
#include <QFile>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>

#include "support/window_fixture.h"

namespace numlark::testing {
namespace {

using Menu = WindowTest;

// The captions as shown, and the access key each underlines ("-" for none).
QStringList Texts(const QList<QAction*>& actions) {
  QStringList texts;
  for (const QAction* action : actions) {
    const QString key = AccessKey(action->text());
    // QString::remove() changes the string it is called on, so it works on a copy of the caption.
    // "e&xit" with key "x" becomes "exit x", and a separator, with neither text nor key, becomes a
    // bare "-".
    texts << QString(action->text()).remove('&') + (key.isEmpty() ? "-" : " " + key);
  }
  return texts;
}

TEST_F(Menu, HoldsTheCreditsTheGuideTheExercisesThePrintCommandsAndExitEachWithAnAccessKey) {
  const QMenuBar* bar = Window().menuBar();
  EXPECT_EQ(Texts(bar->actions()), QStringList({"about a", "exercises e", "print screen p", "exit x"}));
  EXPECT_EQ(Texts(Find<QMenu>("main1").actions()),
            QStringList({"Numlark N", "Contact: the issue tracker C", "Home page: the project's repository H",
                         "version 7.0 v", "-", "user guide g", "working w", "practice p", "language l"}));
  EXPECT_EQ(Texts(Find<QMenu>("exercises1").actions()),
            QStringList({"new exercise n", "level l", "open a teacher's set... o", "print the set as a worksheet w"}));
  EXPECT_EQ(Texts(Find<QMenu>("level1").actions()),
            QStringList({"level 1: like denominators up to 10 1", "level 2: unlike denominators up to 12, mixed numbers 2",
                         "level 3: negative and larger numbers 3"}));
  EXPECT_EQ(Texts(Find<QMenu>("printscreen1").actions()), QStringList({"print options o", "print p"}));
  EXPECT_EQ(Find<QAction>("exit1").menu(), nullptr);  // a command of its own, not a menu
}

TEST_F(Menu, PrintSendsTheWindowToThePrinter) {
  QTemporaryDir directory;
  ASSERT_TRUE(directory.isValid());
  const QString file = directory.filePath("window.pdf");
  QPrinter& printer = Window().Printer();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(file);

  Find<QAction>("print1").trigger();

  QFile pdf(file);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.read(5) == "%PDF-");
  // The window as a picture, not an empty page.
  EXPECT_GT(pdf.size(), 10000);
}

TEST_F(Menu, PrintOptionsShowsTheModalPrintDialogAndChangesNothingElse) {
  QString shown;
  // The timer has to be started before the trigger: the dialog runs its own event loop, and
  // trigger() returns only once the dialog is closed. If no dialog is active, `shown` stays empty
  // and the check below fails.
  QTimer::singleShot(0, [&shown] {
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    shown = dialog->metaObject()->className();
    dialog->accept();
  });
  Find<QAction>("printoptions1").trigger();
  EXPECT_EQ(shown, "QPrintDialog");
  EXPECT_EQ(Edit("Edit1").text(), "2");
  EXPECT_TRUE(Window().isVisible());
}

TEST_F(Menu, ExitAndTheOutButtonEndTheProgram) {
  struct Case {
    const char* what;
    std::function<void()> choose;
  } cases[] = {
      {"exit", [this] { Find<QAction>("exit1").trigger(); }},
      {"out", [this] { Find<QPushButton>("Button3").click(); }},
      {"Ctrl+Q",
       [this] {
         ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
         QTest::keyClick(&Window(), Qt::Key_Q, Qt::ControlModifier);
       }},
  };
  // Each way out closes the window, so each round starts a new one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start();
    // Queued now and run inside exec(), as there must be a running loop for the choice to end.
    QTimer::singleShot(0, c.choose);
    QTimer watchdog;  // the program did not end
    // Exit code 1 after five seconds turns a program that keeps running into a failed comparison
    // with 0 instead of a test that hangs.
    watchdog.callOnTimeout([] { QCoreApplication::exit(1); });
    watchdog.start(5000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(Window().isVisible());
  }
}

}  // namespace
}  // namespace numlark::testing
