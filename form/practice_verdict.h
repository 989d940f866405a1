#pragma once

#include <vector>

#include "arithmetic/sentence.h"
#include "practice/verdict.h"

namespace numlark {

// What a section's message line says after a check in practice: the
// verdict, and the role of the answer field it points to (a catalogue
// text), if it points to one.
struct PracticeVerdict {
  practice::Verdict verdict;
  const char* fieldRole = nullptr;
  bool operator==(const PracticeVerdict&) const = default;
};

Sentence SentenceOf(const PracticeVerdict& verdict);

// The sentence that says what went wrong.
const char* SourceText(practice::Misconception misconception);

// Every template a verdict is said with, for the catalogue's tests.
std::vector<const char*> PracticeSourceTexts();

}  // namespace numlark
