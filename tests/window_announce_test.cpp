#include <QAccessible>
#include <QLabel>
#include <QLineEdit>

#include "support/window_fixture.h"

// Run on an X display with the accessibility bus of the desktop: Qt tells
// assistive technology nothing where no such bus listens.
namespace numlark::testing {
namespace {

// The name changes assistive technology is told of, by the object's name.
QStringList* announced = nullptr;
void RecordAnnouncement(QAccessibleEvent* event) {
  if (announced && event->type() == QAccessible::NameChanged && event->object())
    announced->append(event->object()->objectName());
}

using Announcing = WindowTest;

TEST_F(Announcing, ANewAnswerIsAnnouncedByItsNameWhichIsItsText) {
  ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000)) << "no accessibility bus";
  QStringList seen;
  announced = &seen;
  QAccessible::installUpdateHandler(&RecordAnnouncement);
  Retype("Edit15", "12");
  Retype("Edit19", "8");
  Form().operationChoice.Choose(2);
  const bool written = TicksUntil([this] { return Find<QLabel>("Label12").text() == "1"; });
  QAccessible::installUpdateHandler(nullptr);
  announced = nullptr;
  ASSERT_TRUE(written);
  for (const char* name : {"Label4", "Label12", "Label13"}) EXPECT_TRUE(seen.contains(name)) << name;
  EXPECT_FALSE(seen.contains("Label6"));  // unchanged, not announced
}

// A pupil types a key every third of a second; a number line that cannot be
// read yet ("-", "abc") must not take the keys that follow.
TEST_F(Announcing, TypingAtAPupilsPaceKeepsEveryKeyAndSaysTheFailureInPlace) {
  ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000)) << "no accessibility bus";
  BoxWatcher boxes;
  QStringList seen;
  announced = &seen;
  QAccessible::installUpdateHandler(&RecordAnnouncement);
  QLineEdit& number = Edit("Edit9");
  const QLabel& message = Find<QLabel>("DecimalNumberMessage");
  number.setFocus();
  number.selectAll();
  QStringList messages;
  for (const QChar key : QString("-0.5")) {
    QTest::keyClicks(&number, QString(key));
    QTest::qWait(330);
    messages.append(message.text());
  }
  QAccessible::installUpdateHandler(nullptr);
  announced = nullptr;
  EXPECT_EQ(number.text(), "-0.5");
  EXPECT_TRUE(boxes.seen.empty());
  EXPECT_EQ(messages.front(), "'-' is not a valid floating point value.");
  EXPECT_EQ(messages.back(), "");
  EXPECT_TRUE(seen.contains("DecimalNumberMessage"));
  EXPECT_TRUE(TicksUntil([this] { return Edit("Edit10").text() == "-1" && Edit("Edit11").text() == "2"; }));
}

}  // namespace
}  // namespace numlark::testing
