/*
 * Builds one row of the form in which two whole numbers yield their greatest common divisor. The
 * row does no arithmetic itself: Calculations ties the step to the GreatestCommonDivisor rules,
 * the two fields read and the label answered, while the constant tables give the controls their
 * names, places and start texts. The member pointer of CommonDivisorStep is what joins the button,
 * the calculation and the practice check, so the three have to name the same method.
 */
#pragma once

#include <vector>

#include "form/practice_check.h"
#include "form/unit_controls.h"
#include "sections/multiple_divisor.h"

namespace numlark {

// The greatest common divisor of two numbers.
template <class Form>
class CommonDivisorUnit {
 public:
  using Self = CommonDivisorUnit;
  static constexpr controls::Band kBand = controls::Band::MultipleDivisor;

  LabelControl divisorCaption;
  EditControl divisorFirst;
  LabelControl divisorAnd;
  EditControl divisorSecond;
  LabelControl divisorAnswer;

  // The cast requires Form to derive from this unit. The method passes its own address, the same
  // pointer that stands in .step below.
  std::optional<Failure> CommonDivisorStep() { return static_cast<Form&>(*this).PerformStep(&Self::CommonDivisorStep); }

  std::vector<Calculation> Calculations() {
    using T = TwoNumbersField;
    // Designated initialisers must follow the order in which Calculation declares its members, or
    // C++20 rejects them.
    return {{.step = &Self::CommonDivisorStep, .rules = Rules(GreatestCommonDivisor),
             .fields = ByRole<T>({{T::first, &divisorFirst}, {T::second, &divisorSecond}, {T::answer, &divisorAnswer}}),
             .reads = {&divisorFirst, &divisorSecond}, .watches = {&divisorFirst, &divisorSecond}, .answers = {&divisorAnswer},
             .sets = &ChangedFlags::divisorChanged, .waitingFor = ReasonId::WaitingForWholeNumbers}};
  }

  std::vector<PracticeCheck> PracticeChecks() {
    return {{&Self::CommonDivisorStep, practice::Question::HighestCommonFactor, {&divisorFirst, &divisorSecond}, {&divisorAnswer}}};
  }

  static constexpr controls::EditEntryOf<Self> kEdits[] = {
      {"Edit19", &Self::divisorFirst, {186, 48, 121, 21}, "12", {}, QT_TRANSLATE_NOOP("Numlark", "first number of the greatest common divisor")},
      {"Edit20", &Self::divisorSecond, {346, 48, 121, 21}, "15", {}, QT_TRANSLATE_NOOP("Numlark", "second number of the greatest common divisor")},
  };
  // The start answer must agree with the start numbers in kEdits, as this unit declares no start
  // flag: 12 = 3 x 4 and 15 = 3 x 5, so 3.
  static constexpr controls::LabelEntryOf<Self> kLabels[] = {
      {"Label10", &Self::divisorCaption, {28, 48}, controls::LabelLook::Caption, QT_TRANSLATE_NOOP("Numlark", "Greatest common divider"), nullptr},
      {"Label11", &Self::divisorAnd, {322, 48}, controls::LabelLook::Caption, QT_TRANSLATE_NOOP("Numlark", "en"), nullptr},
      {"Label12", &Self::divisorAnswer, {538, 48}, controls::LabelLook::Result, "3", QT_TRANSLATE_NOOP("Numlark", "greatest common divisor")},
  };
  static constexpr controls::ButtonEntryOf<Self> kButtons[] = {
      {"Button10", {482, 48, 41, 25}, &Self::CommonDivisorStep, QT_TRANSLATE_NOOP("Numlark", "find the greatest common divisor")},
  };
  // These strings repeat the entry names above; rename them together.
  static constexpr const char* kTabOrder[] = {"Edit19", "Edit20", "Button10", "Label12"};
};

}  // namespace numlark
