#pragma once

#include <array>
#include <cstddef>
#include <iterator>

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

// The window is a column of bands, one for each section or pair of
// sections that share a line of messages, from top to bottom. A control's
// place is given within its band; the band's top follows from the bands
// above it, so a band that grows or is inserted moves no other control.
enum class Band { MixedNumber, Factors, DecimalNumber, MultipleDivisor, Arithmetic };

// Each band ends in its line of messages: a section's failure or why its
// answers wait, across the section, starting empty. A screen reader says
// what the line says; its role names whose line it is.
struct MessageLineEntry {
  const char* name;
  MessageLineControl CalculatorForm::*line;
  Point place;
  const char* role;
};

// A message line is one line of the window's font, and the lowest control
// of its band: below it the band ends.
inline constexpr int kMessageLineHeight = 16;
inline constexpr int kBelowMessageLine = 2;

struct BandEntry {
  Band band;
  MessageLineEntry messageLine;  // placed within the band
};

inline constexpr BandEntry kBands[] = {
    {Band::MixedNumber, {"MixedNumberMessage", &CalculatorForm::mixedRowMessage, {34, 120}, QT_TRANSLATE_NOOP("Numlark", "message of the mixed number row")}},
    {Band::Factors, {"FactorsMessage", &CalculatorForm::factorsMessage, {34, 80}, QT_TRANSLATE_NOOP("Numlark", "message of the factors")}},
    {Band::DecimalNumber, {"DecimalNumberMessage", &CalculatorForm::decimalRowMessage, {34, 112}, QT_TRANSLATE_NOOP("Numlark", "message of the decimal number row")}},
    {Band::MultipleDivisor, {"MultipleDivisorMessage", &CalculatorForm::multipleDivisorMessage, {34, 80}, QT_TRANSLATE_NOOP("Numlark", "message of the common multiple and divisor")}},
    {Band::Arithmetic, {"ArithmeticMessage", &CalculatorForm::arithmeticMessage, {34, 128}, QT_TRANSLATE_NOOP("Numlark", "message of the arithmetic row")}},
};

constexpr bool InBandOrder() {
  for (std::size_t i = 0; i < std::size(kBands); ++i)
    if (kBands[i].band != static_cast<Band>(i)) return false;
  return true;
}
static_assert(InBandOrder(), "one band entry for each band, in the order of the enum");

constexpr int BandHeight(Band band) {
  return kBands[static_cast<std::size_t>(band)].messageLine.place.top + kMessageLineHeight + kBelowMessageLine;
}
constexpr int BandTop(Band band) {
  int top = 0;
  for (std::size_t i = 0; i < static_cast<std::size_t>(band); ++i) top += BandHeight(static_cast<Band>(i));
  return top;
}
inline constexpr int kBandsBottom = [] {
  int bottom = 0;
  for (const BandEntry& entry : kBands) bottom += BandHeight(entry.band);
  return bottom;
}();

// A place within a band, as a place of the client area.
constexpr Rect InBand(Band band, Rect place) { return {place.left, BandTop(band) + place.top, place.width, place.height}; }
constexpr Point InBand(Band band, Point place) { return {place.left, BandTop(band) + place.top}; }

inline constexpr auto kMessageLines = [] {
  std::array<MessageLineEntry, std::size(kBands)> lines{};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    lines[i] = kBands[i].messageLine;
    lines[i].place = InBand(kBands[i].band, lines[i].place);
  }
  return lines;
}();

// "out" stands below the bands, and the client area ends below it.
inline constexpr struct {
  const char* name;
  Rect place;
  const char* text;
  const char* role;
} kOutButton{"Button3", {346, kBandsBottom + 16, 75, 25}, QT_TRANSLATE_NOOP("Numlark", "out"),
             QT_TRANSLATE_NOOP("Numlark", "end the program")};

inline constexpr struct {
  int width;
  int height;
} kClientArea{943, kOutButton.place.top + kOutButton.place.height + 10};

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
    {"Edit1", &CalculatorForm::mixedWhole, InBand(Band::MixedNumber, {26, 72, 33, 21}), "2", {.maxLength = 4}, QT_TRANSLATE_NOOP("Numlark", "whole part of the mixed number")},
    {"Edit2", &CalculatorForm::mixedNumerator, InBand(Band::MixedNumber, {74, 48, 33, 21}), "3", {.maxLength = 4}, QT_TRANSLATE_NOOP("Numlark", "numerator of the mixed number")},
    {"Edit3", &CalculatorForm::mixedDenominator, InBand(Band::MixedNumber, {74, 96, 33, 21}), "9", {.maxLength = 4}, QT_TRANSLATE_NOOP("Numlark", "denominator of the mixed number")},
    {"Edit4", &CalculatorForm::improperNumerator, InBand(Band::MixedNumber, {210, 48, 57, 21}), "21", {}, QT_TRANSLATE_NOOP("Numlark", "numerator of the improper fraction")},
    {"Edit5", &CalculatorForm::improperDenominator, InBand(Band::MixedNumber, {210, 96, 57, 21}), "9", {}, QT_TRANSLATE_NOOP("Numlark", "denominator of the improper fraction")},
    {"Edit6", &CalculatorForm::simplifiedNumerator, InBand(Band::MixedNumber, {338, 48, 57, 21}), "7", {.readOnly = true}, QT_TRANSLATE_NOOP("Numlark", "numerator of the simplified fraction")},
    {"Edit7", &CalculatorForm::simplifiedDenominator, InBand(Band::MixedNumber, {338, 96, 57, 21}), "3", {.readOnly = true}, QT_TRANSLATE_NOOP("Numlark", "denominator of the simplified fraction")},
    {"Edit8", &CalculatorForm::decimalValue, InBand(Band::MixedNumber, {474, 72, 121, 21}), "", {.readOnly = true}, QT_TRANSLATE_NOOP("Numlark", "decimal value of the simplified fraction")},
    // Written with the form's decimal separator in place of the point.
    {"Edit9", &CalculatorForm::decimalNumber, InBand(Band::DecimalNumber, {50, 56, 121, 21}), "9.876", {.maxLength = 8}, QT_TRANSLATE_NOOP("Numlark", "decimal number to write as a fraction")},
    {"Edit10", &CalculatorForm::decimalFractionNumerator, InBand(Band::DecimalNumber, {242, 40, 57, 21}), "", {.readOnly = true}, QT_TRANSLATE_NOOP("Numlark", "numerator of the decimal number as a fraction")},
    {"Edit11", &CalculatorForm::decimalFractionDenominator, InBand(Band::DecimalNumber, {242, 88, 57, 21}), "", {.readOnly = true}, QT_TRANSLATE_NOOP("Numlark", "denominator of the decimal number as a fraction")},
    {"Edit12", &CalculatorForm::decimalMixedWhole, InBand(Band::DecimalNumber, {370, 56, 57, 21}), "", {.readOnly = true}, QT_TRANSLATE_NOOP("Numlark", "whole part of the decimal number as a mixed number")},
    {"Edit13", &CalculatorForm::decimalMixedNumerator, InBand(Band::DecimalNumber, {442, 40, 57, 21}), "", {.readOnly = true}, QT_TRANSLATE_NOOP("Numlark", "numerator of the decimal number as a mixed number")},
    {"Edit14", &CalculatorForm::decimalMixedDenominator, InBand(Band::DecimalNumber, {442, 88, 57, 21}), "", {.readOnly = true}, QT_TRANSLATE_NOOP("Numlark", "denominator of the decimal number as a mixed number")},
    {"Edit15", &CalculatorForm::factorsNumber, InBand(Band::Factors, {98, 16, 81, 21}), "10", {.maxLength = 8}, QT_TRANSLATE_NOOP("Numlark", "number whose factors are listed")},
    {"Edit16", &CalculatorForm::primeFactorsNumber, InBand(Band::Factors, {122, 48, 121, 21}), "10", {}, QT_TRANSLATE_NOOP("Numlark", "number whose prime factors are listed")},
    {"Edit17", &CalculatorForm::multipleFirst, InBand(Band::MultipleDivisor, {186, 16, 121, 21}), "12", {}, QT_TRANSLATE_NOOP("Numlark", "first number of the smallest common denominator")},
    {"Edit18", &CalculatorForm::multipleSecond, InBand(Band::MultipleDivisor, {346, 16, 121, 21}), "15", {}, QT_TRANSLATE_NOOP("Numlark", "second number of the smallest common denominator")},
    {"Edit19", &CalculatorForm::divisorFirst, InBand(Band::MultipleDivisor, {186, 48, 121, 21}), "12", {}, QT_TRANSLATE_NOOP("Numlark", "first number of the greatest common divisor")},
    {"Edit20", &CalculatorForm::divisorSecond, InBand(Band::MultipleDivisor, {346, 48, 121, 21}), "15", {}, QT_TRANSLATE_NOOP("Numlark", "second number of the greatest common divisor")},
    {"Edit21", &CalculatorForm::firstWhole, InBand(Band::Arithmetic, {26, 56, 33, 21}), "3", {}, QT_TRANSLATE_NOOP("Numlark", "whole part of the first operand")},
    {"Edit22", &CalculatorForm::firstNumerator, InBand(Band::Arithmetic, {66, 32, 33, 21}), "3", {}, QT_TRANSLATE_NOOP("Numlark", "numerator of the first operand")},
    {"Edit23", &CalculatorForm::firstDenominator, InBand(Band::Arithmetic, {66, 88, 33, 21}), "9", {}, QT_TRANSLATE_NOOP("Numlark", "denominator of the first operand")},
    {"Edit24", &CalculatorForm::secondWhole, InBand(Band::Arithmetic, {178, 56, 33, 21}), "2", {}, QT_TRANSLATE_NOOP("Numlark", "whole part of the second operand")},
    {"Edit25", &CalculatorForm::secondNumerator, InBand(Band::Arithmetic, {218, 32, 33, 21}), "2", {}, QT_TRANSLATE_NOOP("Numlark", "numerator of the second operand")},
    {"Edit26", &CalculatorForm::secondDenominator, InBand(Band::Arithmetic, {218, 88, 33, 21}), "3", {}, QT_TRANSLATE_NOOP("Numlark", "denominator of the second operand")},
    {"Edit27", &CalculatorForm::firstConvertedNumerator, InBand(Band::Arithmetic, {306, 32, 65, 21}), "", {.readOnly = true}, QT_TRANSLATE_NOOP("Numlark", "numerator of the first operand as a fraction")},
    {"Edit28", &CalculatorForm::firstConvertedDenominator, InBand(Band::Arithmetic, {306, 88, 65, 21}), "", {.readOnly = true}, QT_TRANSLATE_NOOP("Numlark", "denominator of the first operand as a fraction")},
    {"Edit29", &CalculatorForm::secondConvertedNumerator, InBand(Band::Arithmetic, {402, 32, 65, 21}), "", {.readOnly = true}, QT_TRANSLATE_NOOP("Numlark", "numerator of the second operand as a fraction")},
    {"Edit30", &CalculatorForm::secondConvertedDenominator, InBand(Band::Arithmetic, {402, 88, 65, 21}), "", {.readOnly = true}, QT_TRANSLATE_NOOP("Numlark", "denominator of the second operand as a fraction")},
    {"Edit31", &CalculatorForm::unreducedNumerator, InBand(Band::Arithmetic, {506, 32, 65, 21}), "", {.readOnly = true}, QT_TRANSLATE_NOOP("Numlark", "numerator of the unreduced result")},
    {"Edit32", &CalculatorForm::unreducedDenominator, InBand(Band::Arithmetic, {506, 88, 65, 21}), "", {.readOnly = true}, QT_TRANSLATE_NOOP("Numlark", "denominator of the unreduced result")},
    {"Edit33", &CalculatorForm::reducedNumerator, InBand(Band::Arithmetic, {610, 32, 65, 21}), "", {}, QT_TRANSLATE_NOOP("Numlark", "numerator of the reduced result")},
    {"Edit34", &CalculatorForm::reducedDenominator, InBand(Band::Arithmetic, {610, 88, 65, 21}), "", {}, QT_TRANSLATE_NOOP("Numlark", "denominator of the reduced result")},
    {"Edit35", &CalculatorForm::reducedDecimal, InBand(Band::Arithmetic, {714, 56, 121, 21}), "", {}, QT_TRANSLATE_NOOP("Numlark", "decimal value of the result")},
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
    {"Label1", &CalculatorForm::mixedRowHeader, InBand(Band::MixedNumber, Point{34, 32}), LabelLook::Caption,
     QT_TRANSLATE_NOOP("Numlark",
                       "This mixed number               =           this untrue fraction   =    this fraction "
                       "simplified    =              This decimal number "),
     nullptr},
    {"Label3", &CalculatorForm::factorsCaption, InBand(Band::Factors, Point{28, 16}), LabelLook::Caption, QT_TRANSLATE_NOOP("Numlark", "Factors of "), nullptr},
    {"Label4", &CalculatorForm::factorsAnswer, InBand(Band::Factors, Point{242, 16}), LabelLook::Result, "1 , 2 , 5 , 10", QT_TRANSLATE_NOOP("Numlark", "list of factors")},
    {"Label5", &CalculatorForm::primeFactorsCaption, InBand(Band::Factors, Point{28, 48}), LabelLook::Caption, QT_TRANSLATE_NOOP("Numlark", "Prime factors of "), nullptr},
    {"Label6", &CalculatorForm::primeFactorsAnswer, InBand(Band::Factors, Point{306, 48}), LabelLook::Result, "2 , 5", QT_TRANSLATE_NOOP("Numlark", "list of prime factors")},
    {"Label2", &CalculatorForm::decimalRowHeader, InBand(Band::DecimalNumber, Point{50, 24}), LabelLook::Caption,
     QT_TRANSLATE_NOOP("Numlark",
                       "This decimal number                 =           this fraction              =              this "
                       "mixed number"),
     nullptr},
    {"Label7", &CalculatorForm::multipleCaption, InBand(Band::MultipleDivisor, Point{28, 16}), LabelLook::Caption, QT_TRANSLATE_NOOP("Numlark", "Smallest common denominator"), nullptr},
    {"Label8", &CalculatorForm::multipleAnd, InBand(Band::MultipleDivisor, Point{322, 16}), LabelLook::Caption, QT_TRANSLATE_NOOP("Numlark", "en"), nullptr},
    {"Label9", &CalculatorForm::multipleAnswer, InBand(Band::MultipleDivisor, Point{538, 16}), LabelLook::Result, "60", QT_TRANSLATE_NOOP("Numlark", "smallest common multiple")},
    {"Label10", &CalculatorForm::divisorCaption, InBand(Band::MultipleDivisor, Point{28, 48}), LabelLook::Caption, QT_TRANSLATE_NOOP("Numlark", "Greatest common divider"), nullptr},
    {"Label11", &CalculatorForm::divisorAnd, InBand(Band::MultipleDivisor, Point{322, 48}), LabelLook::Caption, QT_TRANSLATE_NOOP("Numlark", "en"), nullptr},
    {"Label12", &CalculatorForm::divisorAnswer, InBand(Band::MultipleDivisor, Point{538, 48}), LabelLook::Result, "3", QT_TRANSLATE_NOOP("Numlark", "greatest common divisor")},
    {"Label13", &CalculatorForm::operatorSign, InBand(Band::Arithmetic, Point{378, 56}), LabelLook::Sign, "+", QT_TRANSLATE_NOOP("Numlark", "operator sign")},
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
                   InBand(Band::Arithmetic, {106, 16, 65, 105}),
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
} kArithmeticActivity{"ArithmeticActivity", &CalculatorForm::arithmeticBusy, InBand(Band::Arithmetic, {714, 88, 121, 12}),
                      QT_TRANSLATE_NOOP("Numlark", "working")};

// Every "=" looks the same, so each says to a screen reader what it does.
struct ButtonEntry {
  const char* name;
  Rect place;
  CalculatorForm::Step click;  // nullptr: the button does nothing
  const char* role;
};

inline constexpr ButtonEntry kEqualsButtons[] = {
    {"Button1", InBand(Band::MixedNumber, {146, 72, 41, 25}), &CalculatorForm::MixedNumberStep, QT_TRANSLATE_NOOP("Numlark", "convert the mixed number to the improper fraction")},
    {"Button2", InBand(Band::MixedNumber, {282, 72, 41, 25}), &CalculatorForm::SimplifiedFractionStep, QT_TRANSLATE_NOOP("Numlark", "simplify the fraction")},
    {"Button4", InBand(Band::MixedNumber, {410, 72, 41, 25}), &CalculatorForm::DecimalValueStep, QT_TRANSLATE_NOOP("Numlark", "write the fraction as a decimal number")},
    {"Button7", InBand(Band::Factors, {186, 16, 41, 25}), &CalculatorForm::FactorsStep, QT_TRANSLATE_NOOP("Numlark", "list the factors")},
    {"Button8", InBand(Band::Factors, {250, 48, 41, 25}), &CalculatorForm::PrimeFactorsStep, QT_TRANSLATE_NOOP("Numlark", "list the prime factors")},
    {"Button5", InBand(Band::DecimalNumber, {186, 56, 41, 25}), &CalculatorForm::DecimalFractionStep, QT_TRANSLATE_NOOP("Numlark", "write the decimal number as a fraction")},
    {"Button6", InBand(Band::DecimalNumber, {314, 56, 41, 25}), &CalculatorForm::DecimalMixedNumberStep, QT_TRANSLATE_NOOP("Numlark", "write the fraction as a mixed number")},
    {"Button9", InBand(Band::MultipleDivisor, {482, 16, 41, 25}), &CalculatorForm::CommonMultipleStep, QT_TRANSLATE_NOOP("Numlark", "find the smallest common multiple")},
    {"Button10", InBand(Band::MultipleDivisor, {482, 48, 41, 25}), &CalculatorForm::CommonDivisorStep, QT_TRANSLATE_NOOP("Numlark", "find the greatest common divisor")},
    {"Button11", InBand(Band::Arithmetic, {258, 56, 41, 25}), &CalculatorForm::ArithmeticStep, QT_TRANSLATE_NOOP("Numlark", "calculate the arithmetic row")},
    // Only signs between the columns of the working.
    {"Button12", InBand(Band::Arithmetic, {474, 56, 25, 25}), nullptr, QT_TRANSLATE_NOOP("Numlark", "equals")},
    {"Button13", InBand(Band::Arithmetic, {578, 56, 25, 25}), nullptr, QT_TRANSLATE_NOOP("Numlark", "equals")},
    {"Button14", InBand(Band::Arithmetic, {682, 56, 25, 25}), nullptr, QT_TRANSLATE_NOOP("Numlark", "equals")},
};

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
    {"Panel11", InBand(Band::MixedNumber, {10, 0, 833, 9}), PanelLook::Separator},   {"Panel6", InBand(Band::Factors, {10, 0, 833, 9}), PanelLook::Separator},
    {"Panel7", InBand(Band::DecimalNumber, {10, 0, 833, 9}), PanelLook::Separator},  {"Panel8", InBand(Band::MultipleDivisor, {10, 0, 833, 9}), PanelLook::Separator},
    {"Panel9", InBand(Band::Arithmetic, {10, 0, 833, 9}), PanelLook::Separator},  {"Panel1", InBand(Band::MixedNumber, {74, 80, 33, 9}), PanelLook::FractionBar},
    {"Panel2", InBand(Band::MixedNumber, {210, 80, 57, 9}), PanelLook::FractionBar}, {"Panel3", InBand(Band::MixedNumber, {338, 80, 57, 9}), PanelLook::FractionBar},
    {"Panel4", InBand(Band::DecimalNumber, {242, 72, 57, 9}), PanelLook::FractionBar}, {"Panel5", InBand(Band::DecimalNumber, {442, 72, 57, 9}), PanelLook::FractionBar},
    {"Panel10", InBand(Band::Arithmetic, {66, 64, 33, 9}), PanelLook::FractionBar}, {"Panel12", InBand(Band::Arithmetic, {218, 64, 33, 9}), PanelLook::FractionBar},
    {"Panel13", InBand(Band::Arithmetic, {306, 64, 65, 9}), PanelLook::FractionBar}, {"Panel14", InBand(Band::Arithmetic, {402, 64, 65, 9}), PanelLook::FractionBar},
    {"Panel15", InBand(Band::Arithmetic, {506, 64, 65, 9}), PanelLook::FractionBar}, {"Panel16", InBand(Band::Arithmetic, {610, 64, 65, 9}), PanelLook::FractionBar},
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
