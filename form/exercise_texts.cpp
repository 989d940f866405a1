/*
 * Pairs a set's progress with a translatable template, leaving the numbers as separate arguments
 * for %1 to %3.
 */
#include "form/exercise_texts.h"

#include <string>

namespace numlark {

Sentence ProgressSentence(const ExerciseRound::SetProgress& progress) {
  const auto number = [](std::size_t n) { return SentenceArgument{std::to_string(n)}; };
  // Once finished, no exercise number is said, so %1 is the count right.
  if (progress.finished)
    return {QT_TRANSLATE_NOOP("Numlark", "set done: %1 of %2 right at the first try"),
            {number(progress.rightAtFirstTry), number(progress.exercises)}};
  return {QT_TRANSLATE_NOOP("Numlark", "exercise %1 of %2, right at the first try: %3"),
          {number(progress.exercise), number(progress.exercises), number(progress.rightAtFirstTry)}};
}

}  // namespace numlark
