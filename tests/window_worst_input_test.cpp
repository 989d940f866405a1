// The hardest inputs typed into the window: each calculation shows its
// result within a tick or two.
#include <QLabel>
#include <QProgressBar>
#include <initializer_list>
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
       " 1 2147483647 1 2147483647 4.6566128752458E-10"},
      // .5586971 is whole, in extended precision, first after 130000000;
      // the fraction is shown in lowest terms.
      {{{"Edit9", ".5586971"}},
       {"Edit10", "Edit11", "Edit12", "Edit13", "Edit14"},
       "5586971 10000000  5586971 10000000"},
      {{{"Edit9", "1e-9"}}, {"Edit10", "Edit11", "Edit12", "Edit13", "Edit14"}, "1 1000000000  1 1000000000"},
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

TEST_F(WorstInput, TheArithmeticRowAnswersItsHardestInputsWithoutTheBackground) {
  const std::initializer_list<const char*> row = {"Label13", "Edit27", "Edit28", "Edit29", "Edit30",
                                                  "Edit31",  "Edit32", "Edit33", "Edit34", "Edit35"};
  // No multiple of 12345.1 up to the bound 670606819 passes both tests, nor
  // of 100000.1 up to step 2^31 - 1: the common denominator is 0, and 0/0 is
  // no result, so the row says so in place and writes nothing.
  ASSERT_TRUE(TicksUntil([&] { return Shown("Edit31") == "54"; }));  // the start-up row
  const QString startRow = Shown(row);

  bool sawBusy = false;
  for (const auto& [d1, d2] : {std::pair{"12345.1", "54321.7"}, std::pair{"100000.1", "100000.3"}}) {
    Retype("Edit23", d1);
    Retype("Edit26", d2);
    EXPECT_TRUE(TicksUntil([&] {
      sawBusy = sawBusy || Busy();
      return Find<QLabel>("ArithmeticMessage").text() == "Invalid floating point operation.";
    })) << d1 << ", " << d2;
    EXPECT_EQ(Shown(row), startRow);
    EXPECT_TRUE(Form().Flags().arithmeticChanged);
  }
  // A billion candidates down, by 0.25: 4000000002 / 4000000001.
  Retype("Edit21", "0");
  Retype("Edit22", "1000000000.5");
  Retype("Edit23", "1000000000.25");
  Retype("Edit24", "0");
  Retype("Edit25", "1");
  Retype("Edit26", "1");
  Form().operationChoice.Choose(2);  // multiply
  EXPECT_TRUE(TicksUntil([&] {
    sawBusy = sawBusy || Busy();
    return Shown({"Edit33", "Edit34"}) == "4000000002 4000000001";
  })) << Shown(row).toStdString();
  EXPECT_FALSE(sawBusy);
}

}  // namespace
}  // namespace numlark::testing
