/*
 * Builds the entries of a printed worksheet, one for each exercise and in the same order.
 * SetWorksheet joins a question template with its arguments, then asks practice::AnswerOf for the
 * answer and its working. The question stays a template with arguments, while the answer is put
 * together as plain text. The kind of question decides which texts are read, by position, and how
 * they are joined, so a new kind needs a case in each switch over it.
 */
#include "form/set_worksheet.h"

#include <optional>

#include "practice/exercise_answer.h"

namespace numlark {

namespace {

using practice::Question;

// The placeholders must match what QuestionArguments returns for the same question: two for the
// common multiple and the common factor, one for the others.
const char* QuestionTemplate(Question question) {
  switch (question) {
    case Question::MixedToImproper:
      return QT_TRANSLATE_NOOP("Numlark", "Write %1 as an improper fraction.");
    case Question::LowestTerms:
      return QT_TRANSLATE_NOOP("Numlark", "Write %1 in lowest terms.");
    case Question::DecimalValue:
      return QT_TRANSLATE_NOOP("Numlark", "Write %1 as a decimal number.");
    case Question::DecimalToFraction:
      return QT_TRANSLATE_NOOP("Numlark", "Write %1 as a fraction in lowest terms.");
    case Question::FractionToMixed:
      return QT_TRANSLATE_NOOP("Numlark", "Write %1 as a mixed number.");
    case Question::Factors:
      return QT_TRANSLATE_NOOP("Numlark", "List the factors of %1.");
    case Question::PrimeFactors:
      return QT_TRANSLATE_NOOP("Numlark", "Write %1 as a product of prime factors.");
    case Question::LowestCommonMultiple:
      return QT_TRANSLATE_NOOP("Numlark", "Find the lowest common multiple of %1 and %2.");
    case Question::HighestCommonFactor:
      return QT_TRANSLATE_NOOP("Numlark", "Find the highest common factor of %1 and %2.");
    case Question::Arithmetic:
      return QT_TRANSLATE_NOOP("Numlark", "%1 =");
  }
  return "";
}

// Each language writes its schools' signs between the two numbers.
const char* OperationTemplate(Operation operation) {
  switch (operation) {
    case Operation::Plus:
      return QT_TRANSLATE_NOOP("Numlark", "%1 + %2");
    case Operation::Minus:
      return QT_TRANSLATE_NOOP("Numlark", "%1 − %2");
    case Operation::Multiply:
      return QT_TRANSLATE_NOOP("Numlark", "%1 × %2");
    case Operation::Divide:
      return QT_TRANSLATE_NOOP("Numlark", "%1 ÷ %2");
  }
  return "";
}

using practice::MixedNumberText;

// The texts are read by position without a check of their number: three for a mixed number, two
// for a fraction or a pair, one for a single number, six for arithmetic.
std::vector<SentenceArgument> QuestionArguments(const practice::Exercise& exercise, DecimalSeparator separator) {
  const std::vector<std::string>& t = exercise.texts;
  switch (exercise.question) {
    case Question::MixedToImproper:
      return {{MixedNumberText(t[0], t[1], t[2])}};
    case Question::LowestTerms:
    case Question::DecimalValue:
    case Question::FractionToMixed:
      return {{t[0] + "/" + t[1]}};
    case Question::DecimalToFraction:
      return {{practice::WithDecimalSign(t[0], separator)}};
    case Question::Factors:
    case Question::PrimeFactors:
      return {{t[0]}};
    case Question::LowestCommonMultiple:
    case Question::HighestCommonFactor:
      return {{t[0]}, {t[1]}};
    case Question::Arithmetic:
      // Two levels: the inner sentence puts the two numbers around the sign, and the outer
      // template adds the equals sign after it.
      return {{Sentence{OperationTemplate(exercise.operation), {{MixedNumberText(t[0], t[1], t[2])}, {MixedNumberText(t[3], t[4], t[5])}}}}};
  }
  return {};
}

std::string WrittenAnswer(Question question, const std::vector<std::string>& a, DecimalSeparator separator) {
  switch (question) {
    case Question::MixedToImproper:
    case Question::LowestTerms:
    case Question::DecimalToFraction:
    case Question::Arithmetic:
      // A denominator of 1 is left out: 3 and 1 give "3", while 11 and 4 give "11/4".
      return a[1] == "1" ? a[0] : a[0] + "/" + a[1];
    case Question::DecimalValue:
      return practice::WithDecimalSign(a[0], separator);
    case Question::FractionToMixed:
      return MixedNumberText(a[0], a[1], a[2]);
    case Question::Factors:
    case Question::PrimeFactors:
    case Question::LowestCommonMultiple:
    case Question::HighestCommonFactor:
      return a[0];
  }
  return {};
}

}  // namespace

std::vector<WorksheetEntry> SetWorksheet(const std::vector<practice::Exercise>& exercises, DecimalSeparator separator) {
  std::vector<WorksheetEntry> entries;
  for (const practice::Exercise& exercise : exercises) {
    // A set holds only exercises the sections answer (practice/teacher_set.h).
    const std::optional<practice::ExerciseAnswer> answer = practice::AnswerOf(exercise, true);
    // The size is read before the entry is added, so numbering starts at 1. An exercise without an
    // answer still keeps its place and number, with an empty answer and empty working.
    entries.push_back({entries.size() + 1, {QuestionTemplate(exercise.question), QuestionArguments(exercise, separator)},
                       answer ? WrittenAnswer(exercise.question, answer->texts, separator) : std::string(),
                       answer ? answer->working : Working{}});
  }
  return entries;
}

}  // namespace numlark
