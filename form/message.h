#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "arithmetic/calculation_message.h"
#include "form/practice_verdict.h"

namespace numlark {

// What the form says of its calculations, kept as data: an identifier and
// its arguments, never words. SentenceOf gives each its one sentence
// (arithmetic/sentence.h), which every view says the same way through its
// translation catalogue; EnglishText gives the program's own words, as the
// C locale, the logs and the tests read them.

// Anything else a calculation throws (memory running out, a thread that
// cannot start) ends it too; the exception's own words stand, untranslated,
// for the %1 of the template UnexpectedFailureSourceText.
struct UnexpectedFailure {
  // The words as they end the sentence: with a full stop, unless their last
  // character sorts at or before one.
  static UnexpectedFailure Saying(std::string_view what);
  std::string detail;
  bool operator==(const UnexpectedFailure&) const = default;
};

const char* UnexpectedFailureSourceText();

// Why a calculation ended without its answers.
using Failure = std::variant<CalculationMessage, UnexpectedFailure>;

// Why an answer is out of date.
enum class ReasonId {
  WaitingForWholeNumbers,
  WaitingForANumber,
  MixedNumberOnlyForPlainFraction,
  WaitingForAWholeNumber,
  WaitingForTwoMixedNumbers,
  StillBeingWorkedOut,
  CalculationFailed,  // the failure's sentence stands for the template's %1
};

struct Reason {
  ReasonId id;
  std::optional<Failure> failure{};  // what failed, for CalculationFailed
  bool operator==(const Reason&) const = default;
};

// Every identifier, in the order of their enum.
std::span<const ReasonId> AllReasonIds();
const char* SourceText(ReasonId id);

// What a section's message line says: its first failure, or why its first
// faded answer waits; in practice, the verdict of its last check.
using LineMessage = std::variant<Failure, Reason, PracticeVerdict>;

Sentence SentenceOf(const UnexpectedFailure& failure);
Sentence SentenceOf(const Failure& failure);
Sentence SentenceOf(const Reason& reason);
Sentence SentenceOf(const LineMessage& message);
// Why a faded answer is out of date, as its hint and its description say it.
Sentence OutOfDateSentence(const Reason& reason);

std::string EnglishText(const UnexpectedFailure& failure);
std::string EnglishText(const Failure& failure);
std::string EnglishText(const Reason& reason);
std::string EnglishText(const LineMessage& message);

}  // namespace numlark
