/*
 * Builds the row that links four forms of one value: mixed number, improper fraction, fraction in
 * lowest terms and decimal number. The first two can both be typed, and improperTypedLast_ decides
 * which of them is the source and which the answer. The improper fraction then feeds the
 * simplified one, whose change in turn calls for a new decimal value. With the start texts, 2 3/9
 * is 21/9, since 2 x 9 + 3 = 21, and dividing both parts by 3 gives 7/3.
 */
#pragma once

#include <vector>

#include "form/practice_check.h"
#include "form/unit_controls.h"
#include "sections/mixed_number.h"
#include "sections/simplified_fraction.h"

namespace numlark {

// The mixed number and its improper fraction, both ways, that fraction in
// lowest terms and its decimal value.
template <class Form>
class MixedNumberRowUnit {
 public:
  using Self = MixedNumberRowUnit;
  static constexpr controls::Band kBand = controls::Band::MixedNumber;

  EditControl mixedWhole;
  EditControl mixedNumerator;
  EditControl mixedDenominator;
  EditControl improperNumerator;
  EditControl improperDenominator;
  EditControl simplifiedNumerator;
  EditControl simplifiedDenominator;
  EditControl decimalValue;
  LabelControl mixedRowHeader;

  // One step with two directions: the side the pupil typed into last is
  // converted into the other.
  std::optional<Failure> MixedNumberStep() { return static_cast<Form&>(*this).PerformStep(&Self::MixedNumberStep); }
  // Needs no direction of its own: it reads the improper fraction, whether that was typed or
  // converted.
  std::optional<Failure> SimplifiedFractionStep() { return static_cast<Form&>(*this).PerformStep(&Self::SimplifiedFractionStep); }
  std::optional<Failure> DecimalValueStep() { return static_cast<Form&>(*this).PerformStep(&Self::DecimalValueStep); }

  // The entries hold pointers to this unit's controls, and the lambdas capture this, so the result
  // must not outlive the unit or be used after the unit has moved.
  std::vector<Calculation> Calculations() {
    constexpr ReasonId kWholeNumbers = ReasonId::WaitingForWholeNumbers;
    // This list and the next swap parts between the two directions: what one direction reads, the
    // other answers.
    const std::vector<Control*> mixed{&mixedWhole, &mixedNumerator, &mixedDenominator};
    const std::vector<Control*> improper{&improperNumerator, &improperDenominator};
    using M = MixedNumberField;
    // Both directions get the same roles, mixed and improper alike, so ConvertMixedNumber can
    // serve either one.
    const std::vector<Field*> mixedRow = ByRole<M>({{M::mixedWhole, &mixedWhole}, {M::mixedNumerator, &mixedNumerator},
                                                    {M::mixedDenominator, &mixedDenominator}, {M::improperNumerator, &improperNumerator},
                                                    {M::improperDenominator, &improperDenominator}});
    using S = SimplifiedFractionField;
    // The improper fields appear here as well, under roles of another enum, because the
    // simplifying and decimal rules start from them.
    const std::vector<Field*> simplified = ByRole<S>({{S::improperNumerator, &improperNumerator}, {S::improperDenominator, &improperDenominator},
                                                      {S::simplifiedNumerator, &simplifiedNumerator},
                                                      {S::simplifiedDenominator, &simplifiedDenominator}, {S::decimalValue, &decimalValue}});
    // The first two entries share one step, and their applies conditions are exact opposites, so
    // one and only one of them holds at a time. Their choose functions set the flag to match their
    // own side, and each entry sets its own change flag while clearing that of the other, which
    // keeps the two directions from both being due. If the pupil types 22 over 9, the second entry
    // is the one that fits: 22 = 2 x 9 + 4, so the mixed side becomes 2 4/9. The simplifying entry
    // is the only one that names no flag to set.
    return {
        {.step = &Self::MixedNumberStep, .rules = Rules(ConvertMixedNumber), .fields = mixedRow, .reads = mixed, .watches = mixed,
         .answers = {&improperNumerator, &improperDenominator}, .sets = &ChangedFlags::mixedChanged, .clears = &ChangedFlags::improperChanged,
         .waitingFor = kWholeNumbers, .applies = [this] { return !improperTypedLast_; }, .choose = [this] { improperTypedLast_ = false; }},
        {.step = &Self::MixedNumberStep, .rules = Rules(ConvertMixedNumber), .fields = mixedRow, .reads = improper, .watches = improper,
         .answers = {&mixedWhole, &mixedNumerator, &mixedDenominator}, .sets = &ChangedFlags::improperChanged, .clears = &ChangedFlags::mixedChanged,
         .waitingFor = kWholeNumbers, .applies = [this] { return improperTypedLast_; }, .choose = [this] { improperTypedLast_ = true; }},
        {.step = &Self::SimplifiedFractionStep, .rules = Rules(ReduceFraction), .fields = simplified, .reads = improper, .watches = improper,
         .answers = {&simplifiedNumerator, &simplifiedDenominator}, .waitingFor = kWholeNumbers},
        // The decimal value is that of the fraction in lowest terms: it runs
        // again when those change, though it reads the improper fraction.
        {.step = &Self::DecimalValueStep, .rules = Rules(WriteDecimalValue), .fields = simplified, .reads = improper,
         .watches = {&simplifiedNumerator, &simplifiedDenominator}, .answers = {&decimalValue}, .sets = &ChangedFlags::simplifiedChanged,
         .waitingFor = kWholeNumbers},
    };
  }

  std::vector<PracticeCheck> PracticeChecks() {
    using enum practice::Question;
    // Only the way from mixed to improper is practised here, although the step can run both ways.
    // The decimal question gives the simplified fields, while the calculation reads the improper
    // ones; both fractions have the same value.
    return {{&Self::MixedNumberStep, MixedToImproper, {&mixedWhole, &mixedNumerator, &mixedDenominator}, {&improperNumerator, &improperDenominator}},
            {&Self::SimplifiedFractionStep, LowestTerms, {&improperNumerator, &improperDenominator}, {&simplifiedNumerator, &simplifiedDenominator}},
            {&Self::DecimalValueStep, DecimalValue, {&simplifiedNumerator, &simplifiedDenominator}, {&decimalValue}}};
  }

  // Four characters in each mixed field bound the typed numbers: the largest improper numerator is
  // 9999 x 9999 + 9999 = 99990000. The improper fields stay editable because the pupil may start
  // from that side, while the simplified and decimal fields are answers only.
  static constexpr controls::EditEntryOf<Self> kEdits[] = {
      {"Edit1", &Self::mixedWhole, {26, 72, 33, 21}, "2", {.maxLength = 4}, QT_TRANSLATE_NOOP("Numlark", "whole part of the mixed number")},
      {"Edit2", &Self::mixedNumerator, {74, 48, 33, 21}, "3", {.maxLength = 4}, QT_TRANSLATE_NOOP("Numlark", "numerator of the mixed number")},
      {"Edit3", &Self::mixedDenominator, {74, 96, 33, 21}, "9", {.maxLength = 4}, QT_TRANSLATE_NOOP("Numlark", "denominator of the mixed number")},
      {"Edit4", &Self::improperNumerator, {210, 48, 57, 21}, "21", {}, QT_TRANSLATE_NOOP("Numlark", "numerator of the improper fraction")},
      {"Edit5", &Self::improperDenominator, {210, 96, 57, 21}, "9", {}, QT_TRANSLATE_NOOP("Numlark", "denominator of the improper fraction")},
      {"Edit6", &Self::simplifiedNumerator, {338, 48, 57, 21}, "7", {.readOnly = true}, QT_TRANSLATE_NOOP("Numlark", "numerator of the simplified fraction")},
      {"Edit7", &Self::simplifiedDenominator, {338, 96, 57, 21}, "3", {.readOnly = true}, QT_TRANSLATE_NOOP("Numlark", "denominator of the simplified fraction")},
      {"Edit8", &Self::decimalValue, {474, 72, 121, 21}, "", {.readOnly = true}, QT_TRANSLATE_NOOP("Numlark", "decimal value of the simplified fraction")},
  };
  static constexpr controls::LabelEntryOf<Self> kLabels[] = {
      // The runs of spaces place the words above their columns.
      {"Label1", &Self::mixedRowHeader, {34, 32}, controls::LabelLook::Caption,
       QT_TRANSLATE_NOOP("Numlark",
                         "This mixed number               =           this untrue fraction   =    this fraction "
                         "simplified    =              This decimal number "),
       nullptr},
  };
  // A single button serves both directions of MixedNumberStep; its description mentions the one
  // that applies at the start.
  static constexpr controls::ButtonEntryOf<Self> kButtons[] = {
      {"Button1", {146, 72, 41, 25}, &Self::MixedNumberStep, QT_TRANSLATE_NOOP("Numlark", "convert the mixed number to the improper fraction")},
      {"Button2", {282, 72, 41, 25}, &Self::SimplifiedFractionStep, QT_TRANSLATE_NOOP("Numlark", "simplify the fraction")},
      {"Button4", {410, 72, 41, 25}, &Self::DecimalValueStep, QT_TRANSLATE_NOOP("Numlark", "write the fraction as a decimal number")},
  };
  // The bars line up with the fields they divide: the upper ones end at 48 + 21 = 69, the bars
  // fill 80 to 89 and the lower ones start at 96. Move a fraction and its bar together.
  static constexpr controls::PanelEntry kBars[] = {
      {"Panel1", {74, 80, 33, 9}, controls::PanelLook::FractionBar},
      {"Panel2", {210, 80, 57, 9}, controls::PanelLook::FractionBar},
      {"Panel3", {338, 80, 57, 9}, controls::PanelLook::FractionBar},
  };
  // Follows the row from left to right, with each button between the fields it reads and those it
  // fills.
  static constexpr const char* kTabOrder[] = {"Edit1", "Edit2", "Edit3", "Button1", "Edit4", "Edit5", "Button2", "Edit6", "Edit7", "Button4", "Edit8"};
  // The start texts are worked out at the first tick, the mixed number into
  // the fraction.
  static constexpr controls::StartFlag kStartFlags[] = {
      {&ChangedFlags::mixedChanged, true}, {&ChangedFlags::improperChanged, false}, {&ChangedFlags::simplifiedChanged, true}};

 private:
  // False selects the direction from mixed to improper, which must agree with kStartFlags, where
  // mixedChanged is raised and improperChanged is not. It changes only through the choose
  // functions in Calculations.
  bool improperTypedLast_ = false;
};

}  // namespace numlark
