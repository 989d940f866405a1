#include "qt/regional_separator.h"

namespace numlark {

std::string DecimalSeparatorOf(const QLocale& locale) {
  const QString symbol = locale.decimalPoint();
  if (symbol.isEmpty()) return ".";
  // One character, which may take two UTF-16 units.
  const qsizetype units = symbol.front().isHighSurrogate() && symbol.size() > 1 ? 2 : 1;
  return symbol.left(units).toStdString();
}

}  // namespace numlark
