/*
 * Reads the window through Qt's accessibility interfaces, as a screen reader would, and compares
 * the names and descriptions with a table of the controls. The main test works both ways: each
 * table row is looked up in the window, then the window's fields, buttons and labels are looked up
 * in the table. Answer labels follow another pattern than fields: their name is the text they show
 * and their description says which answer that is. The later tests check the equals signs of the
 * arithmetic row and that an answer's name follows a change of input.
 */
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>

#include "support/window_fixture.h"

namespace numlark::testing {
namespace {

// What a screen reader is told about a control.
std::string Accessible(QWidget& widget, QAccessible::Text text) {
  // Qt creates the interface on demand and keeps it in its own cache, so the caller does not
  // delete it.
  QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(&widget);
  // Throwing ends the test with the control's name in the report, where using the null pointer
  // would crash the whole test program.
  if (!interface) throw std::runtime_error(widget.objectName().toStdString() + " has no accessible interface");
  return interface->text(text).toStdString();
}

using Accessibility = WindowTest;

// The expected answers belong to the values the window starts with: the factors of 10 are "1 , 2 ,
// 5 , 10" and its prime factors "2 , 5". Changing a starting value means changing these rows too.
TEST_F(Accessibility, EveryControlSaysWhatItHoldsOrDoes) {
  struct Case {
    // The object name that Find looks up; it also goes into the list for the reverse check.
    const char* control;
    const char* name;  // nullptr: a long header, read as it shows
    // An empty string is an expectation too: the control must then have no description.
    const char* description;
  } cases[] = {
      {"Label1", nullptr, ""},
      {"Edit1", "whole part of the mixed number", ""},
      {"Edit2", "numerator of the mixed number", ""},
      {"Edit3", "denominator of the mixed number", ""},
      {"Button1", "convert the mixed number to the improper fraction", ""},
      {"Edit4", "numerator of the improper fraction", ""},
      {"Edit5", "denominator of the improper fraction", ""},
      {"Button2", "simplify the fraction", ""},
      {"Edit6", "numerator of the simplified fraction", ""},
      {"Edit7", "denominator of the simplified fraction", ""},
      {"Button4", "write the fraction as a decimal number", ""},
      {"Edit8", "decimal value of the simplified fraction", ""},
      {"Label3", "Factors of ", ""},
      {"Edit15", "number whose factors are listed", ""},
      {"Button7", "list the factors", ""},
      {"Label4", "1 , 2 , 5 , 10", "list of factors"},
      {"Label5", "Prime factors of ", ""},
      {"Edit16", "number whose prime factors are listed", ""},
      {"Button8", "list the prime factors", ""},
      {"Label6", "2 , 5", "list of prime factors"},
      {"Label2", nullptr, ""},
      {"Edit9", "decimal number to write as a fraction", ""},
      {"Button5", "write the decimal number as a fraction", ""},
      {"Edit10", "numerator of the decimal number as a fraction", ""},
      {"Edit11", "denominator of the decimal number as a fraction", ""},
      {"Button6", "write the fraction as a mixed number", ""},
      {"Edit12", "whole part of the decimal number as a mixed number", ""},
      {"Edit13", "numerator of the decimal number as a mixed number", ""},
      {"Edit14", "denominator of the decimal number as a mixed number", ""},
      {"Label7", "Smallest common denominator", ""},
      {"Edit17", "first number of the smallest common denominator", ""},
      {"Label8", "en", ""},
      {"Edit18", "second number of the smallest common denominator", ""},
      {"Button9", "find the smallest common multiple", ""},
      {"Label9", "60", "smallest common multiple"},
      {"Label10", "Greatest common divider", ""},
      {"Edit19", "first number of the greatest common divisor", ""},
      {"Label11", "en", ""},
      {"Edit20", "second number of the greatest common divisor", ""},
      {"Button10", "find the greatest common divisor", ""},
      {"Label12", "3", "greatest common divisor"},
      {"Edit21", "whole part of the first operand", ""},
      {"Edit22", "numerator of the first operand", ""},
      {"Edit23", "denominator of the first operand", ""},
      {"RadioGroup1", "operation", ""},
      {"Edit24", "whole part of the second operand", ""},
      {"Edit25", "numerator of the second operand", ""},
      {"Edit26", "denominator of the second operand", ""},
      {"Button11", "calculate the arithmetic row", ""},
      {"Edit27", "numerator of the first operand as a fraction", ""},
      {"Edit28", "denominator of the first operand as a fraction", ""},
      {"Label13", "+", "operator sign"},
      {"Edit29", "numerator of the second operand as a fraction", ""},
      {"Edit30", "denominator of the second operand as a fraction", ""},
      {"Button12", "equals", ""},
      {"Edit31", "numerator of the unreduced result", ""},
      {"Edit32", "denominator of the unreduced result", ""},
      {"Button13", "equals", ""},
      {"Edit33", "numerator of the reduced result", ""},
      {"Edit34", "denominator of the reduced result", ""},
      {"Button14", "equals", ""},
      {"Edit35", "decimal value of the result", ""},
      {"ArithmeticActivity", "working", ""},
      {"MixedNumberMessage", "", "message of the mixed number row"},
      {"FactorsMessage", "", "message of the factors"},
      {"DecimalNumberMessage", "", "message of the decimal number row"},
      {"MultipleDivisorMessage", "", "message of the common multiple and divisor"},
      {"ArithmeticMessage", "", "message of the arithmetic row"},
      {"Button3", "end the program", ""},
      // The fields a pupil types those answers into in practice.
      {"Label4Field", "list of factors", ""},
      {"Label6Field", "list of prime factors", ""},
      {"Label9Field", "smallest common multiple", ""},
      {"Label12Field", "greatest common divisor", ""},
  };
  // Gathers the names of the rows checked, for the search through the window after the loop.
  QSet<QString> listed;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    QWidget& control = Find(c.control);
    // A row with nullptr must name a QLabel, since the result of the cast is used without a check.
    // Label1 and Label2 are the two such rows; their own text becomes the expected name.
    const std::string name = c.name ? c.name : qobject_cast<QLabel*>(&control)->text().toStdString();
    EXPECT_EQ(Accessible(control, QAccessible::Name), name);
    EXPECT_EQ(Accessible(control, QAccessible::Description), c.description);
    listed << c.control;
  }

  // A field or button added later must be named too.
  for (const QWidget* control : Window().centralWidget()->findChildren<QWidget*>()) {
    // findChildren searches at every depth, so fields inside group or scroll boxes are found as
    // well. Widgets of other kinds, such as plain containers, are passed over and need no row.
    if (qobject_cast<const QLineEdit*>(control) || qobject_cast<const QPushButton*>(control) ||
        qobject_cast<const QLabel*>(control)) {
      // The failure does not stop the loop, so one run names every control that still lacks a row.
      EXPECT_TRUE(listed.contains(control->objectName())) << control->objectName().toStdString() << " is not listed";
    }
  }
}

// The three signs are named like buttons, but must have the role of static text and must not
// report themselves as focusable, or a screen reader would offer them as something to press.
TEST_F(Accessibility, TheSignsBetweenTheArithmeticRowsColumnsAreReadAsSignsNotAsButtons) {
  for (const char* name : {"Button12", "Button13", "Button14"}) {
    SCOPED_TRACE(name);
    QAccessibleInterface* sign = QAccessible::queryAccessibleInterface(&Find(name));
    // The lines below use the pointer, so a missing interface has to end the test here.
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->role(), QAccessible::StaticText);
    EXPECT_FALSE(sign->state().focusable);
    EXPECT_EQ(sign->text(QAccessible::Name).toStdString(), "equals");
  }
}

// A result label has no name of its own: Qt then reads its shown text and
// announces each new caption.
TEST_F(Accessibility, AResultLabelIsReadAsTheResultItShowsNow) {
  // The field only takes the text here; the label changes on a later tick, which is why the test
  // waits for it before reading the name.
  Retype("Edit15", "12");
  auto& factors = Find<QLabel>("Label4");
  ASSERT_TRUE(TicksUntil([&factors] { return factors.text() == "1 , 2 , 3 , 4 , 6 , 12"; }));
  // The name has moved on from the factors of 10 to those of 12, while the description stays the
  // same.
  EXPECT_EQ(Accessible(factors, QAccessible::Name), "1 , 2 , 3 , 4 , 6 , 12");
  EXPECT_EQ(Accessible(factors, QAccessible::Description), "list of factors");
}

}  // namespace
}  // namespace numlark::testing
