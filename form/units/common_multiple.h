/*
 * Builds the form's row for the lowest common multiple of two numbers. The fields and the answer
 * label are members of the unit, and Calculations and PracticeChecks hand out pointers to them, so
 * both results are usable only while the unit stays alive at the same address. The work itself is
 * left to the SmallestCommonMultiple rules and to the form's PerformStep, which the unit reaches
 * by casting itself to Form.
 */
#pragma once

#include <vector>

#include "form/practice_check.h"
#include "form/unit_controls.h"
#include "sections/multiple_divisor.h"

namespace numlark {

// The lowest common multiple of two numbers, the smallest common
// denominator of fractions over them.
template <class Form>
class CommonMultipleUnit {
 public:
  using Self = CommonMultipleUnit;
  static constexpr controls::Band kBand = controls::Band::MultipleDivisor;

  LabelControl multipleCaption;
  EditControl multipleFirst;
  LabelControl multipleAnd;
  EditControl multipleSecond;
  LabelControl multipleAnswer;

  // Form has to derive from this unit for the cast to hold. The method's own address tells
  // PerformStep which step is meant.
  std::optional<Failure> CommonMultipleStep() { return static_cast<Form&>(*this).PerformStep(&Self::CommonMultipleStep); }

  std::vector<Calculation> Calculations() {
    using T = TwoNumbersField;
    // The two fields are both read and watched, while the answer is only written, so a new answer
    // does not count as a change of input here.
    return {{.step = &Self::CommonMultipleStep, .rules = Rules(SmallestCommonMultiple),
             .fields = ByRole<T>({{T::first, &multipleFirst}, {T::second, &multipleSecond}, {T::answer, &multipleAnswer}}),
             .reads = {&multipleFirst, &multipleSecond}, .watches = {&multipleFirst, &multipleSecond}, .answers = {&multipleAnswer},
             .sets = &ChangedFlags::multipleChanged, .waitingFor = ReasonId::WaitingForWholeNumbers}};
  }

  std::vector<PracticeCheck> PracticeChecks() {
    return {{&Self::CommonMultipleStep, practice::Question::LowestCommonMultiple, {&multipleFirst, &multipleSecond}, {&multipleAnswer}}};
  }

  static constexpr controls::EditEntryOf<Self> kEdits[] = {
      {"Edit17", &Self::multipleFirst, {186, 16, 121, 21}, "12", {}, QT_TRANSLATE_NOOP("Numlark", "first number of the smallest common denominator")},
      {"Edit18", &Self::multipleSecond, {346, 16, 121, 21}, "15", {}, QT_TRANSLATE_NOOP("Numlark", "second number of the smallest common denominator")},
  };
  // With the start numbers 12 and 15 the answer is 12 x 15 / 3 = 60; a change to either start
  // number needs a new start answer too.
  static constexpr controls::LabelEntryOf<Self> kLabels[] = {
      {"Label7", &Self::multipleCaption, {28, 16}, controls::LabelLook::Caption, QT_TRANSLATE_NOOP("Numlark", "Smallest common denominator"), nullptr},
      {"Label8", &Self::multipleAnd, {322, 16}, controls::LabelLook::Caption, QT_TRANSLATE_NOOP("Numlark", "en"), nullptr},
      {"Label9", &Self::multipleAnswer, {538, 16}, controls::LabelLook::Result, "60", QT_TRANSLATE_NOOP("Numlark", "smallest common multiple")},
  };
  static constexpr controls::ButtonEntryOf<Self> kButtons[] = {
      {"Button9", {482, 16, 41, 25}, &Self::CommonMultipleStep, QT_TRANSLATE_NOOP("Numlark", "find the smallest common multiple")},
  };
  // Runs from the inputs through the button to the answer; the captions are left out.
  static constexpr const char* kTabOrder[] = {"Edit17", "Edit18", "Button9", "Label9"};
};

}  // namespace numlark
