/*
 * Declares one row of the form: its controls, the calculation that fills them, the practice
 * question made from them, and the constant tables that place and name them. The unit is a base of
 * Form and reaches it by a static_cast. A click on the row's button runs ArithmeticStep, which
 * hands over to the form; the rules given in Calculations then ask the worker for an outcome,
 * which may not be there yet. The flag arithmeticChanged ties these together: the calculation
 * names it, the rules test it, and it starts as true.
 */
#pragma once

#include <array>
#include <vector>

#include "form/arithmetic_worker.h"
#include "form/practice_check.h"
#include "form/unit_controls.h"
#include "sections/arithmetic_row.h"

namespace numlark {

// The sum, difference, product or quotient of two mixed numbers, with each
// operand as a fraction, the result before and after reducing, and its
// decimal value.
template <class Form>
class ArithmeticRowUnit {
 public:
  using Self = ArithmeticRowUnit;
  // The places in the tables below are relative to this band, not to the window.
  static constexpr controls::Band kBand = controls::Band::Arithmetic;

  // The searches can be replaced in tests.
  explicit ArithmeticRowUnit(ArithmeticSearches searches) : arithmeticWorker_(searches) {}

  EditControl firstWhole;
  EditControl firstNumerator;
  EditControl firstDenominator;
  // The selected index is cast straight to Operation, so the items of kOperationChoice have to
  // keep the enum's order.
  RadioGroupControl operationChoice;
  EditControl secondWhole;
  EditControl secondNumerator;
  EditControl secondDenominator;
  EditControl firstConvertedNumerator;
  EditControl firstConvertedDenominator;
  // Shown between the two converted operands. It is an answer of the calculation like the fields
  // around it, though practice does not ask for it.
  LabelControl operatorSign;
  EditControl secondConvertedNumerator;
  EditControl secondConvertedDenominator;
  EditControl unreducedNumerator;
  EditControl unreducedDenominator;
  EditControl reducedNumerator;
  EditControl reducedDenominator;
  EditControl reducedDecimal;
  // Active while the row's search runs in the background.
  ActivityControl arithmeticBusy;

  // The pointer to this method identifies the step: the same one stands in Calculations, in
  // PracticeChecks and at Button11. The cast is valid only because Form derives from this unit.
  std::optional<Failure> ArithmeticStep() { return static_cast<Form&>(*this).PerformStep(&Self::ArithmeticStep); }

  // Blocks until the row's background search, if one runs, has its
  // outcome; the next ArithmeticStep shows it.
  void WaitForArithmeticSearch() { arithmeticWorker_.Wait(); }

  // The result points at this unit's controls, and its rules capture `this`, so it must not
  // outlive the unit or be used after the unit has moved.
  std::vector<Calculation> Calculations() {
    // Used both as what the calculation reads and as what it watches. The operation choice belongs
    // here, since another operation makes the answers out of date just as another digit does.
    const std::vector<Control*> operands{&firstWhole, &firstNumerator, &firstDenominator, &secondWhole, &secondNumerator, &secondDenominator, &operationChoice};
    // The ten controls the calculation fills, the sign included. A new answer has to be added here
    // and, with its role, to the row below.
    const std::vector<Control*> answers{&operatorSign, &firstConvertedNumerator, &firstConvertedDenominator, &secondConvertedNumerator, &secondConvertedDenominator,
                                        &unreducedNumerator, &unreducedDenominator, &reducedNumerator, &reducedDenominator, &reducedDecimal};
    using A = ArithmeticField;
    // Pairs each control with its ArithmeticField: the ten answers and the six operand fields. The
    // operation choice has no role here; the rules read it directly.
    const std::vector<Field*> row = ByRole<A>({
        {A::operatorSign, &operatorSign},
        {A::firstConvertedNumerator, &firstConvertedNumerator},
        {A::firstConvertedDenominator, &firstConvertedDenominator},
        {A::secondConvertedNumerator, &secondConvertedNumerator},
        {A::secondConvertedDenominator, &secondConvertedDenominator},
        {A::unreducedNumerator, &unreducedNumerator},
        {A::unreducedDenominator, &unreducedDenominator},
        {A::reducedNumerator, &reducedNumerator},
        {A::reducedDenominator, &reducedDenominator},
        {A::reducedDecimal, &reducedDecimal},
        {A::firstWhole, &firstWhole},
        {A::firstNumerator, &firstNumerator},
        {A::firstDenominator, &firstDenominator},
        {A::secondWhole, &secondWhole},
        {A::secondNumerator, &secondNumerator},
        {A::secondDenominator, &secondDenominator},
    });
    // The outcome comes from the worker, which searches in the background
    // when a search takes long.
    const auto rules = [this](const SectionInputs& inputs) -> std::optional<Outcome<std::size_t>> {
      // An outcome without content means there is nothing to do, as the operands are unchanged. It
      // differs from the nullopt further down, which means that the search is still running.
      if (!inputs.flags.arithmeticChanged) return Outcome<std::size_t>{};
      // The operation is read at the moment of the call, not when the calculation is declared, so
      // the worker gets the one selected now.
      auto outcome = arithmeticWorker_.OutcomeFor(ArithmeticInputsOf(inputs, static_cast<Operation>(operationChoice.ItemIndex())), inputs.working);
      if (!outcome) return std::nullopt;
      // Turns the outcome from named fields to the size_t places that the rules return. The
      // worker's result is moved, as it is not used again.
      return ByPlace(std::move(*outcome));
    };
    // Designated initialisers have to follow the order in which Calculation declares its members,
    // so a new one cannot simply go at the end.
    return {{.step = &Self::ArithmeticStep, .rules = rules, .fields = row, .reads = operands, .watches = operands, .answers = answers,
             .sets = &ChangedFlags::arithmeticChanged, .waitingFor = ReasonId::WaitingForTwoMixedNumbers, .busy = &arithmeticBusy,
             .waitingReason = NoWorkingReason::WaitingForInput}};
  }

  // The operation is the operation choice's, read when the row is checked.
  std::vector<PracticeCheck> PracticeChecks() {
    // Six operand fields make the question and nine fields the answer: both converted operands,
    // the unreduced and the reduced fraction, and the decimal value. The operator sign is left
    // out.
    return {{&Self::ArithmeticStep,
             practice::Question::Arithmetic,
             {&firstWhole, &firstNumerator, &firstDenominator, &secondWhole, &secondNumerator, &secondDenominator},
             {&firstConvertedNumerator, &firstConvertedDenominator, &secondConvertedNumerator, &secondConvertedDenominator, &unreducedNumerator,
              &unreducedDenominator, &reducedNumerator, &reducedDenominator, &reducedDecimal}}};
  }

  // The start texts form 3 3/9 and 2 2/3, which with the starting operation plus make 6. Edit27 to
  // Edit32, the working, are read-only; the reduced result and its decimal value keep the default
  // options. A numerator and its denominator share left edge and width, with tops at 32 and 88.
  static constexpr controls::EditEntryOf<Self> kEdits[] = {
      {"Edit21", &Self::firstWhole, {26, 56, 33, 21}, "3", {}, QT_TRANSLATE_NOOP("Numlark", "whole part of the first operand")},
      {"Edit22", &Self::firstNumerator, {66, 32, 33, 21}, "3", {}, QT_TRANSLATE_NOOP("Numlark", "numerator of the first operand")},
      {"Edit23", &Self::firstDenominator, {66, 88, 33, 21}, "9", {}, QT_TRANSLATE_NOOP("Numlark", "denominator of the first operand")},
      {"Edit24", &Self::secondWhole, {178, 56, 33, 21}, "2", {}, QT_TRANSLATE_NOOP("Numlark", "whole part of the second operand")},
      {"Edit25", &Self::secondNumerator, {218, 32, 33, 21}, "2", {}, QT_TRANSLATE_NOOP("Numlark", "numerator of the second operand")},
      {"Edit26", &Self::secondDenominator, {218, 88, 33, 21}, "3", {}, QT_TRANSLATE_NOOP("Numlark", "denominator of the second operand")},
      {"Edit27", &Self::firstConvertedNumerator, {306, 32, 65, 21}, "", {.readOnly = true}, QT_TRANSLATE_NOOP("Numlark", "numerator of the first operand as a fraction")},
      {"Edit28", &Self::firstConvertedDenominator, {306, 88, 65, 21}, "", {.readOnly = true}, QT_TRANSLATE_NOOP("Numlark", "denominator of the first operand as a fraction")},
      {"Edit29", &Self::secondConvertedNumerator, {402, 32, 65, 21}, "", {.readOnly = true}, QT_TRANSLATE_NOOP("Numlark", "numerator of the second operand as a fraction")},
      {"Edit30", &Self::secondConvertedDenominator, {402, 88, 65, 21}, "", {.readOnly = true}, QT_TRANSLATE_NOOP("Numlark", "denominator of the second operand as a fraction")},
      {"Edit31", &Self::unreducedNumerator, {506, 32, 65, 21}, "", {.readOnly = true}, QT_TRANSLATE_NOOP("Numlark", "numerator of the unreduced result")},
      {"Edit32", &Self::unreducedDenominator, {506, 88, 65, 21}, "", {.readOnly = true}, QT_TRANSLATE_NOOP("Numlark", "denominator of the unreduced result")},
      {"Edit33", &Self::reducedNumerator, {610, 32, 65, 21}, "", {}, QT_TRANSLATE_NOOP("Numlark", "numerator of the reduced result")},
      {"Edit34", &Self::reducedDenominator, {610, 88, 65, 21}, "", {}, QT_TRANSLATE_NOOP("Numlark", "denominator of the reduced result")},
      {"Edit35", &Self::reducedDecimal, {714, 56, 121, 21}, "", {}, QT_TRANSLATE_NOOP("Numlark", "decimal value of the result")},
  };
  // The starting "+" matches startItem 0 of kOperationChoice, "plus"; change both together.
  static constexpr controls::LabelEntryOf<Self> kLabels[] = {
      {"Label13", &Self::operatorSign, {378, 56}, controls::LabelLook::Sign, "+", QT_TRANSLATE_NOOP("Numlark", "operator sign")},
  };
  // Button11 fills the gap between the second operand, which ends at 251, and the first converted
  // fraction, which begins at 306. The entries with nullptr are absent from kTabOrder.
  static constexpr controls::ButtonEntryOf<Self> kButtons[] = {
      {"Button11", {258, 56, 41, 25}, &Self::ArithmeticStep, QT_TRANSLATE_NOOP("Numlark", "calculate the arithmetic row")},
      // Signs between the columns of the working, not buttons.
      {"Button12", {474, 56, 25, 25}, nullptr, QT_TRANSLATE_NOOP("Numlark", "equals")},
      {"Button13", {578, 56, 25, 25}, nullptr, QT_TRANSLATE_NOOP("Numlark", "equals")},
      {"Button14", {682, 56, 25, 25}, nullptr, QT_TRANSLATE_NOOP("Numlark", "equals")},
  };
  // Each bar repeats the left edge and width of the fields above and below it: Panel10 has 66 and
  // 33, as Edit22 and Edit23 do. Moving or widening a fraction means changing its bar too.
  static constexpr controls::PanelEntry kBars[] = {
      {"Panel10", {66, 64, 33, 9}, controls::PanelLook::FractionBar},  {"Panel12", {218, 64, 33, 9}, controls::PanelLook::FractionBar},
      {"Panel13", {306, 64, 65, 9}, controls::PanelLook::FractionBar}, {"Panel14", {402, 64, 65, 9}, controls::PanelLook::FractionBar},
      {"Panel15", {506, 64, 65, 9}, controls::PanelLook::FractionBar}, {"Panel16", {610, 64, 65, 9}, controls::PanelLook::FractionBar},
  };
  // The operation; its items in the order of the operations they stand for.
  static constexpr struct {
    const char* name;
    RadioGroupControl Self::*group;
    controls::Rect place;
    const char* caption;
    // The position of an item is its meaning: the index reaches the worker as an Operation.
    // Reordering the words would make the row calculate something other than it shows.
    std::array<const char*, 4> items;
    // An index into the items, so 0 starts the row with "plus".
    int startItem;
    const char* role;
  } kOperationChoice{"RadioGroup1",
                     &Self::operationChoice,
                     {106, 16, 65, 105},
                     QT_TRANSLATE_NOOP("Numlark", "action"),
                     {QT_TRANSLATE_NOOP("Numlark", "plus"), QT_TRANSLATE_NOOP("Numlark", "minus"),
                      QT_TRANSLATE_NOOP("Numlark", "multiply"), QT_TRANSLATE_NOOP("Numlark", "divide")},
                     0,
                     QT_TRANSLATE_NOOP("Numlark", "operation")};
  // Below the decimal value of the result, where nothing else stands.
  static constexpr struct {
    const char* name;
    ActivityControl Self::*activity;
    controls::Rect place;
    const char* role;
  } kActivity{"ArithmeticActivity", &Self::arithmeticBusy, {714, 88, 121, 12}, QT_TRANSLATE_NOOP("Numlark", "working")};
  // Refers to the controls by the names given in the tables above, so a renamed control has to be
  // renamed here as well. The operation stands between the two operands, as it does on the form.
  static constexpr const char* kTabOrder[] = {"Edit21", "Edit22", "Edit23", "RadioGroup1", "Edit24", "Edit25", "Edit26", "Button11", "Edit27",
                                              "Edit28", "Label13", "Edit29", "Edit30", "Edit31", "Edit32", "Edit33", "Edit34", "Edit35"};
  // Starting as changed lets the first step go on to the worker with the start texts; with false
  // the rules would return their empty outcome.
  static constexpr controls::StartFlag kStartFlags[] = {{&ChangedFlags::arithmeticChanged, true}};

 private:
  // Kept in the unit, not in the rules, so that it lasts from one step to the next: a search begun
  // by one ArithmeticStep can have its outcome shown by a later one.
  ArithmeticWorker arithmeticWorker_;
};

}  // namespace numlark
