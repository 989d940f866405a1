/*
 * Builds the row that lists the factors of one whole number, with a field for the number, a button
 * and a label for the list. The button and the calculation share the pointer to FactorsStep, and
 * the ListFactors rules supply the answer through the form's PerformStep.
 */
#pragma once

#include <vector>

#include "form/practice_check.h"
#include "form/unit_controls.h"
#include "sections/factors.h"

namespace numlark {

// Every factor of a number.
template <class Form>
class FactorsUnit {
 public:
  using Self = FactorsUnit;
  static constexpr controls::Band kBand = controls::Band::Factors;

  LabelControl factorsCaption;
  EditControl factorsNumber;
  LabelControl factorsAnswer;

  // The cast needs Form to derive from this unit; the address passed is the one in .step.
  std::optional<Failure> FactorsStep() { return static_cast<Form&>(*this).PerformStep(&Self::FactorsStep); }

  std::vector<Calculation> Calculations() {
    using F = FactorsField;
    // The answer is a label, yet it takes a role beside the number, so the rules can address both
    // through FactorsField.
    return {{.step = &Self::FactorsStep, .rules = Rules(ListFactors), .fields = ByRole<F>({{F::number, &factorsNumber}, {F::answer, &factorsAnswer}}),
             .reads = {&factorsNumber}, .watches = {&factorsNumber}, .answers = {&factorsAnswer}, .sets = &ChangedFlags::factorsChanged,
             .waitingFor = ReasonId::WaitingForAWholeNumber}};
  }

  std::vector<PracticeCheck> PracticeChecks() { return {{&Self::FactorsStep, practice::Question::Factors, {&factorsNumber}, {&factorsAnswer}}}; }

  // Eight characters keep a typed whole number at 99999999 or below.
  static constexpr controls::EditEntryOf<Self> kEdits[] = {
      {"Edit15", &Self::factorsNumber, {98, 16, 81, 21}, "10", {.maxLength = 8}, QT_TRANSLATE_NOOP("Numlark", "number whose factors are listed")},
  };
  // The start answer belongs to the start number 10, as 1 x 10 and 2 x 5; change the two together.
  static constexpr controls::LabelEntryOf<Self> kLabels[] = {
      {"Label3", &Self::factorsCaption, {28, 16}, controls::LabelLook::Caption, QT_TRANSLATE_NOOP("Numlark", "Factors of "), nullptr},
      {"Label4", &Self::factorsAnswer, {242, 16}, controls::LabelLook::Result, "1 , 2 , 5 , 10", QT_TRANSLATE_NOOP("Numlark", "list of factors")},
  };
  static constexpr controls::ButtonEntryOf<Self> kButtons[] = {
      {"Button7", {186, 16, 41, 25}, &Self::FactorsStep, QT_TRANSLATE_NOOP("Numlark", "list the factors")},
  };
  static constexpr const char* kTabOrder[] = {"Edit15", "Button7", "Label4"};
};

}  // namespace numlark
