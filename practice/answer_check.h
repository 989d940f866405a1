#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "practice/exact_fraction.h"
#include "practice/question.h"
#include "practice/verdict.h"
#include "sections/arithmetic_row.h"

namespace numlark::practice {

// A question and the pupil's answer to it, as the texts of their fields:
// the question's in the order of its section's fields, the answer's in the
// order the "=" checks them (see the form's practice table).
struct Attempt {
  Question question;
  std::vector<std::string> asked;
  std::vector<std::string> answered;
  Operation operation = Operation::Plus;  // the arithmetic row's
  std::string separator = ".";
};

// The section's own answer to a question, in the order of the answer
// fields, as it writes it, and its working when asked for.
struct SectionAnswer {
  std::vector<std::string> texts;
  Working working{};
};

// The verdict on the pupil's answer. nullopt where the question's fields
// hold no question that can be checked: an empty field, a number the
// section refuses or waits for, a number too large to check.
std::optional<Verdict> Check(const Attempt& attempt);

// The section's own answers to the question; nullopt as for Check.
std::optional<std::vector<std::string>> SectionAnswers(const Attempt& attempt);

// How the section works the question out, step by step; nullopt as for
// Check.
std::optional<Working> QuestionWorking(const Attempt& attempt);

// What a faulty rule gives for the question: a value, and for a rule about
// how a fraction is written, the numerator and denominator as written.
struct FaultyAnswer {
  Misconception rule;
  ExactFraction value;
  std::optional<std::pair<WideInteger, WideInteger>> written{};
};

// Each faulty rule's answers to the question (none for a list, whose
// faults are found in the list itself). Rules may give the right answer.
std::vector<FaultyAnswer> FaultyAnswers(const Attempt& attempt);

}  // namespace numlark::practice
