#include "sections/worded_answer.h"

#include "arithmetic/every_identifier.h"

// The translators' tools find the texts by this marker; it changes nothing,
// so this layer needs no toolkit for it.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace numlark {

const char* SourceText(WordedAnswerId id) {
  switch (id) {
    case WordedAnswerId::DivisionRefused:
      return QT_TRANSLATE_NOOP("Numlark", "nee jy mag nie");
    case WordedAnswerId::AnyNumberButZero:
      return QT_TRANSLATE_NOOP("Numlark", "enigiets behalwe 0");
    case WordedAnswerId::EveryWholeNumber:
      return QT_TRANSLATE_NOOP("Numlark", "every whole number");
  }
  return nullptr;  // a number that is no identifier: see EveryIdentifier
}

std::span<const WordedAnswerId> AllWordedAnswerIds() { return EveryIdentifierKept<WordedAnswerId, SourceText>(); }

}  // namespace numlark
