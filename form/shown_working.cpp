#include <algorithm>
#include <cstdint>

#include "arithmetic/errors.h"
#include "arithmetic/number_theory.h"
#include "form/form.h"
#include "sections/section_working.h"

// The working of each calculation, from the texts it reads, screened as the
// calculation screens them; and the working the pane shows.

namespace numlark {

namespace {

Working WaitingForWholeNumbers() { return NoWorkingBecause(NoWorkingReason::WaitingForWholeNumber); }

bool AllDigits(std::initializer_list<const EditControl*> fields) {
  return std::all_of(fields.begin(), fields.end(), [](const EditControl* field) { return IsDigitString(field->Text()); });
}

// The texts are digit strings the calculation has read without a failure,
// so each fits its 32 bits.
std::uint32_t Read32(const EditControl& field) { return static_cast<std::uint32_t>(ParseInteger(field.Text())); }

}  // namespace

Working CalculatorForm::MixedNumberWorking() {
  if (improperTypedLast_) {
    if (!AllDigits({&improperNumerator, &improperDenominator}) || improperDenominator.Text() == "0") return WaitingForWholeNumbers();
    return ImproperToMixedWorking(Read32(improperNumerator), Read32(improperDenominator));
  }
  if (!AllDigits({&mixedWhole, &mixedNumerator, &mixedDenominator}) || mixedDenominator.Text() == "0") return WaitingForWholeNumbers();
  return MixedToImproperWorking(Read32(mixedWhole), Read32(mixedNumerator), Read32(mixedDenominator));
}

Working CalculatorForm::SimplifiedFractionWorking() {
  if (!AllDigits({&improperNumerator, &improperDenominator}) || improperDenominator.Text() == "0") return WaitingForWholeNumbers();
  return numlark::SimplifiedFractionWorking(Read32(improperNumerator), Read32(improperDenominator));
}

Working CalculatorForm::DecimalRowWorking() { return numlark::DecimalRowWorking(decimalNumber.Text(), decimalSeparator_); }

Working CalculatorForm::FactorsWorking() {
  if (!IsDigitString(factorsNumber.Text())) return WaitingForWholeNumbers();
  return numlark::FactorsWorking(ParseWholeNumber(factorsNumber.Text()));
}

Working CalculatorForm::PrimeFactorsWorking() {
  if (!IsDigitString(primeFactorsNumber.Text())) return WaitingForWholeNumbers();
  return numlark::PrimeFactorsWorking(ParseWholeNumber(primeFactorsNumber.Text()));
}

Working CalculatorForm::CommonMultipleWorking() {
  if (!AllDigits({&multipleFirst, &multipleSecond})) return WaitingForWholeNumbers();
  return LowestCommonMultipleWorking(ParseWholeNumber(multipleFirst.Text()), ParseWholeNumber(multipleSecond.Text()));
}

Working CalculatorForm::CommonDivisorWorking() {
  if (!AllDigits({&divisorFirst, &divisorSecond})) return WaitingForWholeNumbers();
  return GreatestCommonDivisorWorking(ParseWholeNumber(divisorFirst.Text()), ParseWholeNumber(divisorSecond.Text()));
}

Working CalculatorForm::ArithmeticWorking() {
  return ArithmeticRowWorking(
      ReadArithmeticInputs(ArithmeticFields(), static_cast<Operation>(operationChoice.ItemIndex()), decimalSeparator_));
}

void CalculatorForm::FollowWorkingOf(const Control& control) { workingFollows_ = &control; }

// The calculations the pupil sees from the followed control: those that
// read it, watch it or answer into it, and every one that follows from
// their answers, in the order of the tick.
std::vector<const CalculatorForm::Calculation*> CalculatorForm::FollowedCalculations() const {
  std::vector<const Calculation*> followed;
  const auto touches = [](const Calculation& calculation, const Control* control) {
    for (const auto* group : {&calculation.reads, &calculation.watches, &calculation.answers})
      if (std::count(group->begin(), group->end(), control)) return true;
    return false;
  };
  for (const Calculation& calculation : calculations_) {
    if (!Applies(calculation)) continue;
    const bool followsEarlier = std::any_of(followed.begin(), followed.end(), [&](const Calculation* earlier) {
      return std::any_of(earlier->answers.begin(), earlier->answers.end(),
                         [&](const Control* answer) { return std::count(calculation.watches.begin(), calculation.watches.end(), answer) > 0; });
    });
    if (followsEarlier || touches(calculation, workingFollows_)) followed.push_back(&calculation);
  }
  return followed;
}

const Working& CalculatorForm::ShownWorking() {
  const std::vector<const Calculation*> followed = FollowedCalculations();
  // What the working depends on besides the texts: which answers stand,
  // faded or failed. The texts are covered by the write clock.
  std::vector<bool> standing;
  for (const Calculation* calculation : followed) {
    standing.push_back(calculation->failure.has_value());
    for (const Control* answer : calculation->answers) standing.push_back(answer->OutOfDate());
  }
  WorkingKey key{workingFollows_, clock_, decimalSeparator_, std::move(standing)};
  if (shownWorking_ && key == shownWorkingKey_) return *shownWorking_;

  Working working;
  std::vector<Working (CalculatorForm::*)()> done;
  for (const Calculation* calculation : followed) {
    if (!calculation->working || std::count(done.begin(), done.end(), calculation->working)) continue;
    done.push_back(calculation->working);
    const bool faded = std::any_of(calculation->answers.begin(), calculation->answers.end(), [](const Control* answer) { return answer->OutOfDate(); });
    // Answers that do not stand for the texts have no working, only the
    // reason, which the section's message line says in full.
    Working part;
    if (calculation->failure)
      part = NoWorkingBecause(NoWorkingReason::CalculationFailed);
    else if (faded)
      part = NoWorkingBecause(calculation->waitingReason);
    else
      try {
        part = (this->*calculation->working)();
      } catch (const CalculationError&) {
        part = NoWorkingBecause(NoWorkingReason::CalculationFailed);
      }
    if (!working.empty() && part.size() == 1 && part.front().kind == StepKind::NoWorking && working.back() == part.front()) continue;
    working.insert(working.end(), part.begin(), part.end());
  }
  shownWorkingKey_ = std::move(key);
  shownWorking_ = std::move(working);
  return *shownWorking_;
}

}  // namespace numlark
