/*
 * Keeps a caught calculation error as a kind and a message, from which an exception of that kind
 * can be thrown later.
 */
#include "sections/outcome.h"

namespace numlark {

RaisedError RaisedError::Of(const CalculationError& error) {
  // An error that none of the casts match stays Convert.
  Kind kind = Kind::Convert;
  if (dynamic_cast<const InvalidOperationError*>(&error))
    kind = Kind::InvalidOp;
  else if (dynamic_cast<const DivisionByZeroError*>(&error))
    kind = Kind::ZeroDivide;
  else if (dynamic_cast<const OverflowError*>(&error))
    kind = Kind::Overflow;
  return {kind, error.what()};
}

void RaisedError::Raise() const {
  switch (kind) {
    case Kind::InvalidOp:
      throw InvalidOperationError();
    case Kind::ZeroDivide:
      throw DivisionByZeroError();
    case Kind::Overflow:
      throw OverflowError();
    case Kind::Convert:
      break;
  }
  // Only this kind passes the stored message on.
  throw ConversionError(message);
}

}  // namespace numlark
