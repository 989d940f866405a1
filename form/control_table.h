#pragma once

#include <array>

#include "form/form.h"

// The translators' tools find the texts to translate by this marker; it
// changes nothing, so this layer needs no toolkit for it.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

// Every control of the window, declared once: its object name (the name the
// window's first designer gave it, which the toolkit's widget carries), the
// form member that holds it, where it stands in pixels of the client area,
// how it starts, and what a screen reader calls it. The form starts its
// controls from these tables and looks controls up by object name in them;
// the view builds its widgets from them.
namespace numlark::controls {

struct Rect {
  int left;
  int top;
  int width;
  int height;
};
struct Point {
  int left;
  int top;
};

inline constexpr struct {
  int width;
  int height;
} kClientArea{943, 661};

// An answer runs at most this far right (the client area's width less the
// left margin); a longer one scrolls.
inline constexpr int kAnswersRightEdge = kClientArea.width - 10;

struct EditEntry {
  const char* name;
  EditControl CalculatorForm::*edit;
  Rect place;
  const char* startText;
  EditOptions options;
  const char* role;  // what the field holds: the name a screen reader says
};

inline constexpr EditEntry kEdits[] = {
    {"Edit1", &CalculatorForm::mixedWhole, {26, 72, 33, 21}, "2", {.maxLength = 4}, QT_TRANSLATE_NOOP("Numlark", "whole part of the mixed number")},
    {"Edit2", &CalculatorForm::mixedNumerator, {74, 48, 33, 21}, "3", {.maxLength = 4}, QT_TRANSLATE_NOOP("Numlark", "numerator of the mixed number")},
    {"Edit3", &CalculatorForm::mixedDenominator, {74, 96, 33, 21}, "9", {.maxLength = 4}, QT_TRANSLATE_NOOP("Numlark", "denominator of the mixed number")},
    {"Edit4", &CalculatorForm::improperNumerator, {210, 48, 57, 21}, "21", {}, QT_TRANSLATE_NOOP("Numlark", "numerator of the improper fraction")},
    {"Edit5", &CalculatorForm::improperDenominator, {210, 96, 57, 21}, "9", {}, QT_TRANSLATE_NOOP("Numlark", "denominator of the improper fraction")},
    {"Edit6", &CalculatorForm::simplifiedNumerator, {338, 48, 57, 21}, "7", {.readOnly = true}, QT_TRANSLATE_NOOP("Numlark", "numerator of the simplified fraction")},
    {"Edit7", &CalculatorForm::simplifiedDenominator, {338, 96, 57, 21}, "3", {.readOnly = true}, QT_TRANSLATE_NOOP("Numlark", "denominator of the simplified fraction")},
    {"Edit8", &CalculatorForm::decimalValue, {474, 72, 121, 21}, "", {.readOnly = true}, QT_TRANSLATE_NOOP("Numlark", "decimal value of the simplified fraction")},
    // Written with the form's decimal separator in place of the point.
    {"Edit9", &CalculatorForm::decimalNumber, {50, 292, 121, 21}, "9.876", {.maxLength = 8}, QT_TRANSLATE_NOOP("Numlark", "decimal number to write as a fraction")},
    {"Edit10", &CalculatorForm::decimalFractionNumerator, {242, 276, 57, 21}, "", {.readOnly = true}, QT_TRANSLATE_NOOP("Numlark", "numerator of the decimal number as a fraction")},
    {"Edit11", &CalculatorForm::decimalFractionDenominator, {242, 324, 57, 21}, "", {.readOnly = true}, QT_TRANSLATE_NOOP("Numlark", "denominator of the decimal number as a fraction")},
    {"Edit12", &CalculatorForm::decimalMixedWhole, {370, 292, 57, 21}, "", {.readOnly = true}, QT_TRANSLATE_NOOP("Numlark", "whole part of the decimal number as a mixed number")},
    {"Edit13", &CalculatorForm::decimalMixedNumerator, {442, 276, 57, 21}, "", {.readOnly = true}, QT_TRANSLATE_NOOP("Numlark", "numerator of the decimal number as a mixed number")},
    {"Edit14", &CalculatorForm::decimalMixedDenominator, {442, 324, 57, 21}, "", {.readOnly = true}, QT_TRANSLATE_NOOP("Numlark", "denominator of the decimal number as a mixed number")},
    {"Edit15", &CalculatorForm::factorsNumber, {98, 154, 81, 21}, "10", {.maxLength = 8}, QT_TRANSLATE_NOOP("Numlark", "number whose factors are listed")},
    {"Edit16", &CalculatorForm::primeFactorsNumber, {122, 186, 121, 21}, "10", {}, QT_TRANSLATE_NOOP("Numlark", "number whose prime factors are listed")},
    {"Edit17", &CalculatorForm::multipleFirst, {186, 382, 121, 21}, "12", {}, QT_TRANSLATE_NOOP("Numlark", "first number of the smallest common denominator")},
    {"Edit18", &CalculatorForm::multipleSecond, {346, 382, 121, 21}, "15", {}, QT_TRANSLATE_NOOP("Numlark", "second number of the smallest common denominator")},
    {"Edit19", &CalculatorForm::divisorFirst, {186, 414, 121, 21}, "12", {}, QT_TRANSLATE_NOOP("Numlark", "first number of the greatest common divisor")},
    {"Edit20", &CalculatorForm::divisorSecond, {346, 414, 121, 21}, "15", {}, QT_TRANSLATE_NOOP("Numlark", "second number of the greatest common divisor")},
    {"Edit21", &CalculatorForm::firstWhole, {26, 520, 33, 21}, "3", {}, QT_TRANSLATE_NOOP("Numlark", "whole part of the first operand")},
    {"Edit22", &CalculatorForm::firstNumerator, {66, 496, 33, 21}, "3", {}, QT_TRANSLATE_NOOP("Numlark", "numerator of the first operand")},
    {"Edit23", &CalculatorForm::firstDenominator, {66, 552, 33, 21}, "9", {}, QT_TRANSLATE_NOOP("Numlark", "denominator of the first operand")},
    {"Edit24", &CalculatorForm::secondWhole, {178, 520, 33, 21}, "2", {}, QT_TRANSLATE_NOOP("Numlark", "whole part of the second operand")},
    {"Edit25", &CalculatorForm::secondNumerator, {218, 496, 33, 21}, "2", {}, QT_TRANSLATE_NOOP("Numlark", "numerator of the second operand")},
    {"Edit26", &CalculatorForm::secondDenominator, {218, 552, 33, 21}, "3", {}, QT_TRANSLATE_NOOP("Numlark", "denominator of the second operand")},
    {"Edit27", &CalculatorForm::firstConvertedNumerator, {306, 496, 65, 21}, "", {.readOnly = true}, QT_TRANSLATE_NOOP("Numlark", "numerator of the first operand as a fraction")},
    {"Edit28", &CalculatorForm::firstConvertedDenominator, {306, 552, 65, 21}, "", {.readOnly = true}, QT_TRANSLATE_NOOP("Numlark", "denominator of the first operand as a fraction")},
    {"Edit29", &CalculatorForm::secondConvertedNumerator, {402, 496, 65, 21}, "", {.readOnly = true}, QT_TRANSLATE_NOOP("Numlark", "numerator of the second operand as a fraction")},
    {"Edit30", &CalculatorForm::secondConvertedDenominator, {402, 552, 65, 21}, "", {.readOnly = true}, QT_TRANSLATE_NOOP("Numlark", "denominator of the second operand as a fraction")},
    {"Edit31", &CalculatorForm::unreducedNumerator, {506, 496, 65, 21}, "", {.readOnly = true}, QT_TRANSLATE_NOOP("Numlark", "numerator of the unreduced result")},
    {"Edit32", &CalculatorForm::unreducedDenominator, {506, 552, 65, 21}, "", {.readOnly = true}, QT_TRANSLATE_NOOP("Numlark", "denominator of the unreduced result")},
    {"Edit33", &CalculatorForm::reducedNumerator, {610, 496, 65, 21}, "", {}, QT_TRANSLATE_NOOP("Numlark", "numerator of the reduced result")},
    {"Edit34", &CalculatorForm::reducedDenominator, {610, 552, 65, 21}, "", {}, QT_TRANSLATE_NOOP("Numlark", "denominator of the reduced result")},
    {"Edit35", &CalculatorForm::reducedDecimal, {714, 520, 121, 21}, "", {}, QT_TRANSLATE_NOOP("Numlark", "decimal value of the result")},
};

enum class LabelLook {
  Caption,  // window font, on the window's background
  Result,   // bold 16 pixels on white
  Sign,     // bold 19 pixels on white
};

// Labels size themselves to their text: only the top-left corner is fixed.
// A screen reader says a label's shown text; a result label adds its role.
struct LabelEntry {
  const char* name;
  LabelControl CalculatorForm::*label;
  Point place;
  LabelLook look;
  const char* startText;  // a caption's text is translated where it is shown
  const char* role;       // nullptr: a caption, its text says it all
};

inline constexpr LabelEntry kLabels[] = {
    // The runs of spaces place the words above their columns.
    {"Label1", &CalculatorForm::mixedRowHeader, {34, 32}, LabelLook::Caption,
     QT_TRANSLATE_NOOP("Numlark",
                       "This mixed number               =           this untrue fraction   =    this fraction "
                       "simplified    =              This decimal number "),
     nullptr},
    {"Label3", &CalculatorForm::factorsCaption, {28, 154}, LabelLook::Caption, QT_TRANSLATE_NOOP("Numlark", "Factors of "), nullptr},
    {"Label4", &CalculatorForm::factorsAnswer, {242, 154}, LabelLook::Result, "1 , 2 , 5 , 10", QT_TRANSLATE_NOOP("Numlark", "list of factors")},
    {"Label5", &CalculatorForm::primeFactorsCaption, {28, 186}, LabelLook::Caption, QT_TRANSLATE_NOOP("Numlark", "Prime factors of "), nullptr},
    {"Label6", &CalculatorForm::primeFactorsAnswer, {306, 186}, LabelLook::Result, "2 , 5", QT_TRANSLATE_NOOP("Numlark", "list of prime factors")},
    {"Label2", &CalculatorForm::decimalRowHeader, {50, 260}, LabelLook::Caption,
     QT_TRANSLATE_NOOP("Numlark",
                       "This decimal number                 =           this fraction              =              this "
                       "mixed number"),
     nullptr},
    {"Label7", &CalculatorForm::multipleCaption, {28, 382}, LabelLook::Caption, QT_TRANSLATE_NOOP("Numlark", "Smallest common denominator"), nullptr},
    {"Label8", &CalculatorForm::multipleAnd, {322, 382}, LabelLook::Caption, QT_TRANSLATE_NOOP("Numlark", "en"), nullptr},
    {"Label9", &CalculatorForm::multipleAnswer, {538, 382}, LabelLook::Result, "60", QT_TRANSLATE_NOOP("Numlark", "smallest common multiple")},
    {"Label10", &CalculatorForm::divisorCaption, {28, 414}, LabelLook::Caption, QT_TRANSLATE_NOOP("Numlark", "Greatest common divider"), nullptr},
    {"Label11", &CalculatorForm::divisorAnd, {322, 414}, LabelLook::Caption, QT_TRANSLATE_NOOP("Numlark", "en"), nullptr},
    {"Label12", &CalculatorForm::divisorAnswer, {538, 414}, LabelLook::Result, "3", QT_TRANSLATE_NOOP("Numlark", "greatest common divisor")},
    {"Label13", &CalculatorForm::operatorSign, {378, 520}, LabelLook::Sign, "+", QT_TRANSLATE_NOOP("Numlark", "operator sign")},
};

// Each band of the window ends in its line of messages: a section's failure
// or why its answers wait, across the section, starting empty. A screen
// reader says what the line says; its role names whose line it is.
struct MessageLineEntry {
  const char* name;
  MessageLineControl CalculatorForm::*line;
  Point place;
  const char* role;
};

inline constexpr MessageLineEntry kMessageLines[] = {
    {"MixedNumberMessage", &CalculatorForm::mixedRowMessage, {34, 120}, QT_TRANSLATE_NOOP("Numlark", "message of the mixed number row")},
    {"FactorsMessage", &CalculatorForm::factorsMessage, {34, 218}, QT_TRANSLATE_NOOP("Numlark", "message of the factors")},
    {"DecimalNumberMessage", &CalculatorForm::decimalRowMessage, {34, 348}, QT_TRANSLATE_NOOP("Numlark", "message of the decimal number row")},
    {"MultipleDivisorMessage", &CalculatorForm::multipleDivisorMessage, {34, 446}, QT_TRANSLATE_NOOP("Numlark", "message of the common multiple and divisor")},
    {"ArithmeticMessage", &CalculatorForm::arithmeticMessage, {34, 592}, QT_TRANSLATE_NOOP("Numlark", "message of the arithmetic row")},
};

// The operation of the arithmetic row; its items in the order of the
// operations they stand for.
inline constexpr struct {
  const char* name;
  RadioGroupControl CalculatorForm::*group;
  Rect place;
  const char* caption;
  std::array<const char*, 4> items;
  int startItem;
  const char* role;
} kOperationChoice{"RadioGroup1",
                   &CalculatorForm::operationChoice,
                   {106, 480, 65, 105},
                   QT_TRANSLATE_NOOP("Numlark", "action"),
                   {QT_TRANSLATE_NOOP("Numlark", "plus"), QT_TRANSLATE_NOOP("Numlark", "minus"),
                    QT_TRANSLATE_NOOP("Numlark", "multiply"), QT_TRANSLATE_NOOP("Numlark", "divide")},
                   0,
                   QT_TRANSLATE_NOOP("Numlark", "operation")};

// Below the decimal value of the arithmetic row, where nothing else stands.
inline constexpr struct {
  const char* name;
  ActivityControl CalculatorForm::*activity;
  Rect place;
  const char* role;
} kArithmeticActivity{"ArithmeticActivity", &CalculatorForm::arithmeticBusy, {714, 552, 121, 12},
                      QT_TRANSLATE_NOOP("Numlark", "working")};

// Every "=" looks the same, so each says to a screen reader what it does.
struct ButtonEntry {
  const char* name;
  Rect place;
  CalculatorForm::Step click;  // nullptr: the button does nothing
  const char* role;
};

inline constexpr ButtonEntry kEqualsButtons[] = {
    {"Button1", {146, 72, 41, 25}, &CalculatorForm::MixedNumberStep, QT_TRANSLATE_NOOP("Numlark", "convert the mixed number to the improper fraction")},
    {"Button2", {282, 72, 41, 25}, &CalculatorForm::SimplifiedFractionStep, QT_TRANSLATE_NOOP("Numlark", "simplify the fraction")},
    {"Button4", {410, 72, 41, 25}, &CalculatorForm::DecimalValueStep, QT_TRANSLATE_NOOP("Numlark", "write the fraction as a decimal number")},
    {"Button7", {186, 154, 41, 25}, &CalculatorForm::FactorsStep, QT_TRANSLATE_NOOP("Numlark", "list the factors")},
    {"Button8", {250, 186, 41, 25}, &CalculatorForm::PrimeFactorsStep, QT_TRANSLATE_NOOP("Numlark", "list the prime factors")},
    {"Button5", {186, 292, 41, 25}, &CalculatorForm::DecimalFractionStep, QT_TRANSLATE_NOOP("Numlark", "write the decimal number as a fraction")},
    {"Button6", {314, 292, 41, 25}, &CalculatorForm::DecimalMixedNumberStep, QT_TRANSLATE_NOOP("Numlark", "write the fraction as a mixed number")},
    {"Button9", {482, 382, 41, 25}, &CalculatorForm::CommonMultipleStep, QT_TRANSLATE_NOOP("Numlark", "find the smallest common multiple")},
    {"Button10", {482, 414, 41, 25}, &CalculatorForm::CommonDivisorStep, QT_TRANSLATE_NOOP("Numlark", "find the greatest common divisor")},
    {"Button11", {258, 520, 41, 25}, &CalculatorForm::ArithmeticStep, QT_TRANSLATE_NOOP("Numlark", "calculate the arithmetic row")},
    // Only signs between the columns of the working.
    {"Button12", {474, 520, 25, 25}, nullptr, QT_TRANSLATE_NOOP("Numlark", "equals")},
    {"Button13", {578, 520, 25, 25}, nullptr, QT_TRANSLATE_NOOP("Numlark", "equals")},
    {"Button14", {682, 520, 25, 25}, nullptr, QT_TRANSLATE_NOOP("Numlark", "equals")},
};

inline constexpr struct {
  const char* name;
  Rect place;
  const char* text;
  const char* role;
} kOutButton{"Button3", {346, 626, 75, 25}, QT_TRANSLATE_NOOP("Numlark", "out"),
             QT_TRANSLATE_NOOP("Numlark", "end the program")};

enum class PanelLook {
  Separator,    // between sections, in the highlight colour
  FractionBar,  // between a numerator and its denominator, in the colour of the text
};

struct PanelEntry {
  const char* name;
  Rect place;
  PanelLook look;
};

inline constexpr PanelEntry kPanels[] = {
    {"Panel11", {10, 0, 833, 9}, PanelLook::Separator},   {"Panel6", {10, 138, 833, 9}, PanelLook::Separator},
    {"Panel7", {10, 236, 833, 9}, PanelLook::Separator},  {"Panel8", {10, 366, 833, 9}, PanelLook::Separator},
    {"Panel9", {10, 464, 833, 9}, PanelLook::Separator},  {"Panel1", {74, 80, 33, 9}, PanelLook::FractionBar},
    {"Panel2", {210, 80, 57, 9}, PanelLook::FractionBar}, {"Panel3", {338, 80, 57, 9}, PanelLook::FractionBar},
    {"Panel4", {242, 308, 57, 9}, PanelLook::FractionBar}, {"Panel5", {442, 308, 57, 9}, PanelLook::FractionBar},
    {"Panel10", {66, 528, 33, 9}, PanelLook::FractionBar}, {"Panel12", {218, 528, 33, 9}, PanelLook::FractionBar},
    {"Panel13", {306, 528, 65, 9}, PanelLook::FractionBar}, {"Panel14", {402, 528, 65, 9}, PanelLook::FractionBar},
    {"Panel15", {506, 528, 65, 9}, PanelLook::FractionBar}, {"Panel16", {610, 528, 65, 9}, PanelLook::FractionBar},
};

// The menu bar, in order: a menu and then its entries, or a command of the
// bar itself. Each caption marks its access key: Alt with the key opens a
// menu, the key alone chooses an entry of the open menu.
enum class MenuCommand {
  OpenMenu,      // a menu of the bar; the entries after it are its own
  About,         // the about box
  UserGuide,     // after a separator line
  Working,       // opens and closes the working pane (F2)
  ChooseLanguage,  // a submenu of the languages
  PrintOptions,
  Print,
  Exit,  // a command on the bar itself
};

struct MenuEntry {
  const char* name;
  const char* caption;
  MenuCommand command;
};

inline constexpr MenuEntry kMenu[] = {
    {"main1", QT_TRANSLATE_NOOP("Numlark", "&about"), MenuCommand::OpenMenu},
    {"name1", QT_TRANSLATE_NOOP("Numlark", "&Numlark"), MenuCommand::About},
    {"contact1", QT_TRANSLATE_NOOP("Numlark", "&Contact: the issue tracker"), MenuCommand::About},
    {"homepage1", QT_TRANSLATE_NOOP("Numlark", "&Home page: the project's repository"), MenuCommand::About},
    {"version701", QT_TRANSLATE_NOOP("Numlark", "&version 7.0"), MenuCommand::About},
    {"userguide1", QT_TRANSLATE_NOOP("Numlark", "user &guide"), MenuCommand::UserGuide},
    {"working1", QT_TRANSLATE_NOOP("Numlark", "&working"), MenuCommand::Working},
    {"language1", QT_TRANSLATE_NOOP("Numlark", "&language"), MenuCommand::ChooseLanguage},
    {"printscreen1", QT_TRANSLATE_NOOP("Numlark", "&print screen"), MenuCommand::OpenMenu},
    {"printoptions1", QT_TRANSLATE_NOOP("Numlark", "print &options"), MenuCommand::PrintOptions},
    {"print1", QT_TRANSLATE_NOOP("Numlark", "&print"), MenuCommand::Print},
    {"exit1", QT_TRANSLATE_NOOP("Numlark", "e&xit"), MenuCommand::Exit},
};

// The keyboard order, as the window is read: the sections from top to
// bottom, and within each its inputs, the operation choice where it stands,
// its "=" buttons and its answers from left to right; "out" last. Panels and
// captions take no focus.
inline constexpr const char* kTabOrder[] = {
    "Edit1",  "Edit2",  "Edit3",  "Button1", "Edit4",  "Edit5",  "Button2", "Edit6",  "Edit7",  "Button4", "Edit8",
    "Edit15", "Button7", "Label4", "Edit16", "Button8", "Label6",
    "Edit9",  "Button5", "Edit10", "Edit11", "Button6", "Edit12", "Edit13", "Edit14",
    "Edit17", "Edit18", "Button9", "Label9", "Edit19", "Edit20", "Button10", "Label12",
    "Edit21", "Edit22", "Edit23", "RadioGroup1", "Edit24", "Edit25", "Edit26", "Button11", "Edit27", "Edit28", "Label13",
    "Edit29", "Edit30", "Button12", "Edit31", "Edit32", "Button13", "Edit33", "Edit34", "Button14", "Edit35",
    "Button3",
};

}  // namespace numlark::controls
