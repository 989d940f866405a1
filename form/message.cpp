/*
 * Turns failures, reasons and verdicts kept as data into sentences: a translatable template with
 * its arguments, where an argument may itself be a sentence. A variant hands over to the overload
 * for what it holds, so a line's message unwraps step by step down to a template. EnglishText
 * starts from the same sentences, so the program's own words and the translated ones share one
 * source.
 */
#include "form/message.h"

#include "arithmetic/every_identifier.h"

// The translators' tools find the texts by this marker; it changes nothing,
// so this layer needs no toolkit for it.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace numlark {

UnexpectedFailure UnexpectedFailure::Saying(std::string_view what) {
  std::string detail(what);
  // "out of memory" becomes "out of memory.", while "failed!" stays as it is, since '!' (33) sorts
  // before '.' (46). The casts make the last byte of a non-ASCII letter count as 128 or more, so
  // it gets its full stop too; empty words stay empty.
  if (!detail.empty() && static_cast<unsigned char>(detail.back()) > static_cast<unsigned char>('.')) detail += '.';
  return {detail};
}

const char* UnexpectedFailureSourceText() {
  return QT_TRANSLATE_NOOP("Numlark", "The calculation could not be completed: %1");
}

const char* SourceText(ReasonId id) {
  switch (id) {
    case ReasonId::WaitingForWholeNumbers:
      return QT_TRANSLATE_NOOP("Numlark", "waiting for whole numbers");
    case ReasonId::WaitingForANumber:
      return QT_TRANSLATE_NOOP("Numlark", "waiting for a number");
    case ReasonId::MixedNumberOnlyForPlainFraction:
      return QT_TRANSLATE_NOOP("Numlark", "a mixed number is written only for a fraction of plain whole numbers");
    case ReasonId::WaitingForAWholeNumber:
      return QT_TRANSLATE_NOOP("Numlark", "waiting for a whole number");
    case ReasonId::WaitingForTwoMixedNumbers:
      return QT_TRANSLATE_NOOP("Numlark", "waiting for two mixed numbers whose denominators are not 0");
    case ReasonId::StillBeingWorkedOut:
      return QT_TRANSLATE_NOOP("Numlark", "still being worked out");
    case ReasonId::CalculationFailed:
      return QT_TRANSLATE_NOOP("Numlark", "the calculation failed: %1");
  }
  return nullptr;  // a number that is no identifier: see EveryIdentifier
}

std::span<const ReasonId> AllReasonIds() { return EveryIdentifierKept<ReasonId, SourceText>(); }

Sentence SentenceOf(const UnexpectedFailure& failure) { return {UnexpectedFailureSourceText(), {{failure.detail}}}; }

Sentence SentenceOf(const Failure& failure) {
  return std::visit([](const auto& said) { return SentenceOf(said); }, failure);
}

Sentence SentenceOf(const Reason& reason) {
  if (!reason.failure) return {SourceText(reason.id), {}};
  // The failure's sentence goes in whole for %1, so under OutOfDateSentence three templates can
  // nest: out of date, the calculation failed, and the failure's own.
  return {SourceText(reason.id), {{SentenceOf(*reason.failure)}}};
}

Sentence SentenceOf(const LineMessage& message) {
  return std::visit([](const auto& said) { return SentenceOf(said); }, message);
}

Sentence OutOfDateSentence(const Reason& reason) {
  return {QT_TRANSLATE_NOOP("Numlark", "out of date: %1"), {{SentenceOf(reason)}}};
}

std::string EnglishText(const UnexpectedFailure& failure) { return EnglishText(SentenceOf(failure)); }
std::string EnglishText(const Failure& failure) { return EnglishText(SentenceOf(failure)); }
std::string EnglishText(const Reason& reason) { return EnglishText(SentenceOf(reason)); }
std::string EnglishText(const LineMessage& message) { return EnglishText(SentenceOf(message)); }

}  // namespace numlark
