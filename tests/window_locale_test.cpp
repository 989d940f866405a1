#include <QEvent>

#include "regional_separator.h"
#include "window_fixture.h"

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
  for (const Case& c : cases) EXPECT_EQ(DecimalSeparatorOf(c.locale), c.separator) << c.locale.name().toStdString();
}

class CommaLocale : public WindowTest {
 protected:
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

TEST_F(CommaLocale, WritesAndReadsDecimalNumbersWithAComma) {
  BoxWatcher boxes;
  ASSERT_TRUE(TicksUntil([&boxes] { return !boxes.seen.empty(); }));
  EXPECT_EQ(Edit("Edit8").text(), "2,33333333333333");
  EXPECT_EQ(boxes.seen.front().text, "'9.876' is not a valid floating point value.");

  Retype("Edit9", "9,876");
  ASSERT_TRUE(TicksUntil([this] { return Edit("Edit11").text() == "250"; }));
  EXPECT_EQ(Edit("Edit10").text(), "2469");
  EXPECT_EQ(boxes.seen.size(), 1u);
}

}  // namespace
}  // namespace numlark::testing
