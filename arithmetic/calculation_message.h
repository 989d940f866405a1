#pragma once

#include <span>
#include <string>

#include "arithmetic/sentence.h"

namespace numlark {

// A calculation's failure as data: which one, and the typed text it quotes.
// It holds no words, so every view says it in its reader's language, as
// every message: by its sentence (arithmetic/sentence.h), whose template
// quotes the typed text where %1 stands.
enum class CalculationMessageId {
  NotAValidInteger,
  NotAValidFloat,
  TooLargeForThisCalculation,
  TooSmallToWriteAsAFraction,
  InvalidOperation,
  DivisionByZero,
  Overflow,
};

struct CalculationMessage {
  CalculationMessageId id;
  // The typed text as QuoteText shortens it, where the sentence quotes one.
  std::string quoted;
  bool operator==(const CalculationMessage&) const = default;
};

// Every identifier, in the order of their enum.
std::span<const CalculationMessageId> AllCalculationMessageIds();

// The program's own English sentence, with %1 where a quoted text stands:
// the source text the catalogues translate.
const char* SourceText(CalculationMessageId id);

// Whether the sentence quotes a typed text.
bool QuotesTypedText(CalculationMessageId id);

// Its sentence: the template, and the quoted text where it quotes one.
Sentence SentenceOf(const CalculationMessage& message);

// The sentence in English with its quoted text in place, as the C locale,
// the logs and the tests read it. A "%1" typed into the quoted text stays
// as typed.
std::string EnglishText(const CalculationMessage& message);

}  // namespace numlark
