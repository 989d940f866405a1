#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "arithmetic/sentence.h"
#include "practice/exercise.h"

namespace numlark::practice {

// A teacher's set: exercises in a short text, one after the other,
// separated by ";" or new lines. Each is written as a pupil reads it:
//
//   1/2 + 1/3          the arithmetic row: two numbers and + - × x * ÷ : /
//   -2 1/3 × 3/4       (a number is a whole number, a fraction N/D or a
//   2 - -1/4            mixed number W N/D, with a minus or not)
//   2 3/4 improper     a mixed number as an improper fraction
//   6/8 lowest         a fraction in lowest terms ("simplify" too)
//   3/8 decimal        a fraction as a decimal number
//   0.35 fraction      a decimal number (with "." or ",") as a fraction
//   11/4 mixed         a fraction as a mixed number
//   factors 24         the factors of a whole number
//   primes 60          its prime factors ("prime factors 60" too)
//   lcm 8 12           the lowest common multiple of two whole numbers
//   hcf 12 18          their highest common factor ("gcd" too)
//
// The word may stand before or after the numbers, in small or capital
// letters. Spaces around the numbers and signs are free, but a fraction is
// written without them (3/4).

// Why a part of a set cannot be read.
enum class SetErrorId {
  NotAnExercise,      // no kind of exercise is written so
  NotAWholeNumber,
  NotAFraction,
  NotAMixedNumber,    // an operand of the arithmetic row, or a mixed number to convert
  NotADecimalNumber,
  NoAnswer,           // read, but the section's rules give it no answer (a denominator 0)
  NoExercises,        // the set is empty
};

// Each error is said with the exercise's number (from 1) for %1 and the
// text it quotes for %2.
struct SetError {
  SetErrorId id;
  std::size_t exercise = 0;
  std::string quoted;
  bool operator==(const SetError&) const = default;
};

// Every identifier, in the order of their enum.
std::span<const SetErrorId> AllSetErrorIds();
const char* SourceText(SetErrorId id);
Sentence SentenceOf(const SetError& error);

// The set's exercises, and every part it could not read; a set with an
// error is not worked through, so that no exercise is lost unnoticed.
struct TeacherSet {
  std::vector<Exercise> exercises;
  std::vector<SetError> errors;
};

TeacherSet ReadTeacherSet(std::string_view text);

// The exercise as a set writes it, which ReadTeacherSet reads back.
std::string SetText(const Exercise& exercise);

}  // namespace numlark::practice
