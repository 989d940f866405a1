/*
 * Turns a failure's identifier into its English template and joins it with the typed text. The
 * switch in SourceText is the base: whether a sentence quotes is read from its template, not
 * recorded separately.
 */
#include "arithmetic/calculation_message.h"

#include <string_view>

#include "arithmetic/every_identifier.h"

// The translators' tools find the sentences by this marker; it changes
// nothing, so this layer needs no toolkit for it.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace numlark {

namespace {
constexpr std::string_view kQuotedTextMark = "%1";
}  // namespace

// The switch has no default, so a compiler can warn when an enumerator lacks its case. The
// returned literals live as long as the program.
const char* SourceText(CalculationMessageId id) {
  switch (id) {
    case CalculationMessageId::NotAValidInteger:
      return QT_TRANSLATE_NOOP("Numlark", "'%1' is not a valid integer value.");
    case CalculationMessageId::NotAValidFloat:
      return QT_TRANSLATE_NOOP("Numlark", "'%1' is not a valid floating point value.");
    case CalculationMessageId::TooLargeForThisCalculation:
      return QT_TRANSLATE_NOOP("Numlark", "'%1' is too large for this calculation.");
    case CalculationMessageId::TooSmallToWriteAsAFraction:
      return QT_TRANSLATE_NOOP("Numlark", "'%1' is too small to write as a fraction.");
    case CalculationMessageId::InvalidOperation:
      return QT_TRANSLATE_NOOP("Numlark", "Invalid floating point operation.");
    case CalculationMessageId::DivisionByZero:
      return QT_TRANSLATE_NOOP("Numlark", "Floating point division by zero.");
    case CalculationMessageId::Overflow:
      return QT_TRANSLATE_NOOP("Numlark", "Floating point overflow.");
  }
  return nullptr;  // a number that is no identifier: see EveryIdentifier
}

std::span<const CalculationMessageId> AllCalculationMessageIds() { return EveryIdentifierKept<CalculationMessageId, SourceText>(); }

// Needs an id that has a sentence, since a string_view cannot be built from null. For
// NotAValidFloat the mark is found at position 1, after the quote; Overflow has none.
bool QuotesTypedText(CalculationMessageId id) {
  return std::string_view(SourceText(id)).find(kQuotedTextMark) != std::string_view::npos;
}

// NotAValidInteger with "1x" gives the template and one argument, "1x"; Overflow with the same
// text gives no argument.
Sentence SentenceOf(const CalculationMessage& message) {
  if (!QuotesTypedText(message.id)) return {SourceText(message.id), {}};
  return {SourceText(message.id), {{message.quoted}}};
}

// The inner call takes a Sentence, so it picks another overload and does not recurse.
std::string EnglishText(const CalculationMessage& message) { return EnglishText(SentenceOf(message)); }

}  // namespace numlark
