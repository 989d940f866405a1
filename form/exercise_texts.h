#pragma once

#include <span>

#include "arithmetic/sentence.h"
#include "form/catalogue_text.h"
#include "form/exercise_round.h"

namespace numlark {

// What the views say of new exercises and of a teacher's set.

// The levels' names, in the order of practice::kLevels.
inline constexpr const char* kLevelNames[] = {
    QT_TRANSLATE_NOOP("Numlark", "level &1: like denominators up to 10"),
    QT_TRANSLATE_NOOP("Numlark", "level &2: unlike denominators up to 12, mixed numbers"),
    QT_TRANSLATE_NOOP("Numlark", "level &3: negative and larger numbers"),
};
// What the choice of the level is called where it has no menu to say it.
inline constexpr const char* kLevelChoiceName = QT_TRANSLATE_NOOP("Numlark", "level of new exercises");
inline constexpr const char* kOpenSetTitle = QT_TRANSLATE_NOOP("Numlark", "Open a teacher's set");
inline constexpr const char* kSetFileKinds = QT_TRANSLATE_NOOP("Numlark", "Text files (*.txt);;All files (*)");
inline constexpr const char* kSetUnreadable = QT_TRANSLATE_NOOP("Numlark", "The file '%1' cannot be read.");

// Where the pupil stands in the set and how many were right at the first
// try: "exercise 2 of 5, right at the first try: 1", or once past the last
// one, "set done: 4 of 5 right at the first try".
Sentence ProgressSentence(const ExerciseRound::SetProgress& progress);

}  // namespace numlark
