/*
 * Checks printing from the menu command to the finished page. A PDF file stands in for paper:
 * pages are counted in the raw file, and its text is read back with the external program
 * pdftotext. PrintDialogAnswer plays the user at the print dialog and has to be built before the
 * command that opens it. The files go to a temporary directory that belongs to the fixture.
 */
#include <QDate>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "qt/language.h"
#include "qt/working_pane.h"
#include "support/window_fixture.h"

namespace numlark::testing {
namespace {

// The pages of a PDF file.
int Pages(const QString& file) {
  QFile pdf(file);
  if (!pdf.open(QIODevice::ReadOnly)) return 0;
  // Each page is an object of type /Page, while the node that lists the pages is of type /Pages;
  // the word boundary keeps that one out of the count. Latin-1 turns every byte into one
  // character, so binary data in the file does no harm. A file that cannot be opened counts as 0
  // pages.
  return static_cast<int>(QString::fromLatin1(pdf.readAll()).count(QRegularExpression("/Type\\s*/Page\\b")));
}

// Answers the next print dialog: a PDF file is chosen (none: cancelled).
// Records the caption of the dialog's confirming button.
class PrintDialogAnswer {
 public:
  explicit PrintDialogAnswer(QString file) {
    // The answer waits in the event queue until the dialog's own loop runs it, because the command
    // that opens the dialog does not return before the dialog is closed.
    QTimer::singleShot(0, [this, file] {
      auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      shown = true;
      if (auto* buttons = dialog->findChild<QDialogButtonBox*>())
        confirm = buttons->button(QDialogButtonBox::Ok)->text();
      if (file.isEmpty()) return dialog->reject();
      dialog->findChild<QLineEdit*>("filename")->setText(file);
      dialog->accept();
    });
  }

  // Stays false when no dialog came up, which is how a test can tell that printing did not ask.
  bool shown = false;
  QString confirm;
};

class Printing : public WindowTest {
 protected:
  // Gives only a path; nothing is created, so a test can check that a file does not exist yet.
  QString File(const char* name) { return directory_.filePath(name); }

 private:
  QTemporaryDir directory_;
};

// The four blocks are one story on one window and depend on their order: the last prints to
// second.pdf only because the third chose it.
TEST_F(Printing, PrintFirstAsksWhereToThenPrintOptionsChoosesWherePrintGoesEveryTime) {
  {
    SCOPED_TRACE("print, nothing chosen: the dialog asks, and a cancel prints nothing");
    // The braces matter: with parentheses, answer(QString()) would declare a function and no
    // dialog would be answered.
    PrintDialogAnswer answer{QString()};
    Find<QAction>("print1").trigger();
    EXPECT_TRUE(answer.shown);
    EXPECT_EQ(answer.confirm, "&Print");
  }
  {
    SCOPED_TRACE("print again: the dialog's Print prints");
    PrintDialogAnswer answer(File("first.pdf"));
    Find<QAction>("print1").trigger();
    EXPECT_TRUE(answer.shown);
    EXPECT_EQ(Pages(File("first.pdf")), 1);
  }
  {
    SCOPED_TRACE("print options: only chooses");
    PrintDialogAnswer answer(File("second.pdf"));
    Find<QAction>("printoptions1").trigger();
    EXPECT_TRUE(answer.shown);
    EXPECT_EQ(answer.confirm, "OK");
    // Accepting the options dialog stores the choice without printing, so the file appears only in
    // the next block.
    EXPECT_FALSE(QFile::exists(File("second.pdf")));
  }
  {
    SCOPED_TRACE("print: to the chosen file, without asking");
    PrintDialogAnswer answer{QString()};
    Find<QAction>("print1").trigger();
    EXPECT_FALSE(answer.shown);
    EXPECT_EQ(Pages(File("second.pdf")), 1);
    // The window drawn, not an empty page.
    EXPECT_GT(QFile(File("second.pdf")).size(), 10000);
  }
}

TEST_F(Printing, AFailedPrintSaysSoInABoxAndTheNextOneWorks) {
  QPrinter& printer = Window().Printer();
  printer.setOutputFormat(QPrinter::PdfFormat);
  // The folder does not exist, so the file cannot be opened for writing and the print fails.
  printer.setOutputFileName(File("no such folder/window.pdf"));
  {
    BoxWatcher boxes;
    Find<QAction>("print1").trigger();
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_TRUE(boxes.seen[0].text.startsWith("The window could not be printed")) << boxes.seen[0].text.toStdString();
    EXPECT_EQ(boxes.seen[0].icon, QMessageBox::Warning);
  }
  // The same printer object is used again with nothing but a new file name, which shows that the
  // failure leaves it usable.
  printer.setOutputFileName(File("window.pdf"));
  Find<QAction>("print1").trigger();
  EXPECT_EQ(Pages(File("window.pdf")), 1);
}

// The text a PDF file holds, as pdftotext (poppler-utils) reads it.
QString TextOf(const QString& file) {
  QProcess reader;
  // The last "-" sends the text to standard output. The -layout option keeps words in their places
  // on the page, and simplified() then shrinks the gaps to single spaces so that phrases can be
  // searched for.
  reader.start("pdftotext", {"-layout", file, "-"});
  // On a missing program or after 20 seconds the message is returned in place of the text, so it
  // shows up in the output of the failing check.
  if (!reader.waitForFinished(20000)) return "pdftotext did not run";
  return QString::fromUtf8(reader.readAllStandardOutput()).simplified();
}

TEST_F(Printing, APageHoldsTheInputsAndAnswersAsTextInTheWindowsLanguage) {
  QPrinter& printer = Window().Printer();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(File("window.pdf"));
  // The decimal value is written by a tick; printed earlier, the page would lack the results
  // searched for below.
  ASSERT_TRUE(TicksUntil([this] { return Edit("Edit8").text() == "2.33333333333333"; }));
  Window().Print();
  EXPECT_EQ(Pages(File("window.pdf")), 1);
  const QString printed = TextOf(File("window.pdf"));
  for (const char* text : {"This mixed number", "9.876", "2469", "2.33333333333333", "1 , 2 , 5 , 10", "60", "plus", "54"})
    EXPECT_TRUE(printed.contains(text)) << text << " in: " << printed.toStdString();
  EXPECT_FALSE(printed.contains("out")) << "the window's own button is no part of the page";

  UseLanguage("de");
  Window().Print();
  EXPECT_TRUE(TextOf(File("window.pdf")).contains("Teiler von 10")) << TextOf(File("window.pdf")).toStdString();
  UseLanguage(kAsDesigned);
}

TEST_F(Printing, APrintedPageIsAWorksheetWithTitleDateNameLineSignsAndTheWorkingUnderItsHeading) {
  QPrinter& printer = Window().Printer();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(File("worksheet.pdf"));
  ASSERT_TRUE(TicksUntil([this] { return Edit("Edit35").text() == "6"; }));
  // Every "=" the window shows, its headers' and its buttons' and signs'.
  qsizetype signs = 0;
  for (const QLabel* label : Window().centralWidget()->findChildren<QLabel*>()) signs += label->text().count('=');
  for (const QPushButton* button : Window().centralWidget()->findChildren<QPushButton*>()) signs += button->text().count('=');
  // Ten "=" buttons and three signs make 13 before the headers are counted. The bound keeps the
  // comparison with the page from passing on a count of nothing.
  ASSERT_GE(signs, 13);

  Window().Print();
  const QString window = TextOf(File("worksheet.pdf"));
  EXPECT_TRUE(window.startsWith("Numlark ")) << window.toStdString();
  EXPECT_TRUE(window.contains(QLocale(LanguageInUse()).toString(QDate::currentDate(), QLocale::LongFormat))) << window.toStdString();
  EXPECT_TRUE(window.contains("Name:")) << window.toStdString();
  EXPECT_EQ(window.count('='), signs) << window.toStdString();
  for (const char* text : {"9.876", "2469", "54", "6"}) EXPECT_TRUE(window.contains(text)) << text;

  Find<QAction>("working1").trigger();
  const QString working = Window().findChild<WorkingPane*>()->ShownText().simplified();
  ASSERT_FALSE(working.isEmpty());
  Window().Print();
  const QString page = TextOf(File("worksheet.pdf"));
  // Searching for the heading together with the first 20 characters of the working ties the two to
  // each other. If they are not found, indexOf gives -1 and the comparison below fails.
  const qsizetype heading = page.indexOf(" working " + working.left(20));
  EXPECT_GT(heading, page.indexOf("2.33333333333333")) << "the working under its heading, below the window, in: " << page.toStdString();

  UseLanguage("nl");
  Window().Print();
  const QString dutch = TextOf(File("worksheet.pdf"));
  EXPECT_TRUE(dutch.contains("Naam:")) << dutch.toStdString();
  EXPECT_TRUE(dutch.contains(QLocale("nl").toString(QDate::currentDate(), QLocale::LongFormat))) << dutch.toStdString();
  UseLanguage(kAsDesigned);
}

}  // namespace
}  // namespace numlark::testing
