// New exercises and a teacher's set in the window: Ctrl+N, the level's
// menu, a set opened from a text file, its progress and tally in the title.

#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>

#include "form/exercise_fields.h"
#include "form/set_worksheet.h"
#include "practice/exercise.h"
#include "practice/teacher_set.h"
#include "qt/exercise_menu.h"
#include "qt/language.h"
#include "qt/shown_text.h"
#include "support/window_fixture.h"

namespace numlark::testing {
namespace {

using practice::ExerciseGenerator;
using practice::Level;
using practice::Question;

// Adds a temporary folder to the window fixture; it is removed together with the test's fixture,
// along with the sets and PDF files written there.
class WindowExercises : public WindowTest {
 protected:
  QString File(const char* name) { return folder_.filePath(name); }
  // Each call overwrites the same set.txt, so a test can have one written set at a time. The file
  // is closed when the function returns, so the text is complete on disk before the caller opens
  // the path.
  QString WrittenSet(const QByteArray& text) {
    const QString path = folder_.filePath("set.txt");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text);
    return path;
  }

 private:
  QTemporaryDir folder_;
};

TEST_F(WindowExercises, CtrlNFillsTheSectionLastTypedIntoWithAnExerciseOfTheLevelChosen) {
  Window().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
  // Typing here marks the section that Ctrl+N has to fill; without it the test could not tell
  // which question to expect.
  Retype("Edit17", "4");  // the common multiple's first number
  Find<QAction>("level_3").trigger();
  EXPECT_EQ(Form().Exercises().Level(), Level::NegativesAndLarger);
  QTest::keyClick(&Edit("Edit17"), Qt::Key_N, Qt::ControlModifier);
  // A new generator with the round's start seed must give the same texts as the window's first
  // exercise. This holds only while nothing has drawn from the round before the key press.
  const practice::Exercise expected = ExerciseGenerator(ExerciseRound::kStartSeed).Next(Question::LowestCommonMultiple, Level::NegativesAndLarger);
  EXPECT_EQ(Edit("Edit17").text().toStdString(), expected.texts[0]);
  EXPECT_EQ(Edit("Edit18").text().toStdString(), expected.texts[1]);
  EXPECT_TRUE(Find<QAction>("level_3").isChecked());
  EXPECT_FALSE(Find<QAction>("level_1").isChecked());
}

TEST_F(WindowExercises, ASetFromAFileIsWorkedThroughWithItsProgressInTheTitle) {
  Window().Exercises().OpenSetFile(WrittenSet("2 3/4 improper\nfactors 12\n"));
  EXPECT_EQ(Edit("Edit1").text(), "2");
  EXPECT_EQ(Edit("Edit2").text(), "3");
  EXPECT_EQ(Edit("Edit3").text(), "4");
  EXPECT_EQ(Window().windowTitle(), "Numlark - exercise 1 of 2, right at the first try: 0");

  // Reported straight to the round, so the test needs no typed answer. The tally in the title
  // rises at once, while the exercise stays the first of two.
  Form().Exercises().AnswerChecked(Question::MixedToImproper, true);
  EXPECT_EQ(Window().windowTitle(), "Numlark - exercise 1 of 2, right at the first try: 1");
  Find<QAction>("newexercise1").trigger();
  EXPECT_EQ(Edit("Edit15").text(), "12");
  // The second exercise is left without a checked answer, so the set ends at 1 of 2.
  Find<QAction>("newexercise1").trigger();
  EXPECT_EQ(Window().windowTitle(), "Numlark - set done: 1 of 2 right at the first try");

  // The title must be written anew when the language changes, with the same counts.
  UseLanguage("de");
  EXPECT_EQ(Window().windowTitle(), "Numlark - Blatt fertig: 1 von 2 beim ersten Versuch richtig");
  // The language is set by a free function, outside the window, so it is put back for the tests
  // that follow.
  UseLanguage("C");
}

TEST_F(WindowExercises, ASetWithErrorsIsSaidInABoxAndChangesNothing) {
  const QString before = Edit("Edit15").text();
  // Exercises are numbered across semicolons and line ends alike: "factors 12" is 1, "lcm 8" is 2
  // and the sum on the second line is 3. The readable first one must not be loaded either.
  Window().Exercises().OpenSetFile(WrittenSet("factors 12; lcm 8\n1/2 + a/3"));
  // OpenSetFile returns while the box is still open, which is why it can be looked up here and
  // closed by the test.
  auto* box = Window().findChild<QMessageBox*>("SetErrors");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text(), "Exercise 2 cannot be read: 'lcm 8'.\nExercise 3: 'a/3' is not a number such as 2, 3/4 or 2 3/4.");
  box->close();
  EXPECT_EQ(Edit("Edit15").text(), before);
  EXPECT_EQ(Window().windowTitle(), "Numlark");
}

TEST_F(WindowExercises, AFileThatCannotBeReadIsSaid) {
  Window().Exercises().OpenSetFile("/no/such/folder/set.txt");
  auto* box = Window().findChild<QMessageBox*>("SetErrors");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text(), "The file '/no/such/folder/set.txt' cannot be read.");
  box->close();
}

// A worksheet writes the signs of the language's schools between the numbers.
TEST(Worksheet, WritesTheSchoolsSignsOfItsLanguage) {
  const practice::TeacherSet set = practice::ReadTeacherSet("1/2 x 1/3; 1/2 : 1/3; 1/2 - 1/3");
  ASSERT_TRUE(set.errors.empty());
  // The sheet is built once, before any language is chosen. The signs are put in by ShownMessage,
  // so the same entries serve all three languages.
  const std::vector<WorksheetEntry> sheet = SetWorksheet(set.exercises, ".");
  struct Case {
    const char* code;
    const char* times;
    const char* divide;
  } cases[] = {{"C", "1/2 \u00d7 1/3 =", "1/2 \u00f7 1/3 ="}, {"de", "1/2 \u22c5 1/3 =", "1/2 : 1/3 ="}, {"nl", "1/2 \u00d7 1/3 =", "1/2 : 1/3 ="}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    UseLanguage(c.code);
    EXPECT_EQ(ShownMessage(sheet[0].question), QString(c.times));
    EXPECT_EQ(ShownMessage(sheet[1].question), QString(c.divide));
    // The minus is the true minus sign in each language, not the hyphen written in the set.
    EXPECT_EQ(ShownMessage(sheet[2].question), QString("1/2 \u2212 1/3 ="));
  }
  UseLanguage("C");
}

// One page of a PDF file as pdftotext (poppler-utils) reads it.
QString PageText(const QString& file, int page) {
  QProcess reader;
  // The same number as first and last page limits the output to that page, and "-" sends it to
  // standard output.
  reader.start("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), file, "-"});
  // Also reached when the program cannot be started. The returned sentence then appears in the
  // failure messages of the text checks.
  if (!reader.waitForFinished(20000)) return "pdftotext did not run";
  // simplified turns line breaks and runs of spaces into single spaces, so a phrase is found even
  // where the page wraps it.
  return QString::fromUtf8(reader.readAllStandardOutput()).simplified();
}

TEST_F(WindowExercises, ASetPrintsAsAWorksheetAndItsAnswersWithTheirWorkingOnAPageOfTheirOwn) {
  // There is nothing to print until a set has been opened.
  EXPECT_FALSE(Find<QAction>("printset1").isEnabled());
  Window().Exercises().OpenSetFile(WrittenSet("2 3/4 improper; 1/2 + 1/3"));
  EXPECT_TRUE(Find<QAction>("printset1").isEnabled());
  // The window's own printer is redirected to a file, and this has to happen before the action is
  // triggered.
  QPrinter& printer = Window().Printer();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(File("set.pdf"));
  Find<QAction>("printset1").trigger();

  const QString sheet = PageText(File("set.pdf"), 1);
  for (const char* text : {"Numlark", "Name:", "Exercises", "1. Write 2 3/4 as an improper fraction.", "2. 1/2 + 1/3 ="})
    EXPECT_TRUE(sheet.contains(text)) << text << " in: " << sheet.toStdString();
  // The pupils' page must not give the answers away: 2 3/4 is (2 x 4 + 3)/4 = 11/4, and 1/2 + 1/3
  // is 3/6 + 2/6 = 5/6.
  for (const char* answer : {"11/4", "5/6", "Answers"}) EXPECT_FALSE(sheet.contains(answer)) << answer << " in: " << sheet.toStdString();
  const QString answers = PageText(File("set.pdf"), 2);
  for (const char* text : {"Answers and working", "11/4", "5/6"})
    EXPECT_TRUE(answers.contains(text)) << text << " in: " << answers.toStdString();
  EXPECT_GT(answers.size(), sheet.size()) << "the working stands under each answer";
}

}  // namespace
}  // namespace numlark::testing
