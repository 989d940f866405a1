/*
 * Builds a row that works in two linked stages: a typed decimal number becomes a fraction, and
 * that fraction becomes a mixed number. The fraction fields are the answers of the first
 * calculation and the input of the second, so a new decimal number carries through the whole row.
 * Only the decimal number can be typed; the other five fields are read-only and start empty. The
 * raised start flag is there to have them filled from the start text.
 */
#pragma once

#include <vector>

#include "form/practice_check.h"
#include "form/unit_controls.h"
#include "sections/decimal_row.h"

namespace numlark {

// A decimal number as a fraction, and that fraction as a mixed number.
template <class Form>
class DecimalRowUnit {
 public:
  using Self = DecimalRowUnit;
  static constexpr controls::Band kBand = controls::Band::DecimalNumber;

  LabelControl decimalRowHeader;
  EditControl decimalNumber;
  EditControl decimalFractionNumerator;
  EditControl decimalFractionDenominator;
  EditControl decimalMixedWhole;
  EditControl decimalMixedNumerator;
  EditControl decimalMixedDenominator;

  // Passes its own address, which matches .step of the first calculation; the cast needs Form to
  // derive from this unit.
  std::optional<Failure> DecimalFractionStep() { return static_cast<Form&>(*this).PerformStep(&Self::DecimalFractionStep); }
  std::optional<Failure> DecimalMixedNumberStep() { return static_cast<Form&>(*this).PerformStep(&Self::DecimalMixedNumberStep); }

  std::vector<Calculation> Calculations() {
    using D = DecimalRowField;
    // Both calculations get the whole row with its roles, though each reads and answers just a
    // part of it.
    const std::vector<Field*> row = ByRole<D>({{D::decimalNumber, &decimalNumber}, {D::decimalFractionNumerator, &decimalFractionNumerator},
                                               {D::decimalFractionDenominator, &decimalFractionDenominator},
                                               {D::decimalMixedWhole, &decimalMixedWhole}, {D::decimalMixedNumerator, &decimalMixedNumerator},
                                               {D::decimalMixedDenominator, &decimalMixedDenominator}});
    // Serves as the answers of the first calculation and as the reads and watches of the second.
    // This shared list is what chains the two stages, so a control added to it affects both.
    const std::vector<Control*> fraction{&decimalFractionNumerator, &decimalFractionDenominator};
    // In value, 9.876 is 9876/1000, and so 9 whole and 876/1000. The second stage takes its
    // numbers from the fraction fields, not from the decimal text, so it has to wait until the
    // first has filled them.
    return {
        {.step = &Self::DecimalFractionStep, .rules = Rules(DecimalToFraction), .fields = row, .reads = {&decimalNumber},
         .watches = {&decimalNumber}, .answers = fraction, .sets = &ChangedFlags::decimalChanged,
         .waitingFor = ReasonId::WaitingForANumber, .waitingReason = NoWorkingReason::WaitingForInput},
        {.step = &Self::DecimalMixedNumberStep, .rules = Rules(FractionToMixedNumber), .fields = row, .reads = fraction, .watches = fraction,
         .answers = {&decimalMixedWhole, &decimalMixedNumerator, &decimalMixedDenominator}, .sets = &ChangedFlags::decimalFractionChanged,
         .waitingFor = ReasonId::MixedNumberOnlyForPlainFraction, .waitingReason = NoWorkingReason::WaitingForInput},
    };
  }

  std::vector<PracticeCheck> PracticeChecks() {
    using enum practice::Question;
    // The using-declaration above is local to this function, so DecimalToFraction means the
    // practice question here, while in Calculations the same name is passed to Rules. What the
    // first check asks for is what the second one gives.
    return {{&Self::DecimalFractionStep, DecimalToFraction, {&decimalNumber}, {&decimalFractionNumerator, &decimalFractionDenominator}},
            {&Self::DecimalMixedNumberStep, FractionToMixed, {&decimalFractionNumerator, &decimalFractionDenominator},
             {&decimalMixedWhole, &decimalMixedNumerator, &decimalMixedDenominator}}};
  }

  // The length limit applies to the one field that takes typing; eight characters include the
  // decimal separator.
  static constexpr controls::EditEntryOf<Self> kEdits[] = {
      {"Edit9", &Self::decimalNumber, {50, 56, 121, 21}, "9.876", {.maxLength = 8}, QT_TRANSLATE_NOOP("Numlark", "decimal number to write as a fraction")},
      {"Edit10", &Self::decimalFractionNumerator, {242, 40, 57, 21}, "", {.readOnly = true}, QT_TRANSLATE_NOOP("Numlark", "numerator of the decimal number as a fraction")},
      {"Edit11", &Self::decimalFractionDenominator, {242, 88, 57, 21}, "", {.readOnly = true}, QT_TRANSLATE_NOOP("Numlark", "denominator of the decimal number as a fraction")},
      {"Edit12", &Self::decimalMixedWhole, {370, 56, 57, 21}, "", {.readOnly = true}, QT_TRANSLATE_NOOP("Numlark", "whole part of the decimal number as a mixed number")},
      {"Edit13", &Self::decimalMixedNumerator, {442, 40, 57, 21}, "", {.readOnly = true}, QT_TRANSLATE_NOOP("Numlark", "numerator of the decimal number as a mixed number")},
      {"Edit14", &Self::decimalMixedDenominator, {442, 88, 57, 21}, "", {.readOnly = true}, QT_TRANSLATE_NOOP("Numlark", "denominator of the decimal number as a mixed number")},
  };
  // One label heads all the columns, so the runs of spaces are part of the layout, and of the text
  // that translators receive.
  static constexpr controls::LabelEntryOf<Self> kLabels[] = {
      {"Label2", &Self::decimalRowHeader, {50, 24}, controls::LabelLook::Caption,
       QT_TRANSLATE_NOOP("Numlark",
                         "This decimal number                 =           this fraction              =              this "
                         "mixed number"),
       nullptr},
  };
  static constexpr controls::ButtonEntryOf<Self> kButtons[] = {
      {"Button5", {186, 56, 41, 25}, &Self::DecimalFractionStep, QT_TRANSLATE_NOOP("Numlark", "write the decimal number as a fraction")},
      {"Button6", {314, 56, 41, 25}, &Self::DecimalMixedNumberStep, QT_TRANSLATE_NOOP("Numlark", "write the fraction as a mixed number")},
  };
  // Each bar has the left edge and width of its fraction's fields and lies between them: the upper
  // field ends at 40 + 21 = 61, the bar starts at 72 and the lower field starts at 88.
  static constexpr controls::PanelEntry kBars[] = {
      {"Panel4", {242, 72, 57, 9}, controls::PanelLook::FractionBar},
      {"Panel5", {442, 72, 57, 9}, controls::PanelLook::FractionBar},
  };
  static constexpr const char* kTabOrder[] = {"Edit9", "Button5", "Edit10", "Edit11", "Button6", "Edit12", "Edit13", "Edit14"};
  // Only the first stage is flagged at the start, since the fraction that the second stage reads
  // is still empty then.
  static constexpr controls::StartFlag kStartFlags[] = {{&ChangedFlags::decimalChanged, true}};
};

}  // namespace numlark
