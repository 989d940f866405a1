// Pastes no table of the calculations lists: megabytes of digits, control
// characters, other scripts' digits, lone signs. Each is answered by the
// screening, by a result, or by exactly one error box with a readable
// message in its section, and no field is left showing a wrong number.
#include <QApplication>
#include <QClipboard>
#include <QLabel>

#include "qt/shown_text.h"
#include "support/window_fixture.h"

namespace numlark::testing {
namespace {

const QString kMegabyteOfNines(1 << 20, QChar('9'));
const QString kQuotedNines = "'" + QString(64, QChar('9')) + QChar(0x2026) + "'";

class HostileInput : public WindowTest {
 protected:
  // The user pastes over the whole text of a field with the paste key.
  void Paste(const QString& name, const QString& text) {
    QApplication::clipboard()->setText(text);
    QLineEdit& edit = Edit(name);
    edit.setFocus();
    edit.selectAll();
    QTest::keySequence(&edit, QKeySequence::Paste);
  }

  struct Said {
    QString text;
  };
  // Three ticks, as the timer would run them, and the failures the message
  // lines say then; no tick opens a box.
  std::vector<Said> Ticks() {
    BoxWatcher boxes;
    for (int tick = 0; tick < 3; ++tick) Form().Tick();
    EXPECT_TRUE(boxes.seen.empty());
    std::vector<Said> said;
    for (const Failure& failure : Form().CurrentFailures()) said.push_back({ShownMessage(failure)});
    return said;
  }

  QString Shown(const char* name) { return Edit(name).text(); }

  // The form's control behind a field.
  const EditControl& Control(const char* name) {
    if (const auto* edit = dynamic_cast<const EditControl*>(Form().FindControl(name))) return *edit;
    throw std::runtime_error(std::string("no field is named ") + name);
  }
};

TEST_F(HostileInput, AMegabyteOfDigitsIsRefusedByOneBoxQuotingItsStart) {
  struct Case {
    const char* field;
    QString message;
  } cases[] = {
      {"Edit4", kQuotedNines + " is not a valid integer value."},
      {"Edit5", kQuotedNines + " is not a valid integer value."},
      {"Edit16", kQuotedNines + " is too large for this calculation."},
      {"Edit17", kQuotedNines + " is too large for this calculation."},
      {"Edit18", kQuotedNines + " is too large for this calculation."},
      {"Edit19", kQuotedNines + " is too large for this calculation."},
      {"Edit20", kQuotedNines + " is too large for this calculation."},
      {"Edit21", kQuotedNines + " is not a valid floating point value."},
      {"Edit22", kQuotedNines + " is not a valid floating point value."},
      {"Edit23", kQuotedNines + " is not a valid floating point value."},
      {"Edit24", kQuotedNines + " is not a valid floating point value."},
      {"Edit25", kQuotedNines + " is not a valid floating point value."},
      {"Edit26", kQuotedNines + " is not a valid floating point value."},
  };
  for (const Case& c : cases) {
    Start();
    Form().Tick();
    const QString before = Shown("Edit1") + Shown("Edit6") + Shown("Edit27") + Shown("Edit33");
    Paste(c.field, kMegabyteOfNines);
    // No limit on this field: the field and its control hold the whole text.
    EXPECT_EQ(Edit(c.field).text().size(), kMegabyteOfNines.size()) << c.field;
    EXPECT_EQ(Edit(c.field).cursorPosition(), kMegabyteOfNines.size()) << c.field;
    EXPECT_TRUE(Control(c.field).Text() == kMegabyteOfNines.toStdString()) << c.field;
    const auto boxes = Ticks();
    ASSERT_EQ(boxes.size(), 1u) << c.field;
    EXPECT_EQ(boxes.front().text, c.message) << c.field;
    EXPECT_EQ(Shown("Edit1") + Shown("Edit6") + Shown("Edit27") + Shown("Edit33"), before) << c.field;
  }
}

TEST_F(HostileInput, APasteIntoALimitedFieldKeepsWhatFitsAndIsCalculated) {
  Paste("Edit9", kMegabyteOfNines);
  Paste("Edit15", kMegabyteOfNines);
  Paste("Edit1", kMegabyteOfNines);
  EXPECT_TRUE(Ticks().empty());
  EXPECT_EQ(Shown("Edit9"), "99999999");
  EXPECT_EQ(Shown("Edit10") + "/" + Shown("Edit11"), "99999999/1");
  EXPECT_EQ(Find<QLabel>("Label4").text().count(" , ") + 1, 48);  // the 48 factors of 99999999
  EXPECT_EQ(Shown("Edit1"), "9999");
  EXPECT_EQ(Shown("Edit4"), "89994");  // 9999 x 9 + 3
}

TEST_F(HostileInput, StrangeTextsInAWholeNumberFieldAreScreenedOutSilently) {
  const QString strange[] = {"\t1", QString::fromUtf8("\xd9\xa3"), "-", "+", "e", ".", "1e", "1e-",
                             "$FF", "0x10", QString("1") + QChar(0) + "2", " 7", "7 "};
  for (const char* field : {"Edit4", "Edit5", "Edit16", "Edit17", "Edit19"}) {
    for (const QString& text : strange) {
      Start();
      Form().Tick();
      const QString before = Shown("Edit1") + Shown("Edit2") + Shown("Edit3") + Shown("Edit6") + Shown("Edit7");
      Paste(field, text);
      EXPECT_TRUE(Ticks().empty()) << field << " " << text.toStdString();
      EXPECT_EQ(Shown("Edit1") + Shown("Edit2") + Shown("Edit3") + Shown("Edit6") + Shown("Edit7"), before);
    }
  }
}

TEST_F(HostileInput, StrangeTextsInANumberFieldGiveAResultOrOneClearRefusal) {
  struct Case {
    QString text;
    QString fraction;  // decimalFractionNumerator/decimalFractionDenominator after the ticks, or empty for a refusal
  } cases[] = {
      {"\t1", ""},   {QString::fromUtf8("\xd9\xa3"), ""}, {"-", ""},    {"+", ""},         {"e", ""},
      {".", "0/1"},  {"1e", "1/1"},                       {"1e-", "1/1"}, {"$FF", ""},       {"0x10", ""},
      {"1e-9", "1/1000000000"},                           {"-.5", "-1/2"}, {"1e-300", ""},
  };
  for (const Case& c : cases) {
    Start();
    Form().Tick();
    Paste("Edit9", c.text);
    const auto boxes = Ticks();
    if (c.fraction.isEmpty()) {
      ASSERT_EQ(boxes.size(), 1u) << c.text.toStdString();
      EXPECT_TRUE(boxes.front().text.startsWith("'" + c.text + "' is ")) << boxes.front().text.toStdString();
      EXPECT_EQ(Shown("Edit10") + "/" + Shown("Edit11"), "2469/250");  // the earlier number's fraction stays
    } else {
      EXPECT_TRUE(boxes.empty()) << c.text.toStdString();
      EXPECT_EQ(Shown("Edit10") + "/" + Shown("Edit11"), c.fraction) << c.text.toStdString();
    }
  }
}

TEST_F(HostileInput, AnEmbeddedNulIsShownByItsControlPicture) {
  Paste("Edit21", QString("1") + QChar(0) + "2");
  const auto boxes = Ticks();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes.front().text, QString("'1") + QChar(0x2400) + "2' is not a valid floating point value.");
}

TEST_F(HostileInput, ADenominatorOfZerosIsRefusedAsADivisionByZeroWhereverOneIsRead) {
  for (const char* field : {"Edit3", "Edit5", "Edit23", "Edit26"}) {
    Start();
    Form().Tick();
    Paste(field, "00");
    const auto boxes = Ticks();
    ASSERT_EQ(boxes.size(), 1u) << field;
    EXPECT_EQ(boxes.front().text, "Floating point division by zero.") << field;
    EXPECT_EQ(Edit(field).text(), "00") << field;
  }
}

}  // namespace
}  // namespace numlark::testing
