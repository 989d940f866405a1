/*
 * Checks the program's title and the two ways a failure is told: a tick writes it into the message
 * line of its section, while a click on an equals button opens a box.
 */
#include <QLabel>
#include <QPushButton>

#include "qt/error_box.h"
#include "support/window_fixture.h"

namespace numlark::testing {
namespace {

// Only the last extension goes, so "numlark.v7.bin" gives "numlark.v7". The first character keeps
// its case: "NUMLARK" becomes "Numlark", but "numlark" stays.
TEST(ApplicationTitle, IsTheProgramFileNameWithoutExtensionInLowerCaseButItsFirstCharacter) {
  struct Case {
    const char* programFile;
    const char* title;
  } cases[] = {
      {NUMLARK_PROGRAM_FILE, "numlark"},
      {"/usr/local/bin/NUMLARK", "Numlark"},
      {"C:/Programs/NumLark.EXE", "Numlark"},
      {"/opt/numlark/numlark.v7.bin", "numlark.v7"},
  };
  for (const Case& c : cases) EXPECT_EQ(ApplicationTitle(c.programFile), c.title) << c.programFile;
}

using ErrorBoxTest = WindowTest;

TEST_F(ErrorBoxTest, ATicksFailureIsSaidInItsSectionAndNoBoxOpens) {
  BoxWatcher boxes;
  Retype("Edit5", "00");
  ASSERT_TRUE(TicksUntil([this] { return Find<QLabel>("MixedNumberMessage").text() == "Floating point division by zero."; }));
  QTest::qWait(1200);  // six ticks and more on the same input
  EXPECT_TRUE(boxes.seen.empty());
  EXPECT_EQ(Edit("Edit1").text(), "2");  // the failing conversion wrote nothing

  // A valid denominator must clear the message on a later tick without any click.
  Retype("Edit5", "9");
  ASSERT_TRUE(TicksUntil([this] { return Find<QLabel>("MixedNumberMessage").text().isEmpty(); }));
  EXPECT_TRUE(boxes.seen.empty());
}

TEST_F(ErrorBoxTest, EachClickOnAFailingEqualsButtonIsReportedInABox) {
  BoxWatcher boxes;
  Retype("Edit5", "00");
  ASSERT_TRUE(TicksUntil([this] { return !Find<QLabel>("MixedNumberMessage").text().isEmpty(); }));
  Find<QPushButton>("Button1").click();
  Find<QPushButton>("Button1").click();
  // Two clicks on the same input give two boxes; repeats are not held back. The ASSERT also guards
  // front() below.
  ASSERT_EQ(boxes.seen.size(), 2u);
  const BoxWatcher::Box& box = boxes.seen.front();
  EXPECT_EQ(box.text, "Floating point division by zero.");
  EXPECT_EQ(box.caption, "numlark");
  EXPECT_EQ(box.icon, QMessageBox::Critical);
  EXPECT_EQ(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

}  // namespace
}  // namespace numlark::testing
