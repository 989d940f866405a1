/*
 * Checks that the decimal separator follows the locale, from the separator function up to the
 * fields of the running window. The window tests set the fixture's locale first and then make it
 * known, either by starting the window or by sending it a LocaleChange event. Results are awaited
 * through ticks, and a BoxWatcher checks that no message box opens on the way.
 */
#include <QLabel>
#include <QEvent>

#include "qt/regional_separator.h"
#include "support/window_fixture.h"

namespace numlark::testing {
namespace {

TEST(DecimalSeparator, IsTheFirstCharacterOfTheLocalesDecimalSymbol) {
  struct Case {
    QLocale locale;
    const char* separator;
  } cases[] = {
      {QLocale::c(), "."},
      {QLocale(QLocale::English, QLocale::UnitedStates), "."},
      {QLocale(QLocale::German, QLocale::Germany), ","},
      {QLocale(QLocale::Afrikaans, QLocale::SouthAfrica), ","},
      {QLocale(QLocale::Arabic, QLocale::Egypt), "\u066B"},
  };
  // The Arabic separator U+066B takes two bytes in UTF-8, so separators are compared as strings
  // and not as single chars.
  for (const Case& c : cases) EXPECT_EQ(DecimalSeparatorOf(c.locale), c.separator) << c.locale.name().toStdString();
}

class CommaLocale : public WindowTest {
 protected:
  // The locale has to be set before Start(), because the tests expect the comma to be in force
  // from start-up.
  void SetUp() override {
    locale = QLocale(QLocale::German, QLocale::Germany);
    Start();
  }
};

TEST_F(CommaLocale, IsReadAtStartUpAndAgainWhenTheSystemReportsAChange) {
  EXPECT_EQ(Form().DecimalSeparator(), ",");
  locale = QLocale::c();
  QEvent change(QEvent::LocaleChange);
  QCoreApplication::sendEvent(&Window(), &change);
  EXPECT_EQ(Form().DecimalSeparator(), ".");
}

TEST_F(CommaLocale, StartsCleanAndWritesAndReadsDecimalNumbersWithAComma) {
  BoxWatcher boxes;
  ASSERT_TRUE(TicksUntil([this] { return !Edit("Edit35").text().isEmpty(); }));
  EXPECT_EQ(Edit("Edit9").text(), "9,876");
  // 9,876 is 9876/1000, and dividing both by 4 gives 2469/250.
  EXPECT_EQ(Edit("Edit10").text() + "/" + Edit("Edit11").text(), "2469/250");
  EXPECT_EQ(Edit("Edit8").text(), "2,33333333333333");
  EXPECT_TRUE(boxes.seen.empty());

  Retype("Edit9", "0,125");
  ASSERT_TRUE(TicksUntil([this] { return Edit("Edit11").text() == "8"; }));
  EXPECT_EQ(Edit("Edit10").text(), "1");
  EXPECT_TRUE(boxes.seen.empty());
}

using LocaleSwitch = WindowTest;

TEST_F(LocaleSwitch, ChangesHowNumbersAreReadAndWrittenFromTheNextTickOn) {
  BoxWatcher boxes;
  Form().Tick();
  ASSERT_EQ(Edit("Edit8").text(), "2.33333333333333");

  locale = QLocale(QLocale::German, QLocale::Germany);
  QEvent change(QEvent::LocaleChange);
  QCoreApplication::sendEvent(&Window(), &change);

  Retype("Edit5", "4");  // 21/4: the decimal value is written anew
  Retype("Edit9", "2,5");
  Retype("Edit22", "1,5");
  Form().operationChoice.Choose(2);  // 3 1,5/9 multiply 2 2/3
  ASSERT_TRUE(TicksUntil([this] { return Edit("Edit8").text() == "5,25"; }));
  EXPECT_EQ(Edit("Edit10").text() + "/" + Edit("Edit11").text(), "5/2");
  // 3 1,5/9 is (3 x 9 + 1,5)/9, so the numerator itself is written with the new separator.
  EXPECT_EQ(Edit("Edit27").text() + "/" + Edit("Edit28").text(), "28,5/9");
  EXPECT_EQ(Edit("Edit35").text(), "8,44444444444444");  // 228/27 reduced to 76/9
  EXPECT_TRUE(boxes.seen.empty());

  // With the comma in force a point no longer separates decimals: the message line says so, and
  // still no box opens.
  Retype("Edit9", "2.5");
  ASSERT_TRUE(TicksUntil([this] { return Find<QLabel>("DecimalNumberMessage").text() == "'2.5' is not a valid floating point value."; }));
  EXPECT_TRUE(boxes.seen.empty());
}

}  // namespace
}  // namespace numlark::testing
