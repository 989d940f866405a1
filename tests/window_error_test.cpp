#include <QPushButton>

#include "qt/error_box.h"
#include "support/window_fixture.h"

namespace numlark::testing {
namespace {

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

TEST_F(ErrorBoxTest, AFailureOnUnchangedInputIsShownOnceHoweverManyTicksPass) {
  BoxWatcher boxes;
  Retype("Edit5", "00");
  ASSERT_TRUE(TicksUntil([&boxes] { return !boxes.seen.empty(); }));
  const BoxWatcher::Box& box = boxes.seen.front();
  EXPECT_EQ(box.text, "Floating point division by zero.");
  EXPECT_EQ(box.caption, "numlark");
  EXPECT_EQ(box.icon, QMessageBox::Critical);
  EXPECT_EQ(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));

  QTest::qWait(1200);  // six ticks and more on the same input
  EXPECT_EQ(boxes.seen.size(), 1u);
  EXPECT_EQ(Edit("Edit1").text(), "2");  // the failing conversion wrote nothing

  Retype("Edit5", "9");
  ASSERT_TRUE(TicksUntil([this] { return Edit("Edit2").text() == "3" && Edit("Edit1").text() == "2"; }));
  QTest::qWait(400);
  EXPECT_EQ(boxes.seen.size(), 1u);
}

TEST_F(ErrorBoxTest, EachClickOnAFailingEqualsButtonIsReported) {
  BoxWatcher boxes;
  Retype("Edit5", "00");
  ASSERT_TRUE(TicksUntil([&boxes] { return boxes.seen.size() == 1; }));
  Find<QPushButton>("Button1").click();
  Find<QPushButton>("Button1").click();
  EXPECT_EQ(boxes.seen.size(), 3u);
}

}  // namespace
}  // namespace numlark::testing
