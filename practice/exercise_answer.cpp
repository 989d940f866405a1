/*
 * Answers an exercise by running the same rules its section runs, so that no second calculation is
 * kept here. AnswerOf picks the case for the kind of question. Nine kinds go to SectionAnswer,
 * which lays the texts out by role, calls one rule function and reads the answer back out of other
 * roles. Arithmetic goes to ArithmeticAnswer, which has an operation and a search budget instead
 * of a flag. Both paths give nullopt for an outcome that is not answered or is answered in words,
 * and no state is kept from one call to the next.
 */
#include "practice/exercise_answer.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "arithmetic/search_budget.h"
#include "sections/arithmetic_row.h"
#include "sections/decimal_row.h"
#include "sections/factors.h"
#include "sections/mixed_number.h"
#include "sections/multiple_divisor.h"
#include "sections/section_working.h"
#include "sections/simplified_fraction.h"

namespace numlark::practice {

namespace {

// The arithmetic row's first try in the window ends within this many
// search steps; an exercise must be answered within it.
constexpr std::int64_t kSearchSteps = 100'000;

// A division by 0 is answered in words: no exercise for a pupil.
template <class Role>
bool InWords(const Outcome<Role>& outcome) {
  // One worded write is enough to reject the outcome, even if its other writes hold plain text.
  return std::any_of(outcome.writes.begin(), outcome.writes.end(), [](const auto& write) { return write.special.has_value(); });
}

// The section's rules run on the question's texts, placed at their roles
// among the section's fields, with the calculation's flag set; the answer
// read from the roles given once its outcome stands.
template <class Role>
std::optional<ExerciseAnswer> SectionAnswer(Outcome<Role> (*rules)(const SectionInputs&), std::initializer_list<Role> questionRoles,
                                       const Exercise& exercise, std::size_t fieldCount, bool ChangedFlags::*flag,
                                       std::initializer_list<Role> answerRoles, bool withWorking) {
  // Fields that are not part of the question stay empty. The count must exceed the value of each
  // role used below, since at() throws otherwise.
  std::vector<std::string> texts(fieldCount);
  std::size_t next = 0;
  // Roles and texts are paired by position, so questionRoles must follow the order of texts given
  // at Exercise. Too few texts throw; extra ones are ignored.
  for (const Role role : questionRoles) texts.at(static_cast<std::size_t>(role)) = exercise.texts.at(next++);
  // The separator is fixed as "." because an exercise keeps its texts in that form, whatever sign
  // the pupil sees.
  SectionInputs inputs{{texts.begin(), texts.end()}, {}, ".", withWorking};
  if (flag) inputs.flags.*flag = true;
  Outcome<Role> outcome = rules(inputs);
  // Where a flag was raised, the rules must also report it cleared; an outcome that leaves it
  // standing counts as no answer. Without a flag that condition is skipped.
  if (!Answered(outcome) || InWords(outcome) || (flag && !outcome.flagClearedAfter)) return std::nullopt;
  // The question's texts may be moved only here, once the rules have run on them.
  texts = TextsAfter(std::move(texts), outcome);
  ExerciseAnswer answer;
  for (const Role role : answerRoles) answer.texts.push_back(texts.at(static_cast<std::size_t>(role)));
  // The dereference needs rules that fill in the working whenever the inputs ask for it.
  if (withWorking) answer.working = std::move(*outcome.working);
  return answer;
}

std::optional<ExerciseAnswer> ArithmeticAnswer(const Exercise& exercise, bool withWorking) {
  ArithmeticInputs inputs{{}, exercise.operation, "."};
  // copy_n does not check the source, so the exercise must bring at least as many texts as the
  // row's inputs hold.
  std::copy_n(exercise.texts.begin(), inputs.texts.size(), inputs.texts.begin());
  SearchBudget budget(kSearchSteps);
  const std::optional<ArithmeticOutcome> outcome = ComputeArithmeticRow(inputs, budget);
  if (!outcome || !Answered(*outcome)) return std::nullopt;
  if (InWords(*outcome)) return std::nullopt;
  // Starts from empty fields, without the question's texts, so a text found in a reduced field
  // below comes from the outcome. The size rests on secondDenominator being the last of the fields
  // read.
  const std::vector<std::string> texts =
      TextsAfter(std::vector<std::string>(static_cast<std::size_t>(ArithmeticField::secondDenominator) + 1), *outcome);
  ExerciseAnswer answer{{texts[static_cast<std::size_t>(ArithmeticField::reducedNumerator)],
                         texts[static_cast<std::size_t>(ArithmeticField::reducedDenominator)]},
                        {}};
  // A result lacking either part is no fraction to compare an answer with.
  if (answer.texts[0].empty() || answer.texts[1].empty()) return std::nullopt;
  // Built by a separate call on the same inputs, and only once the answer stands, so a rejected
  // exercise costs no working.
  if (withWorking) answer.working = ArithmeticRowWorking(inputs);
  return answer;
}

}  // namespace

std::optional<ExerciseAnswer> AnswerOf(const Exercise& exercise, bool withWorking) {
  using M = MixedNumberField;
  using S = SimplifiedFractionField;
  using D = DecimalRowField;
  using F = FactorsField;
  using T = TwoNumbersField;
  // Field counts of the sections, which SectionAnswer uses to size its texts. A section that gains
  // a field needs its count raised here.
  constexpr std::size_t kMixed = 5, kSimplified = 5, kDecimalRow = 6, kFactors = 2, kTwoNumbers = 3;
  switch (exercise.question) {
    case Question::MixedToImproper:
      // For example "2", "3", "4" go in as 2 3/4 and come back as "11", "4".
      return SectionAnswer(ConvertMixedNumber, {M::mixedWhole, M::mixedNumerator, M::mixedDenominator}, exercise, kMixed,
                      &ChangedFlags::mixedChanged, {M::improperNumerator, M::improperDenominator}, withWorking);
    case Question::LowestTerms:
      // The one call with no flag, so the outcome is not asked whether it cleared one.
      return SectionAnswer(ReduceFraction, {S::improperNumerator, S::improperDenominator}, exercise, kSimplified, nullptr,
                      {S::simplifiedNumerator, S::simplifiedDenominator}, withWorking);
    case Question::DecimalValue:
      return SectionAnswer(WriteDecimalValue, {S::improperNumerator, S::improperDenominator}, exercise, kSimplified,
                      &ChangedFlags::simplifiedChanged, {S::decimalValue}, withWorking);
    case Question::DecimalToFraction:
      return SectionAnswer(numlark::DecimalToFraction, {D::decimalNumber}, exercise, kDecimalRow, &ChangedFlags::decimalChanged,
                      {D::decimalFractionNumerator, D::decimalFractionDenominator}, withWorking);
    case Question::FractionToMixed:
      // The fraction roles that hold the answer to DecimalToFraction hold the question here; the
      // flag tells the section which of its fields was changed.
      return SectionAnswer(FractionToMixedNumber, {D::decimalFractionNumerator, D::decimalFractionDenominator}, exercise, kDecimalRow,
                      &ChangedFlags::decimalFractionChanged, {D::decimalMixedWhole, D::decimalMixedNumerator, D::decimalMixedDenominator},
                      withWorking);
    case Question::Factors:
      return SectionAnswer(ListFactors, {F::number}, exercise, kFactors, &ChangedFlags::factorsChanged, {F::answer}, withWorking);
    case Question::PrimeFactors:
      return SectionAnswer(ListPrimeFactors, {F::number}, exercise, kFactors, &ChangedFlags::primeFactorsChanged, {F::answer}, withWorking);
    case Question::LowestCommonMultiple:
      return SectionAnswer(SmallestCommonMultiple, {T::first, T::second}, exercise, kTwoNumbers, &ChangedFlags::multipleChanged, {T::answer},
                      withWorking);
    case Question::HighestCommonFactor:
      return SectionAnswer(GreatestCommonDivisor, {T::first, T::second}, exercise, kTwoNumbers, &ChangedFlags::divisorChanged, {T::answer},
                      withWorking);
    case Question::Arithmetic:
      return ArithmeticAnswer(exercise, withWorking);
  }
  // Reached only if question holds a value that no case above names.
  return std::nullopt;
}

}  // namespace numlark::practice
