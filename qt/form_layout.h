#pragma once

#include <QRect>

#include "form/form.h"

// Where every control of the window stands, in pixels of the client area
// (left, top, width, height), and how it looks. The view builds the widgets
// from these tables; each widget's object name is its control's name.
namespace numlark::layout {

inline constexpr QSize kClientArea{943, 571};

// Sans-serif faces in order of preference: Nimbus Sans and Liberation Sans
// come closest to the widths of the classic 8-point dialog font at 11
// pixels, so the spaced headers stay above their columns; DejaVu Sans is on
// every Debian system.
inline constexpr const char* kFontFamilies[] = {"Nimbus Sans", "Liberation Sans", "DejaVu Sans"};
inline constexpr int kWindowFontPixels = 11;
inline constexpr int kResultFontPixels = 16;
inline constexpr int kSignFontPixels = 19;

struct EditPlace {
  const char* name;
  EditControl CalculatorForm::*edit;
  QRect place;
  const char* role;  // what the field holds: the name a screen reader says
};

inline constexpr EditPlace kEdits[] = {
    {"Edit1", &CalculatorForm::mixedWhole, {26, 72, 33, 21}, QT_TRANSLATE_NOOP("Numlark", "whole part of the mixed number")},
    {"Edit2", &CalculatorForm::mixedNumerator, {74, 48, 33, 21}, QT_TRANSLATE_NOOP("Numlark", "numerator of the mixed number")},
    {"Edit3", &CalculatorForm::mixedDenominator, {74, 96, 33, 21}, QT_TRANSLATE_NOOP("Numlark", "denominator of the mixed number")},
    {"Edit4", &CalculatorForm::improperNumerator, {210, 48, 57, 21}, QT_TRANSLATE_NOOP("Numlark", "numerator of the improper fraction")},
    {"Edit5", &CalculatorForm::improperDenominator, {210, 96, 57, 21}, QT_TRANSLATE_NOOP("Numlark", "denominator of the improper fraction")},
    {"Edit6", &CalculatorForm::simplifiedNumerator, {338, 48, 57, 21}, QT_TRANSLATE_NOOP("Numlark", "numerator of the simplified fraction")},
    {"Edit7", &CalculatorForm::simplifiedDenominator, {338, 96, 57, 21}, QT_TRANSLATE_NOOP("Numlark", "denominator of the simplified fraction")},
    {"Edit8", &CalculatorForm::decimalValue, {474, 72, 121, 21}, QT_TRANSLATE_NOOP("Numlark", "decimal value of the simplified fraction")},
    {"Edit9", &CalculatorForm::decimalNumber, {50, 256, 121, 21}, QT_TRANSLATE_NOOP("Numlark", "decimal number to write as a fraction")},
    {"Edit10", &CalculatorForm::decimalFractionNumerator, {242, 240, 57, 21}, QT_TRANSLATE_NOOP("Numlark", "numerator of the decimal number as a fraction")},
    {"Edit11", &CalculatorForm::decimalFractionDenominator, {242, 288, 57, 21}, QT_TRANSLATE_NOOP("Numlark", "denominator of the decimal number as a fraction")},
    {"Edit12", &CalculatorForm::decimalMixedWhole, {370, 256, 57, 21}, QT_TRANSLATE_NOOP("Numlark", "whole part of the decimal number as a mixed number")},
    {"Edit13", &CalculatorForm::decimalMixedNumerator, {442, 240, 57, 21}, QT_TRANSLATE_NOOP("Numlark", "numerator of the decimal number as a mixed number")},
    {"Edit14", &CalculatorForm::decimalMixedDenominator, {442, 288, 57, 21}, QT_TRANSLATE_NOOP("Numlark", "denominator of the decimal number as a mixed number")},
    {"Edit15", &CalculatorForm::factorsNumber, {98, 136, 81, 21}, QT_TRANSLATE_NOOP("Numlark", "number whose factors are listed")},
    {"Edit16", &CalculatorForm::primeFactorsNumber, {122, 168, 121, 21}, QT_TRANSLATE_NOOP("Numlark", "number whose prime factors are listed")},
    {"Edit17", &CalculatorForm::multipleFirst, {186, 328, 121, 21}, QT_TRANSLATE_NOOP("Numlark", "first number of the smallest common denominator")},
    {"Edit18", &CalculatorForm::multipleSecond, {346, 328, 121, 21}, QT_TRANSLATE_NOOP("Numlark", "second number of the smallest common denominator")},
    {"Edit19", &CalculatorForm::divisorFirst, {186, 360, 121, 21}, QT_TRANSLATE_NOOP("Numlark", "first number of the greatest common divisor")},
    {"Edit20", &CalculatorForm::divisorSecond, {346, 360, 121, 21}, QT_TRANSLATE_NOOP("Numlark", "second number of the greatest common divisor")},
    {"Edit21", &CalculatorForm::firstWhole, {26, 448, 33, 21}, QT_TRANSLATE_NOOP("Numlark", "whole part of the first operand")},
    {"Edit22", &CalculatorForm::firstNumerator, {66, 424, 33, 21}, QT_TRANSLATE_NOOP("Numlark", "numerator of the first operand")},
    {"Edit23", &CalculatorForm::firstDenominator, {66, 480, 33, 21}, QT_TRANSLATE_NOOP("Numlark", "denominator of the first operand")},
    {"Edit24", &CalculatorForm::secondWhole, {178, 448, 33, 21}, QT_TRANSLATE_NOOP("Numlark", "whole part of the second operand")},
    {"Edit25", &CalculatorForm::secondNumerator, {218, 424, 33, 21}, QT_TRANSLATE_NOOP("Numlark", "numerator of the second operand")},
    {"Edit26", &CalculatorForm::secondDenominator, {218, 480, 33, 21}, QT_TRANSLATE_NOOP("Numlark", "denominator of the second operand")},
    {"Edit27", &CalculatorForm::firstConvertedNumerator, {306, 424, 65, 21}, QT_TRANSLATE_NOOP("Numlark", "numerator of the first operand as a fraction")},
    {"Edit28", &CalculatorForm::firstConvertedDenominator, {306, 480, 65, 21}, QT_TRANSLATE_NOOP("Numlark", "denominator of the first operand as a fraction")},
    {"Edit29", &CalculatorForm::secondConvertedNumerator, {402, 424, 65, 21}, QT_TRANSLATE_NOOP("Numlark", "numerator of the second operand as a fraction")},
    {"Edit30", &CalculatorForm::secondConvertedDenominator, {402, 480, 65, 21}, QT_TRANSLATE_NOOP("Numlark", "denominator of the second operand as a fraction")},
    {"Edit31", &CalculatorForm::unreducedNumerator, {506, 424, 65, 21}, QT_TRANSLATE_NOOP("Numlark", "numerator of the unreduced result")},
    {"Edit32", &CalculatorForm::unreducedDenominator, {506, 480, 65, 21}, QT_TRANSLATE_NOOP("Numlark", "denominator of the unreduced result")},
    {"Edit33", &CalculatorForm::reducedNumerator, {610, 424, 65, 21}, QT_TRANSLATE_NOOP("Numlark", "numerator of the reduced result")},
    {"Edit34", &CalculatorForm::reducedDenominator, {610, 480, 65, 21}, QT_TRANSLATE_NOOP("Numlark", "denominator of the reduced result")},
    {"Edit35", &CalculatorForm::reducedDecimal, {714, 448, 121, 21}, QT_TRANSLATE_NOOP("Numlark", "decimal value of the result")},
};

enum class LabelLook {
  Caption,  // window font, on the window's background
  Result,   // bold 16 pixels on white
  Sign,     // bold 19 pixels on white
};

// An answer runs at most this far right (the client area's width less the
// left margin); a longer one scrolls.
inline constexpr int kAnswersRightEdge = kClientArea.width() - 10;

// Labels size themselves to their text: only the top-left corner is fixed.
// A screen reader says a label's shown text; a result label adds its role.
struct LabelPlace {
  const char* name;
  LabelControl CalculatorForm::*label;
  QPoint place;
  LabelLook look;
  const char* role;  // nullptr: a caption, its text says it all
};

inline constexpr LabelPlace kLabels[] = {
    {"Label1", &CalculatorForm::mixedRowHeader, {34, 32}, LabelLook::Caption, nullptr},
    {"Label3", &CalculatorForm::factorsCaption, {34, 136}, LabelLook::Caption, nullptr},
    {"Label4", &CalculatorForm::factorsAnswer, {242, 136}, LabelLook::Result, QT_TRANSLATE_NOOP("Numlark", "list of factors")},
    {"Label5", &CalculatorForm::primeFactorsCaption, {34, 168}, LabelLook::Caption, nullptr},
    {"Label6", &CalculatorForm::primeFactorsAnswer, {306, 168}, LabelLook::Result, QT_TRANSLATE_NOOP("Numlark", "list of prime factors")},
    {"Label2", &CalculatorForm::decimalRowHeader, {50, 224}, LabelLook::Caption, nullptr},
    {"Label7", &CalculatorForm::multipleCaption, {34, 328}, LabelLook::Caption, nullptr},
    {"Label8", &CalculatorForm::multipleAnd, {322, 336}, LabelLook::Caption, nullptr},
    {"Label9", &CalculatorForm::multipleAnswer, {538, 328}, LabelLook::Result, QT_TRANSLATE_NOOP("Numlark", "smallest common multiple")},
    {"Label10", &CalculatorForm::divisorCaption, {34, 360}, LabelLook::Caption, nullptr},
    {"Label11", &CalculatorForm::divisorAnd, {314, 360}, LabelLook::Caption, nullptr},
    {"Label12", &CalculatorForm::divisorAnswer, {538, 360}, LabelLook::Result, QT_TRANSLATE_NOOP("Numlark", "greatest common divisor")},
    {"Label13", &CalculatorForm::operatorSign, {378, 448}, LabelLook::Sign, QT_TRANSLATE_NOOP("Numlark", "operator sign")},
};

// Every "=" looks the same, so each says to a screen reader what it does.
struct ButtonPlace {
  const char* name;
  QRect place;
  CalculatorForm::Step click;  // nullptr: the button does nothing
  const char* role;
};

inline constexpr ButtonPlace kEqualsButtons[] = {
    {"Button1", {146, 72, 41, 25}, &CalculatorForm::MixedNumberStep, QT_TRANSLATE_NOOP("Numlark", "convert the mixed number to the improper fraction")},
    {"Button2", {282, 72, 41, 25}, &CalculatorForm::SimplifiedFractionStep, QT_TRANSLATE_NOOP("Numlark", "simplify the fraction")},
    {"Button4", {410, 72, 41, 25}, &CalculatorForm::DecimalValueStep, QT_TRANSLATE_NOOP("Numlark", "write the fraction as a decimal number")},
    {"Button7", {186, 136, 41, 25}, &CalculatorForm::FactorsStep, QT_TRANSLATE_NOOP("Numlark", "list the factors")},
    {"Button8", {250, 168, 41, 25}, &CalculatorForm::PrimeFactorsStep, QT_TRANSLATE_NOOP("Numlark", "list the prime factors")},
    {"Button5", {186, 256, 41, 25}, &CalculatorForm::DecimalFractionStep, QT_TRANSLATE_NOOP("Numlark", "write the decimal number as a fraction")},
    {"Button6", {314, 256, 41, 25}, &CalculatorForm::DecimalMixedNumberStep, QT_TRANSLATE_NOOP("Numlark", "write the fraction as a mixed number")},
    {"Button9", {482, 328, 41, 25}, &CalculatorForm::CommonMultipleStep, QT_TRANSLATE_NOOP("Numlark", "find the smallest common multiple")},
    {"Button10", {482, 360, 41, 25}, &CalculatorForm::CommonDivisorStep, QT_TRANSLATE_NOOP("Numlark", "find the greatest common divisor")},
    {"Button11", {258, 448, 41, 25}, &CalculatorForm::ArithmeticStep, QT_TRANSLATE_NOOP("Numlark", "calculate the arithmetic row")},
    // Only signs between the columns of the working.
    {"Button12", {474, 448, 25, 25}, nullptr, QT_TRANSLATE_NOOP("Numlark", "equals")},
    {"Button13", {578, 448, 25, 25}, nullptr, QT_TRANSLATE_NOOP("Numlark", "equals")},
    {"Button14", {682, 448, 25, 25}, nullptr, QT_TRANSLATE_NOOP("Numlark", "equals")},
};

inline constexpr const char* kOutButtonName = "Button3";
inline constexpr QRect kOutButton{346, 536, 75, 25};
inline constexpr const char* kOutButtonText = QT_TRANSLATE_NOOP("Numlark", "out");
inline constexpr const char* kOutButtonRole = QT_TRANSLATE_NOOP("Numlark", "end the program");

enum class PanelLook {
  Separator,    // between sections, in the highlight colour
  FractionBar,  // black, between a numerator and its denominator
};

struct PanelPlace {
  const char* name;
  QRect place;
  PanelLook look;
};

inline constexpr PanelPlace kPanels[] = {
    {"Panel11", {10, 0, 833, 9}, PanelLook::Separator},   {"Panel6", {10, 120, 833, 9}, PanelLook::Separator},
    {"Panel7", {10, 200, 833, 9}, PanelLook::Separator},  {"Panel8", {10, 312, 833, 9}, PanelLook::Separator},
    {"Panel9", {10, 392, 833, 9}, PanelLook::Separator},  {"Panel1", {74, 80, 33, 9}, PanelLook::FractionBar},
    {"Panel2", {210, 80, 57, 9}, PanelLook::FractionBar}, {"Panel3", {338, 80, 57, 9}, PanelLook::FractionBar},
    {"Panel4", {242, 272, 57, 9}, PanelLook::FractionBar}, {"Panel5", {442, 272, 57, 9}, PanelLook::FractionBar},
    {"Panel10", {66, 456, 33, 9}, PanelLook::FractionBar}, {"Panel12", {218, 456, 33, 9}, PanelLook::FractionBar},
    {"Panel13", {306, 456, 65, 9}, PanelLook::FractionBar}, {"Panel14", {402, 456, 65, 9}, PanelLook::FractionBar},
    {"Panel15", {506, 456, 65, 9}, PanelLook::FractionBar}, {"Panel16", {610, 456, 65, 9}, PanelLook::FractionBar},
};

inline constexpr const char* kRadioGroupName = "RadioGroup1";
inline constexpr QRect kRadioGroup{106, 408, 65, 105};
inline constexpr const char* kRadioGroupRole = QT_TRANSLATE_NOOP("Numlark", "operation");

// Below the decimal value of the arithmetic row, where nothing else stands.
inline constexpr const char* kActivityName = "ArithmeticActivity";
inline constexpr QRect kActivity{714, 480, 121, 12};
inline constexpr const char* kActivityRole = QT_TRANSLATE_NOOP("Numlark", "working");

// The keyboard order; panels and captions take no focus. The answers (the
// result labels) are extra stops after the controls of their section, so the
// order of the fields and buttons stays as it was.
inline constexpr const char* kTabOrder[] = {
    "Edit1",  "Edit2",  "Edit3",  "Button1",  "Edit4",  "Edit5",  "Button2",     "Edit6",    "Edit7",  "Button3",
    "Button4", "Edit8", "Edit9",  "Button5",  "Edit10", "Edit11", "Button6",     "Edit12",   "Edit13", "Edit14",
    "Edit15", "Button7", "Edit16", "Button8", "Label4", "Label6",
    "Edit17", "Edit18", "Button9",     "Edit19",   "Edit20", "Button10", "Label9", "Label12",
    "Edit21", "Edit22", "Edit23", "Edit24",   "Edit25", "Edit26", "RadioGroup1", "Button11", "Edit27", "Edit28",
    "Edit29", "Edit30", "Button12", "Edit31", "Edit32", "Button13", "Edit34",    "Button14", "Edit35", "Edit33",
    "Label13",
};

}  // namespace numlark::layout
