#include <QAccessible>
#include <QLabel>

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

}  // namespace
}  // namespace numlark::testing
