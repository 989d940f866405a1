/*
 * Builds the row that breaks one whole number into its prime factors. The unit supplies the
 * controls and a description of the calculation, while the ListPrimeFactors rules do the work when
 * the form performs PrimeFactorsStep. The same step pointer appears in the button table and the
 * practice check, which keeps all three on one calculation.
 */
#pragma once

#include <vector>

#include "form/practice_check.h"
#include "form/unit_controls.h"
#include "sections/factors.h"

namespace numlark {

// The prime factors of a number, each as often as it divides it.
template <class Form>
class PrimeFactorsUnit {
 public:
  using Self = PrimeFactorsUnit;
  static constexpr controls::Band kBand = controls::Band::Factors;

  LabelControl primeFactorsCaption;
  EditControl primeFactorsNumber;
  LabelControl primeFactorsAnswer;

  // Form must derive from this unit, or the cast does not compile; the method names itself as the
  // step to perform.
  std::optional<Failure> PrimeFactorsStep() { return static_cast<Form&>(*this).PerformStep(&Self::PrimeFactorsStep); }

  std::vector<Calculation> Calculations() {
    using F = FactorsField;
    // The number is the only control read and watched, and the label the only one answered, so
    // writing the list does not count as new input.
    return {{.step = &Self::PrimeFactorsStep, .rules = Rules(ListPrimeFactors),
             .fields = ByRole<F>({{F::number, &primeFactorsNumber}, {F::answer, &primeFactorsAnswer}}), .reads = {&primeFactorsNumber},
             .watches = {&primeFactorsNumber}, .answers = {&primeFactorsAnswer}, .sets = &ChangedFlags::primeFactorsChanged,
             .waitingFor = ReasonId::WaitingForAWholeNumber}};
  }

  std::vector<PracticeCheck> PracticeChecks() {
    return {{&Self::PrimeFactorsStep, practice::Question::PrimeFactors, {&primeFactorsNumber}, {&primeFactorsAnswer}}};
  }

  static constexpr controls::EditEntryOf<Self> kEdits[] = {
      {"Edit16", &Self::primeFactorsNumber, {122, 48, 121, 21}, "10", {}, QT_TRANSLATE_NOOP("Numlark", "number whose prime factors are listed")},
  };
  // The start answer fits the start number, as 2 x 5 = 10. No start flag is declared here, so keep
  // the two in step by hand.
  static constexpr controls::LabelEntryOf<Self> kLabels[] = {
      {"Label5", &Self::primeFactorsCaption, {28, 48}, controls::LabelLook::Caption, QT_TRANSLATE_NOOP("Numlark", "Prime factors of "), nullptr},
      {"Label6", &Self::primeFactorsAnswer, {306, 48}, controls::LabelLook::Result, "2 , 5", QT_TRANSLATE_NOOP("Numlark", "list of prime factors")},
  };
  static constexpr controls::ButtonEntryOf<Self> kButtons[] = {
      {"Button8", {250, 48, 41, 25}, &Self::PrimeFactorsStep, QT_TRANSLATE_NOOP("Numlark", "list the prime factors")},
  };
  // Uses the entry names from the tables above, without the caption.
  static constexpr const char* kTabOrder[] = {"Edit16", "Button8", "Label6"};
};

}  // namespace numlark
