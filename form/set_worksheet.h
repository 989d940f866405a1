#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "arithmetic/number_text.h"
#include "arithmetic/sentence.h"
#include "form/catalogue_text.h"
#include "practice/exercise.h"
#include "sections/working.h"

namespace numlark {

// A teacher's set on paper: a worksheet of its exercises, numbered, for the
// pupils, and on a page of its own the answers with their working, for the
// teacher. The numbers are written with the decimal sign given.

inline constexpr const char* kWorksheetTitle = QT_TRANSLATE_NOOP("Numlark", "Exercises");
inline constexpr const char* kAnswersTitle = QT_TRANSLATE_NOOP("Numlark", "Answers and working");

struct WorksheetEntry {
  std::size_t number;  // from 1
  Sentence question;   // what the pupil is asked: "Write 2 3/4 as an improper fraction."
  std::string answer;  // the section's own answer, as a pupil writes it: "11/4"
  Working working;     // how it comes about, as the working pane says it
  bool operator==(const WorksheetEntry&) const = default;
};

std::vector<WorksheetEntry> SetWorksheet(const std::vector<practice::Exercise>& exercises, DecimalSeparator separator);

}  // namespace numlark
