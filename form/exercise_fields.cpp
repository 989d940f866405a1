/*
 * Ties each kind of question to the form's fields, in both directions. FieldsOf is the one table,
 * and QuestionOf searches it instead of keeping a second one, so a new kind is entered in one
 * place. The pointers lead to members of the form and are good only while it lives.
 */
#include "form/exercise_fields.h"

#include <algorithm>

#include "form/form.h"
#include "practice/exercise.h"

namespace numlark {

using practice::Question;

// Each row gives the asking fields, the fields also filled, the operation and the answers. The
// asking fields must stand in the order of the exercise's texts, since they are paired by index.
ExerciseFields FieldsOf(CalculatorForm& f, Question question) {
  switch (question) {
    case Question::MixedToImproper:
      return {{&f.mixedWhole, &f.mixedNumerator, &f.mixedDenominator}, {}, nullptr, {&f.improperNumerator, &f.improperDenominator}};
    case Question::LowestTerms:
      return {{&f.improperNumerator, &f.improperDenominator}, {}, nullptr, {&f.simplifiedNumerator, &f.simplifiedDenominator}};
    case Question::DecimalValue:
      // Both pairs take the same two texts: for 3 and 4, each numerator gets 3 and each
      // denominator 4.
      return {{&f.simplifiedNumerator, &f.simplifiedDenominator}, {&f.improperNumerator, &f.improperDenominator}, nullptr, {&f.decimalValue}};
    case Question::DecimalToFraction:
      return {{&f.decimalNumber}, {}, nullptr, {&f.decimalFractionNumerator, &f.decimalFractionDenominator}};
    case Question::FractionToMixed:
      return {{&f.decimalFractionNumerator, &f.decimalFractionDenominator}, {}, nullptr,
              {&f.decimalMixedWhole, &f.decimalMixedNumerator, &f.decimalMixedDenominator}};
    case Question::Factors:
      return {{&f.factorsNumber}, {}, nullptr, {&f.factorsAnswer}};
    case Question::PrimeFactors:
      return {{&f.primeFactorsNumber}, {}, nullptr, {&f.primeFactorsAnswer}};
    case Question::LowestCommonMultiple:
      return {{&f.multipleFirst, &f.multipleSecond}, {}, nullptr, {&f.multipleAnswer}};
    case Question::HighestCommonFactor:
      return {{&f.divisorFirst, &f.divisorSecond}, {}, nullptr, {&f.divisorAnswer}};
    case Question::Arithmetic:
      return {{&f.firstWhole, &f.firstNumerator, &f.firstDenominator, &f.secondWhole, &f.secondNumerator, &f.secondDenominator},
              {},
              &f.operationChoice,
              {&f.operatorSign, &f.firstConvertedNumerator, &f.firstConvertedDenominator, &f.secondConvertedNumerator,
               &f.secondConvertedDenominator, &f.unreducedNumerator, &f.unreducedDenominator, &f.reducedNumerator, &f.reducedDenominator,
               &f.reducedDecimal}};
  }
  // A value outside the enumerators gives empty lists, in which no control is found.
  return {};
}

std::optional<Question> QuestionOf(CalculatorForm& form, const Control& control) {
  // Compares addresses, not texts. Each pointer is converted to const Control* first, which
  // matters because an EditControl has more than one base.
  const auto holds = [&control](const auto& fields) { return std::find(fields.begin(), fields.end(), &control) != fields.end(); };
  for (const Question question : practice::AllQuestions())
    if (holds(FieldsOf(form, question).answers)) return question;
  // Answers are searched first because some fields play both parts: improperNumerator answers
  // MixedToImproper and asks LowestTerms, and gives MixedToImproper. decimalNumber answers
  // nothing, so it is found here as DecimalToFraction.
  for (const Question question : practice::AllQuestions()) {
    const ExerciseFields fields = FieldsOf(form, question);
    if (holds(fields.question) || &control == fields.operation) return question;
  }
  return std::nullopt;
}

}  // namespace numlark
