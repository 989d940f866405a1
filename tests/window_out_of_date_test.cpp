/*
 * Checks that an answer whose input can no longer be used stays readable but is marked as out of
 * date, and that the mark goes once the input is usable again. Two answers are followed together,
 * the list of factors and the mixed number, each through its graphics effect and its accessible
 * description.
 */
#include <QGraphicsOpacityEffect>
#include <QLabel>

#include "support/window_fixture.h"

namespace numlark::testing {
namespace {

using OutOfDateAnswers = WindowTest;

// The text stays; the widget fades and a screen reader hears why.
bool Faded(const QWidget& widget) { return widget.graphicsEffect() != nullptr; }

TEST_F(OutOfDateAnswers, FadeWithAReasonAfterAScreenedInputAndReturnWhenItIsMended) {
  ASSERT_TRUE(TicksUntil([this] { return !Edit("Edit12").text().isEmpty(); }));
  auto& factors = Find<QLabel>("Label4");
  QLineEdit& mixed = Edit("Edit12");
  ASSERT_FALSE(Faded(factors) || Faded(mixed));

  // Neither input gives a new answer, so the factors of 10 are still expected below, now faded.
  Retype("Edit15", "abc");
  Retype("Edit9", "1e15");
  ASSERT_TRUE(TicksUntil([&] { return Faded(factors) && Faded(mixed); }));
  EXPECT_EQ(factors.text(), "1 , 2 , 5 , 10");
  EXPECT_EQ(factors.accessibleDescription(), "list of factors, out of date: waiting for a whole number");
  EXPECT_EQ(mixed.accessibleDescription(),
            "out of date: a mixed number is written only for a fraction of plain whole numbers");

  Retype("Edit15", "12");
  Retype("Edit9", "1.75");
  ASSERT_TRUE(TicksUntil([&] { return !Faded(factors) && !Faded(mixed); }));
  EXPECT_EQ(factors.text(), "1 , 2 , 3 , 4 , 6 , 12");
  EXPECT_EQ(factors.accessibleDescription(), "list of factors");
  EXPECT_EQ(mixed.accessibleDescription(), "");
}

}  // namespace
}  // namespace numlark::testing
