#include "sections/hints.h"

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace numlark {

Sentence ImproperNumeratorHint(std::string_view numerator, std::string_view whole, std::string_view denominator, bool negatesAll) {
  // The C texts keep the letter x of the program's first design; each
  // language's catalogue writes its school's times sign.
  Sentence sum{QT_TRANSLATE_NOOP("Numlark", "%1 + ( %2 x %3 )"),
               {{std::string(numerator)}, {std::string(whole)}, {std::string(denominator)}}};
  if (!negatesAll) return sum;
  return {QT_TRANSLATE_NOOP("Numlark", "-( %1 )"), {{std::move(sum)}}};
}

Sentence MixedResultHint(std::string fraction, std::string mixed) {
  return {QT_TRANSLATE_NOOP("Numlark", "%1 = %2"), {{std::move(fraction)}, {std::move(mixed)}}};
}

}  // namespace numlark
