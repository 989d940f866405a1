/*
 * Drives the whole window as a user would, with keys, clicks, pastes and undo, and compares what
 * the widgets show with what the form behind them holds. Input reaches the form at once, while
 * results are written at the next tick or straight away by an "=" button, so tests wait with
 * TicksUntil or call Tick() themselves. The first tests fix the layout and initial state, the
 * later ones typing, pasting and the tab order. LimitTyping, which cuts typed text to its limit,
 * is also tested alone, without a window.
 */
#include <QAbstractButton>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "qt/window_look.h"
#include "qt/typed_length.h"
#include "support/window_fixture.h"

namespace numlark::testing {
namespace {

using StartUp = WindowTest;

TEST_F(StartUp, TheWindowIsNumlarkWithAFixedClientAreaThatCannotBeMaximised) {
  EXPECT_EQ(Window().windowTitle(), "Numlark");
  EXPECT_EQ(Window().centralWidget()->size(), QSize(943, 661));
  // Equal minimum and maximum sizes are what make the window fixed: there is no size left to drag
  // it to.
  EXPECT_EQ(Window().minimumSize(), Window().maximumSize());
  EXPECT_TRUE(Window().windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(Window().windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

TEST_F(StartUp, EveryFieldAndButtonStandsAtItsPlaceWithItsInitialText) {
  // Results that the first tick writes, such as Edit8, are still empty here, so these checks have
  // to run before any tick. Answers with a text already, such as the 21 in Edit4, are initial
  // values and not yet calculated.
  struct Case {
    const char* name;
    QRect place;
    const char* text;
    bool readOnly;
  } cases[] = {
      {"Edit1", {26, 72, 33, 21}, "2", false},      {"Edit2", {74, 48, 33, 21}, "3", false},
      {"Edit3", {74, 96, 33, 21}, "9", false},      {"Edit4", {210, 48, 57, 21}, "21", false},
      {"Edit5", {210, 96, 57, 21}, "9", false},     {"Edit6", {338, 48, 57, 21}, "7", true},
      {"Edit7", {338, 96, 57, 21}, "3", true},      {"Edit8", {474, 72, 121, 21}, "", true},
      {"Edit15", {98, 154, 81, 21}, "10", false},   {"Edit16", {122, 186, 121, 21}, "10", false},
      {"Edit9", {50, 292, 121, 21}, "9.876", false}, {"Edit10", {242, 276, 57, 21}, "", true},
      {"Edit11", {242, 324, 57, 21}, "", true},     {"Edit12", {370, 292, 57, 21}, "", true},
      {"Edit13", {442, 276, 57, 21}, "", true},     {"Edit14", {442, 324, 57, 21}, "", true},
      {"Edit17", {186, 382, 121, 21}, "12", false}, {"Edit18", {346, 382, 121, 21}, "15", false},
      {"Edit19", {186, 414, 121, 21}, "12", false}, {"Edit20", {346, 414, 121, 21}, "15", false},
      {"Edit21", {26, 520, 33, 21}, "3", false},    {"Edit22", {66, 496, 33, 21}, "3", false},
      {"Edit23", {66, 552, 33, 21}, "9", false},    {"Edit24", {178, 520, 33, 21}, "2", false},
      {"Edit25", {218, 496, 33, 21}, "2", false},   {"Edit26", {218, 552, 33, 21}, "3", false},
      {"Edit27", {306, 496, 65, 21}, "", true},     {"Edit28", {306, 552, 65, 21}, "", true},
      {"Edit29", {402, 496, 65, 21}, "", true},     {"Edit30", {402, 552, 65, 21}, "", true},
      {"Edit31", {506, 496, 65, 21}, "", true},     {"Edit32", {506, 552, 65, 21}, "", true},
      {"Edit33", {610, 496, 65, 21}, "", false},    {"Edit34", {610, 552, 65, 21}, "", false},
      {"Edit35", {714, 520, 121, 21}, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QLineEdit& edit = Edit(c.name);
    EXPECT_EQ(edit.geometry(), c.place);
    EXPECT_EQ(edit.text(), c.text);
    EXPECT_EQ(edit.isReadOnly(), c.readOnly);
  }

  struct Button {
    const char* name;
    QRect place;
    const char* text;
  } buttons[] = {
      {"Button1", {146, 72, 41, 25}, "="},   {"Button2", {282, 72, 41, 25}, "="},   {"Button4", {410, 72, 41, 25}, "="},
      {"Button7", {186, 154, 41, 25}, "="},  {"Button8", {250, 186, 41, 25}, "="},  {"Button5", {186, 292, 41, 25}, "="},
      {"Button6", {314, 292, 41, 25}, "="},  {"Button9", {482, 382, 41, 25}, "="},  {"Button10", {482, 414, 41, 25}, "="},
      {"Button11", {258, 520, 41, 25}, "="}, {"Button3", {346, 626, 75, 25}, "out"},
  };
  for (const Button& b : buttons) {
    SCOPED_TRACE(b.name);
    const QPushButton& button = Find<QPushButton>(b.name);
    EXPECT_EQ(button.geometry(), b.place);
    EXPECT_EQ(button.text(), b.text);
  }
  // The signs between the arithmetic row's columns stand as the buttons do,
  // but are no buttons and take no focus.
  for (const Button& b : {Button{"Button12", {474, 520, 25, 25}, "="}, Button{"Button13", {578, 520, 25, 25}, "="},
                          Button{"Button14", {682, 520, 25, 25}, "="}}) {
    SCOPED_TRACE(b.name);
    const QWidget& sign = Find(b.name);
    // The cast gives null for anything that is not a button, which is the expected outcome here.
    EXPECT_EQ(qobject_cast<const QAbstractButton*>(&sign), nullptr);
    EXPECT_EQ(sign.geometry(), b.place);
    EXPECT_EQ(Find<QLabel>(b.name).text(), b.text);
    EXPECT_EQ(sign.focusPolicy(), Qt::NoFocus);
  }
}

TEST_F(StartUp, LabelsStartAtTheirPlacesWithTheirCaptions) {
  struct Case {
    const char* name;
    QPoint place;
    const char* caption;
  } cases[] = {
      {"Label1", {34, 32},
       "This mixed number               =           this untrue fraction   =    this fraction simplified    =   "
       "           This decimal number "},
      {"Label3", {28, 154}, "Factors of "},
      {"Label4", {242, 154}, "1 , 2 , 5 , 10"},
      {"Label5", {28, 186}, "Prime factors of "},
      {"Label6", {306, 186}, "2 , 5"},
      {"Label2", {50, 260},
       "This decimal number                 =           this fraction              =              this mixed number"},
      {"Label7", {28, 382}, "Smallest common denominator"},
      {"Label8", {322, 382}, "en"},
      {"Label9", {538, 382}, "60"},
      {"Label10", {28, 414}, "Greatest common divider"},
      {"Label11", {322, 414}, "en"},
      {"Label12", {538, 414}, "3"},
      {"Label13", {378, 520}, "+"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QLabel& label = Find<QLabel>(c.name);
    // mapTo() gives the place within the central widget also for a label that sits inside another
    // widget, where pos() would be relative to that parent.
    EXPECT_EQ(label.mapTo(Window().centralWidget(), QPoint()), c.place);
    EXPECT_EQ(label.text(), c.caption);
  }
  EXPECT_TRUE(Find<QLabel>("Label4").font().bold());
  EXPECT_EQ(Find<QLabel>("Label4").font().pixelSize(), 16);
  EXPECT_EQ(Find<QLabel>("Label13").font().pixelSize(), 19);
  EXPECT_EQ(Find<QPushButton>("Button3").font().pixelSize(), 19);
  EXPECT_EQ(Edit("Edit1").font().pixelSize(), 11);
}

TEST_F(StartUp, PanelsAndTheActionGroupStandAtTheirPlaces) {
  struct Case {
    const char* name;
    QRect place;
  } cases[] = {
      {"Panel11", {10, 0, 833, 9}},  {"Panel6", {10, 138, 833, 9}}, {"Panel7", {10, 236, 833, 9}},
      {"Panel8", {10, 366, 833, 9}}, {"Panel9", {10, 464, 833, 9}}, {"Panel1", {74, 80, 33, 9}},
      {"Panel2", {210, 80, 57, 9}},  {"Panel3", {338, 80, 57, 9}},  {"Panel4", {242, 308, 57, 9}},
      {"Panel5", {442, 308, 57, 9}}, {"Panel10", {66, 528, 33, 9}}, {"Panel12", {218, 528, 33, 9}},
      {"Panel13", {306, 528, 65, 9}}, {"Panel14", {402, 528, 65, 9}}, {"Panel15", {506, 528, 65, 9}},
      {"Panel16", {610, 528, 65, 9}}, {"RadioGroup1", {106, 480, 65, 105}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Find(c.name).geometry(), c.place);
  }
  // Single pixels are read from inside the painted panels: (400, 4) is near the middle of a
  // separator of 833 x 9.
  EXPECT_EQ(Find("Panel6").grab().toImage().pixelColor(400, 4), Window().palette().color(QPalette::Highlight));
  EXPECT_EQ(Find("Panel3").grab().toImage().pixelColor(20, 4), QColor(Qt::black));
  // The pixel next to the label's corner shows its background and not its text.
  EXPECT_EQ(Find("Label4").grab().toImage().pixelColor(1, 1), QColor(Qt::white));

  const auto& group = Find<QGroupBox>("RadioGroup1");
  EXPECT_EQ(group.title(), "action");
  QStringList items;
  for (const QRadioButton* item : group.findChildren<QRadioButton*>()) items << item->text();
  EXPECT_EQ(items, QStringList({"plus", "minus", "multiply", "divide"}));
  // findChild() without a name gives the first button, "plus", so that is the operation checked at
  // the start.
  EXPECT_TRUE(group.findChild<QRadioButton*>()->isChecked());
}

// Nothing may cover another control or run out of the client area, also
// once the first tick has written the results and the busy bar shows.
TEST_F(StartUp, NoControlOverlapsAnotherOrCutsItsText) {
  // The tooltip of Edit4 is empty until the first tick fills it, so it serves as the sign that the
  // results are written.
  ASSERT_TRUE(TicksUntil([this] { return !Edit("Edit4").toolTip().isEmpty(); }));
  // The bar is hidden unless a search runs. Switching it on by hand makes sure that its place is
  // part of the overlap check.
  Form().arithmeticBusy.SetActive(true);
  const QWidget* client = Window().centralWidget();
  // The fields practice shows in place of the answer labels stay hidden
  // until then (the practice window's tests lay them out).
  QList<QWidget*> controls = client->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
  controls.removeIf([](const QWidget* control) { return control->objectName().endsWith("Field"); });
  for (const QWidget* a : controls) {
    SCOPED_TRACE(a->objectName().toStdString());
    // A control without a name could not be told from others in the messages below, so it fails
    // here.
    ASSERT_FALSE(a->objectName().isEmpty());
    EXPECT_TRUE(a->isVisible());
    EXPECT_TRUE(client->rect().contains(a->geometry()));
    for (const QWidget* b : controls) {
      if (a == b) continue;
      EXPECT_FALSE(a->geometry().intersects(b->geometry())) << "covers " << b->objectName().toStdString();
    }
  }
  for (const QLabel* label : client->findChildren<QLabel*>()) {
    SCOPED_TRACE(label->objectName().toStdString());
    // The size hint is the room the caption needs; a label smaller than that would cut it.
    EXPECT_LE(label->sizeHint().width(), label->width());
    EXPECT_LE(label->sizeHint().height(), label->height());
  }
  for (const QAbstractButton* button : client->findChildren<QAbstractButton*>()) {
    SCOPED_TRACE(button->text().toStdString());
    const QStyle* style = button->style();
    // Room the text cannot use: for a radio button the indicator and the gap beside it, for a push
    // button its margin on both sides.
    const int decoration = qobject_cast<const QRadioButton*>(button)
                               ? style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                                     style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing)
                               : 2 * style->pixelMetric(QStyle::PM_ButtonMargin);
    EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()) + decoration, button->width());
    // The height is taken from the inked part of the text alone, as a line's full height also
    // includes room that these characters leave empty.
    EXPECT_LE(button->fontMetrics().tightBoundingRect(button->text()).height(), button->height());
  }
}

TEST_F(StartUp, TheFirstTickShowsEveryResultAndTheHintOfTheImproperFraction) {
  // Nothing has let the event loop run a tick yet; after the wait below this could no longer be
  // checked.
  EXPECT_TRUE(Edit("Edit4").toolTip().isEmpty());
  ASSERT_TRUE(TicksUntil([this] { return !Edit("Edit4").toolTip().isEmpty(); }));
  EXPECT_EQ(Edit("Edit4").toolTip(), "3 + ( 2 x 9 )");
  // The table pairs each widget's name with a pointer to a member of the form, so every field is
  // compared with its own counterpart. A result that stays in the form without being shown would
  // fail here.
  for (const auto& control : controls::kEdits) EXPECT_EQ(Edit(control.name).text().toStdString(), (Form().*control.edit).Text());
  for (const auto& control : controls::kLabels)
    EXPECT_EQ(Find<QLabel>(control.name).text().toStdString(), (Form().*control.label).Text());
  EXPECT_EQ(Find<QLabel>("Label4").text(), "1 , 2 , 5 , 10");
}

using Typing = WindowTest;

TEST_F(Typing, ANewDenominatorShowsInTheImproperFractionAtTheNextTick) {
  Retype("Edit3", "5");
  EXPECT_EQ(Form().mixedDenominator.Text(), "5");
  // 2 3/5 is (2 x 5 + 3)/5, so the numerator becomes 13.
  ASSERT_TRUE(TicksUntil([this] { return Edit("Edit4").text() == "13"; }));
  EXPECT_EQ(Edit("Edit5").text(), "5");
  EXPECT_EQ(Edit("Edit4").toolTip(), "3 + ( 2 x 5 )");
}

TEST_F(Typing, AnEqualsButtonCalculatesAtOnce) {
  Retype("Edit3", "5");
  Find<QPushButton>("Button1").click();
  // Checked right after the click with no tick in between, which is what sets the button apart
  // from plain typing.
  EXPECT_EQ(Edit("Edit4").text(), "13");
  EXPECT_EQ(Edit("Edit5").text(), "5");
}

TEST_F(Typing, TheLengthLimitsBindTypingOnly) {
  struct Case {
    const char* name;
    // The form's counterpart of the named widget. Both are compared with `kept`, so a text cut on
    // screen but passed on whole would be noticed.
    EditControl CalculatorForm::*edit;
    const char* typed;
    const char* kept;
  } cases[] = {
      {"Edit1", &CalculatorForm::mixedWhole, "23456", "2345"},
      {"Edit2", &CalculatorForm::mixedNumerator, "1234", "1234"},
      {"Edit3", &CalculatorForm::mixedDenominator, "98765", "9876"},
      {"Edit9", &CalculatorForm::decimalNumber, "1.2345678", "1.234567"},
      {"Edit15", &CalculatorForm::factorsNumber, "123456789", "12345678"},
      {"Edit16", &CalculatorForm::primeFactorsNumber, "123456789012", "123456789012"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The limit counts characters and not digits: "1.2345678" has nine and keeps eight, the point
    // among them. Edit16 has no limit that twelve digits would reach.
    Retype(c.name, c.typed);
    EXPECT_EQ(Edit(c.name).text(), c.kept);
    EXPECT_EQ((Form().*c.edit).Text(), c.kept);
  }
}

using Pasting = WindowTest;

// 1 << 20 is 1048576 nines, enough to make a paste handled character by character stand out.
const QString kMegabyte(1 << 20, QChar('9'));

// Opens the field's context menu and chooses the item whose text begins
// with `item`.
void ChooseFromContextMenu(QLineEdit& edit, const QString& item) {
  QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), edit.mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(&edit, &event);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  QAction* chosen = nullptr;
  // Only the beginning is compared, because the menu's text may carry the key sequence after the
  // caption.
  for (QAction* action : menu->actions())
    if (action->text().startsWith(item)) chosen = action;
  // Closed before the checks that may return early, so that no popup is left open for later steps.
  menu->close();
  ASSERT_NE(chosen, nullptr) << item.toStdString();
  ASSERT_TRUE(chosen->isEnabled()) << item.toStdString();
  chosen->trigger();
}

TEST_F(Pasting, ThePasteKeyPutsTheClipboardInPlaceOfTheSelectionCutToTheRoomLeft) {
  struct Case {
    const char* name;
    EditControl CalculatorForm::*edit;
    // Together with the limit this decides the outcome. With "2" in Edit1 and the cursor at 1
    // there is room for three more characters, so "345678" is cut to "345", the field holds "2345"
    // and the cursor ends at 4. With the whole text selected, the selection makes room and all
    // four places are free.
    int cursor;  // where the cursor stands before the paste; -1: the whole text is selected
    QString pasted;
    QString kept;
    int keptCursor;
  } cases[] = {
      {"Edit4", &CalculatorForm::improperNumerator, -1, kMegabyte, kMegabyte, 1 << 20},  // no limit
      {"Edit16", &CalculatorForm::primeFactorsNumber, 1, "55", "1550", 3},
      {"Edit1", &CalculatorForm::mixedWhole, -1, "98765", "9876", 4},
      {"Edit1", &CalculatorForm::mixedWhole, 1, "345678", "2345", 4},
      {"Edit9", &CalculatorForm::decimalNumber, -1, kMegabyte, "99999999", 8},
      {"Edit15", &CalculatorForm::factorsNumber, -1, kMegabyte, "99999999", 8},
  };
  for (const Case& c : cases) {
    // Only the first ten characters go into the trace, as the pasted text may be a megabyte long.
    SCOPED_TRACE(std::string(c.name) + " " + c.pasted.left(10).toStdString());
    // Several cases use the same field and count on its initial text, so each starts with a new
    // window.
    Start();
    QLineEdit& edit = Edit(c.name);
    edit.setFocus();
    if (c.cursor < 0)
      edit.selectAll();
    else
      edit.setCursorPosition(c.cursor);
    QApplication::clipboard()->setText(c.pasted);
    QTest::keySequence(&edit, QKeySequence::Paste);
    // Compared whole, shown by size: a failure would print a megabyte.
    EXPECT_TRUE(edit.text() == c.kept) << edit.text().size();
    EXPECT_TRUE((Form().*c.edit).Text() == c.kept.toStdString()) << (Form().*c.edit).Text().size();
    EXPECT_EQ(edit.cursorPosition(), c.keptCursor);
    // One write of the whole text: the widget's own paste would have put a
    // step per character in its history.
    EXPECT_FALSE(edit.isUndoAvailable());
  }
}

TEST_F(Pasting, APasteReachesTheFormAtOnceAndIsCalculatedAtTheNextTick) {
  QLineEdit& edit = Edit("Edit4");
  edit.setFocus();
  edit.selectAll();
  QApplication::clipboard()->setText("13");
  QTest::keySequence(&edit, QKeySequence::Paste);
  EXPECT_EQ(Form().improperNumerator.Text(), "13");
  // The flag marks the improper fraction as changed by the user. The tick called next works the
  // mixed number out from it: 13/9 is 1 4/9.
  EXPECT_TRUE(Form().Flags().improperChanged);
  Form().Tick();
  EXPECT_EQ(Edit("Edit1").text() + " " + Edit("Edit2").text() + "/" + Edit("Edit3").text(), "1 4/9");
}

TEST_F(Pasting, TheContextMenuPastesAsTheKeyDoes) {
  QApplication::clipboard()->setText(kMegabyte);
  QLineEdit& edit = Edit("Edit1");
  edit.setFocus();
  edit.selectAll();
  ChooseFromContextMenu(edit, "&Paste");
  EXPECT_EQ(edit.text(), "9999");
  EXPECT_EQ(Form().mixedWhole.Text(), "9999");

  QLineEdit& unlimited = Edit("Edit17");
  unlimited.setFocus();
  // The cursor goes to the end with nothing selected, so the paste is added after the "12" and the
  // text grows by exactly its own length.
  unlimited.end(false);
  ChooseFromContextMenu(unlimited, "&Paste");
  EXPECT_TRUE(unlimited.text() == "12" + kMegabyte);
  EXPECT_EQ(Form().multipleFirst.Text().size(), kMegabyte.size() + 2);
  EXPECT_EQ(unlimited.cursorPosition(), kMegabyte.size() + 2);
  EXPECT_FALSE(unlimited.isUndoAvailable());  // one write, as by the key
}

TEST_F(Pasting, OneUndoTakesAPasteBackWholeAndOneRedoBringsItAgain) {
  QLineEdit& edit = Edit("Edit4");
  edit.setFocus();
  edit.selectAll();
  QApplication::clipboard()->setText(kMegabyte);
  QTest::keySequence(&edit, QKeySequence::Paste);
  // One more character after the paste gives the history a step of its own, which the first undo
  // has to take back without touching the paste.
  QTest::keyClicks(&edit, "7");

  QTest::keySequence(&edit, QKeySequence::Undo);  // the typing after the paste first
  EXPECT_TRUE(edit.text() == kMegabyte);
  QTest::keySequence(&edit, QKeySequence::Undo);
  EXPECT_EQ(edit.text(), "21");
  EXPECT_EQ(Form().improperNumerator.Text(), "21");
  // An undo counts as input like typing does: the form gets the old text back and is told that it
  // changed.
  EXPECT_TRUE(Form().Flags().improperChanged);

  QTest::keySequence(&edit, QKeySequence::Redo);
  EXPECT_TRUE(edit.text() == kMegabyte);
  EXPECT_EQ(Form().improperNumerator.Text().size(), kMegabyte.size());

  // The menu's items have to work on the same history as the keys, so the same paste is taken back
  // and brought again.
  ChooseFromContextMenu(edit, "&Undo");
  EXPECT_EQ(edit.text(), "21");
  ChooseFromContextMenu(edit, "&Redo");
  EXPECT_TRUE(edit.text() == kMegabyte);
}

TEST_F(Pasting, TheMiddleButtonPastesTheSelectionWhereItIsPressed) {
  // A separate selection that the middle button pastes exists only on some platforms, X11 for one.
  if (!QApplication::clipboard()->supportsSelection()) GTEST_SKIP() << "this platform has no selection to paste";
  QApplication::clipboard()->setText("55", QClipboard::Selection);
  QLineEdit& edit = Edit("Edit16");
  edit.selectAll();
  // The press lands near the right edge, beyond the short text, so the cursor goes to its end.
  // Although all of "10" is selected, the paste does not replace it: "10" and "55" give "1055".
  QTest::mouseClick(&edit, Qt::MiddleButton, {}, QPoint(edit.width() - 4, edit.height() / 2));
  EXPECT_EQ(edit.text(), "1055");
  EXPECT_EQ(Form().primeFactorsNumber.Text(), "1055");
  EXPECT_EQ(edit.cursorPosition(), 4);
}

TEST_F(Typing, TheProgramMayWriteMoreThanTheUserMayType) {
  Retype("Edit4", "123456");
  Retype("Edit5", "7");
  ASSERT_TRUE(TicksUntil([this] { return Edit("Edit3").text() == "7"; }));
  QLineEdit& whole = Edit("Edit1");
  // 7 x 17636 is 123452 and 4 remain. The result has five digits although a user may type only
  // four here, since the limit does not bind what the program writes.
  EXPECT_EQ(whole.text(), "17636");
  EXPECT_EQ(Edit("Edit2").text(), "4");

  whole.setFocus();
  whole.end(false);
  // The text is already longer than the limit, so there is no room and the key is refused without
  // cutting what stands there.
  QTest::keyClicks(&whole, "1");
  EXPECT_EQ(whole.text(), "17636");
  // A deletion is accepted even when the text it leaves is still at the limit.
  QTest::keyClick(&whole, Qt::Key_Backspace);
  EXPECT_EQ(whole.text(), "1763");
  EXPECT_EQ(Form().mixedWhole.Text(), "1763");
}

TEST_F(Typing, ReadOnlyFieldsRefuseTypingButCanBeCopied) {
  for (const char* name : {"Edit6", "Edit7", "Edit8", "Edit10", "Edit11", "Edit12", "Edit13", "Edit14", "Edit27",
                           "Edit28", "Edit29", "Edit30", "Edit31", "Edit32"}) {
    SCOPED_TRACE(name);
    QLineEdit& edit = Edit(name);
    // The field may be empty or filled, so it is compared with its own earlier text and not with a
    // fixed one.
    const QString before = edit.text();
    QTest::keyClicks(&edit, "7");
    EXPECT_EQ(edit.text(), before);
  }
  QLineEdit& edit = Edit("Edit6");
  edit.selectAll();
  edit.copy();
  EXPECT_EQ(QApplication::clipboard()->text(), "7");

  // These three hold results as well but do take typing, in contrast to the fields above.
  for (const char* name : {"Edit33", "Edit34", "Edit35"}) {
    SCOPED_TRACE(name);
    Retype(name, "42");
    EXPECT_EQ(Edit(name).text(), "42");
  }
  EXPECT_EQ(Form().reducedDecimal.Text(), "42");
}

TEST_F(Typing, PickingAnActionReachesTheRadioGroup) {
  auto items = Find<QGroupBox>("RadioGroup1").findChildren<QRadioButton*>();
  ASSERT_EQ(items.size(), 4);
  QTest::mouseClick(items[3], Qt::LeftButton);
  // The index counts from 0 in the order of the captions, so the fourth button, "divide", is 3.
  EXPECT_EQ(Form().operationChoice.ItemIndex(), 3);
  EXPECT_TRUE(Form().Flags().arithmeticChanged);
}

TEST_F(Typing, TheBusyBarShowsWhileTheArithmeticSearchRuns) {
  const auto& bar = Find<QProgressBar>("ArithmeticActivity");
  EXPECT_FALSE(bar.isVisible());
  // The form's switch is worked directly, so the test depends neither on a real search nor on how
  // long it takes.
  Form().arithmeticBusy.SetActive(true);
  EXPECT_TRUE(bar.isVisible());
  Form().arithmeticBusy.SetActive(false);
  EXPECT_FALSE(bar.isVisible());
}

TEST_F(Typing, TheTabKeyWalksTheListedOrder) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
  // The action group is one stop, on the item picked last.
  QTest::mouseClick(Find<QGroupBox>("RadioGroup1").findChildren<QRadioButton*>()[2], Qt::LeftButton);
  Edit("Edit1").setFocus();
  QStringList walked;
  // One round more than there are stops, so that the last one shows the tab order going back to
  // Edit1.
  for (int i = 0; i <= std::ssize(controls::kTabOrder); ++i) {
    const QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    const auto* item = qobject_cast<const QRadioButton*>(focus);
    // A radio button is recorded as its group's name and its own caption, such as
    // "RadioGroup1:multiply", which shows both that the group was reached and which item took the
    // focus.
    walked << (item ? focus->parentWidget()->objectName() + ":" + item->text() : focus->objectName());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  QStringList expected(std::begin(controls::kTabOrder), std::end(controls::kTabOrder));
  expected << "Edit1";
  // The list names the group as a whole, while the walk records the item picked above, so the
  // entry is changed to match.
  expected.replace(expected.indexOf("RadioGroup1"), "RadioGroup1:multiply");
  EXPECT_EQ(walked.join(' ').toStdString(), expected.join(' ').toStdString());
}

TEST_F(Typing, TheTabKeyGoesThroughTheSectionsFromTopToBottomAndOutLast) {
  // A section is the room between two bands.
  std::vector<int> bands;
  for (const auto& panel : controls::kPanels)
    if (panel.look == controls::PanelLook::Separator) bands.push_back(Find(panel.name).mapToGlobal(QPoint()).y());
  const auto sectionOf = [&](const char* name) {
    // Global coordinates let controls with different parents be compared with the bands.
    const int top = Find(name).mapToGlobal(QPoint()).y();
    // A control's section is the number of bands that start above it. With bands at 0 and 138, a
    // field at 72 is in section 1 and one at 154 in section 2.
    return std::count_if(bands.begin(), bands.end(), [top](int band) { return band < top; });
  };
  // Neighbours may share a section but may not go back to an earlier one. The loop stops before
  // the last entry, the out button, which is checked by itself below.
  for (std::size_t i = 1; i + 1 < std::size(controls::kTabOrder); ++i)
    EXPECT_LE(sectionOf(controls::kTabOrder[i - 1]), sectionOf(controls::kTabOrder[i]))
        << controls::kTabOrder[i - 1] << " before " << controls::kTabOrder[i];
  EXPECT_STREQ(std::end(controls::kTabOrder)[-1], controls::kOutButton.name);
}

TEST_F(Typing, TabIntoTheActionGroupLandsOnTheCheckedOperation) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
  Edit("Edit23").setFocus();
  QTest::keyClick(&Edit("Edit23"), Qt::Key_Tab);
  const auto* item = qobject_cast<const QRadioButton*>(QApplication::focusWidget());
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->isChecked()) << item->text().toStdString();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  // A single Tab leaves the group again, without stopping at the other operations.
  EXPECT_EQ(QApplication::focusWidget()->objectName(), "Edit24");
}

// Only text and cursor before and after an edit go in, so the function has to tell by itself what
// was inserted. "12" turned into "1abc2" with the cursor at 4 means "abc" was put in; with a limit
// of 4 there is room for two, which leaves "1ab2" and the cursor at 3.
TEST(TypedLength, InsertionsAreCutToTheRoomLeftAndDeletionsAlwaysStand) {
  struct Case {
    const char* before;
    const char* after;
    // Where the cursor stands after the edit, which is the end of whatever was inserted.
    int cursor;
    // 0 stands for no limit, as the last case shows.
    int maxLength;
    const char* kept;
    int keptCursor;
  } cases[] = {
      {"234", "2345", 4, 4, "2345", 4},        // fits
      {"2345", "23456", 5, 4, "2345", 4},      // a fifth character
      {"2345", "23945", 3, 4, "2345", 2},      // in the middle
      {"", "98765", 5, 4, "9876", 4},          // a paste, cut
      {"12", "1abc2", 4, 4, "1ab2", 3},        // a paste in the middle
      {"17636", "1763", 4, 4, "1763", 4},      // a deletion from a longer text the program wrote
      {"1763612", "176361", 6, 4, "176361", 6},
      {"17636", "97636", 1, 4, "7636", 0},     // replacing in that text keeps nothing typed
      {"1234567", "12345678", 8, 0, "12345678", 8},  // no limit
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.before) + " -> " + c.after);
    const TypedText typed = LimitTyping(c.before, c.after, c.cursor, c.maxLength);
    EXPECT_EQ(typed.text, c.kept);
    EXPECT_EQ(typed.cursor, c.keptCursor);
  }
}

}  // namespace
// Typed at a pupil's pace, 300 ms a key, so that the window's 200 ms timer
// ticks between the keys: every key stays (a lone "0" before its "." too),
// and the row ends at the number's fraction and mixed number.
class PupilsPace : public WindowTest {};

// The ticks between the keys calculate from half-typed numbers such as "0." or "-", and none of
// them may write back into the field being typed in.
TEST_F(PupilsPace, TheDecimalRowKeepsEveryKeyTypedAt300MsAKey) {
  struct Case {
    const char *typed, *fraction, *mixed;
  } cases[] = {
      {"0.14", "7/50", " 7/50"}, {"0.5", "1/2", " 1/2"}, {"-0.5", "-1/2", " -1/2"}, {"0", "0/1", " 0/1"}, {"10.25", "41/4", "10 1/4"},
  };
  for (const Case& c : cases) {
    Start();
    QLineEdit& number = Edit("Edit9");
    number.setFocus();
    number.selectAll();
    // Empties the field and then waits, so that at least one tick meets it empty before the first
    // key.
    QTest::keyClick(&number, Qt::Key_Backspace);
    QTest::qWait(300);
    // The keys go one at a time with a wait after each; typed in one go, the whole number would be
    // there before a tick saw any part of it.
    for (const char key : std::string(c.typed)) {
      QTest::keyClicks(&number, QString(QChar(key)));
      QTest::qWait(300);
    }
    EXPECT_EQ(number.text().toStdString(), c.typed);
    // 0.14 is 14/100 and reduces to 7/50, and 10.25 is 1025/100 and reduces to 41/4. A plain 0 is
    // written as 0/1.
    EXPECT_EQ((Edit("Edit10").text() + "/" + Edit("Edit11").text()).toStdString(), c.fraction) << c.typed;
    // When there is no whole part its field stays empty, so the expected text begins with a space;
    // a minus sign then stands with the numerator, as in " -1/2".
    EXPECT_EQ((Edit("Edit12").text() + " " + Edit("Edit13").text() + "/" + Edit("Edit14").text()).toStdString(), c.mixed) << c.typed;
  }
}

}  // namespace numlark::testing
