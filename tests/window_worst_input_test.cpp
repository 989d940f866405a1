// The hardest inputs typed into the window: each calculation shows its
// result within a tick or two, and the arithmetic row's long search runs in
// the background while the window goes on answering.
#include <QLabel>
#include <QProgressBar>
#include <utility>
#include <vector>

#include "support/window_fixture.h"

namespace numlark::testing {
namespace {

class WorstInput : public WindowTest {
 protected:
  QString Shown(const QString& name) {
    if (auto* label = Window().findChild<QLabel*>(name)) return label->text();
    return Edit(name).text();
  }

  // The texts of the named fields and labels, joined by blanks.
  QString Shown(std::initializer_list<const char*> names) {
    QStringList texts;
    for (const char* name : names) texts << Shown(name);
    return texts.join(' ');
  }

  bool Busy() { return Find<QProgressBar>("ArithmeticActivity").isVisible(); }
};

TEST_F(WorstInput, EachCalculationShowsItsResultForItsHardestInput) {
  using Entries = std::vector<std::pair<const char*, QString>>;
  struct Case {
    Entries typed;
    std::initializer_list<const char*> fields;
    QString shown;
  } cases[] = {
      // 3^2 x 11 x 73 x 101 x 137: 48 factors.
      {{{"Edit15", "99999999"}},
       {"Label4"},
       "1 , 3 , 9 , 11 , 33 , 73 , 99 , 101 , 137 , 219 , 303 , 411 , 657 , 803 , 909 , 1111 , 1233 , 1507 , "
       "2409 , 3333 , 4521 , 7227 , 7373 , 9999 , 10001 , 13563 , 13837 , 22119 , 30003 , 41511 , 66357 , 81103 , "
       "90009 , 110011 , 124533 , 152207 , 243309 , 330033 , 456621 , 729927 , 990099 , 1010101 , 1369863 , "
       "3030303 , 9090909 , 11111111 , 33333333 , 99999999"},
      // A prime denominator: already in lowest terms.
      {{{"Edit4", "1"}, {"Edit5", "2147483647"}},
       {"Edit1", "Edit2", "Edit3", "Edit6", "Edit7", "Edit8"},
       "0 1 2147483647 1 2147483647 4.6566128752458E-10"},
      // .5586971 is whole, in extended precision, first after 130000000.
      {{{"Edit9", ".5586971"}},
       {"Edit10", "Edit11", "Edit12", "Edit13", "Edit14"},
       "72630623 130000000 0 72630623 130000000"},
      {{{"Edit9", "1e-9"}}, {"Edit10", "Edit11", "Edit12", "Edit13", "Edit14"}, "1 1000000000 0 1 1000000000"},
      // Their greatest common divisor is 9, so their smallest common
      // multiple is 12345678 x 87654321 / 9.
      {{{"Edit17", "12345678"}, {"Edit18", "87654321"}, {"Edit19", "12345678"}, {"Edit20", "87654321"}},
       {"Label9", "Label12"},
       "120239113597182 9"},
  };
  for (const Case& c : cases) {
    for (const auto& [field, text] : c.typed) Retype(field, text);
    EXPECT_TRUE(TicksUntil([&] { return Shown(c.fields) == c.shown; })) << Shown(c.fields).toStdString();
  }
}

TEST_F(WorstInput, TheArithmeticRowSearchesInTheBackgroundWhileTheWindowAnswers) {
  const std::initializer_list<const char*> row = {"Label13", "Edit27", "Edit28", "Edit29", "Edit30",
                                                  "Edit31",  "Edit32", "Edit33", "Edit34", "Edit35"};
  // No multiple of 12345.1 up to the bound 670606819 passes both tests: the
  // common denominator is 0 and so is everything over it.
  const QString noCommonDenominator = "+ 0 0 0 0 0 0 0 0 0";
  ASSERT_TRUE(TicksUntil([&] { return Shown("Edit31") == "54"; }));  // the start-up row

  Retype("Edit23", "12345.1");
  Retype("Edit26", "54321.7");
  bool sawBusy = false;
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        sawBusy = sawBusy || Busy();
        return !Busy() && Shown(row) == noCommonDenominator;
      },
      120'000));
  EXPECT_TRUE(sawBusy);
  EXPECT_TRUE(Form().Flags().arithmeticChanged);

  // The longest search there is, 2^31 - 1 steps: seconds in the background.
  Retype("Edit23", "100000.1");
  Retype("Edit26", "100000.3");
  ASSERT_TRUE(TicksUntil([&] { return Busy(); }));
  // Meanwhile another section answers its input at the next ticks.
  Retype("Edit15", "12");
  EXPECT_TRUE(TicksUntil([&] { return Shown("Label4") == "1 , 2 , 3 , 4 , 6 , 12"; }));
  EXPECT_TRUE(Busy());
  EXPECT_EQ(Shown(row), noCommonDenominator);

  // Going back stops the search, and the row's last outcome shows at once.
  Retype("Edit23", "12345.1");
  Retype("Edit26", "54321.7");
  EXPECT_TRUE(TicksUntil([&] { return !Busy(); }));
  EXPECT_EQ(Shown(row), noCommonDenominator);
}

}  // namespace
}  // namespace numlark::testing
