#include "qt/typed_length.h"

#include <algorithm>

namespace numlark {

TypedText LimitTyping(const QString& before, const QString& after, int cursor, int maxLength) {
  if (maxLength <= 0 || after.size() <= maxLength) return {after, cursor};

  // The edit replaced the middle of `before` by the middle of `after`; the
  // characters around it stayed.
  const qsizetype shorter = std::min(before.size(), after.size());
  qsizetype prefix = 0;
  while (prefix < shorter && before[prefix] == after[prefix]) ++prefix;
  qsizetype suffix = 0;
  while (suffix < shorter - prefix && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) ++suffix;

  const qsizetype inserted = after.size() - prefix - suffix;
  const qsizetype room = std::clamp<qsizetype>(maxLength - (prefix + suffix), 0, inserted);
  if (room == inserted) return {after, cursor};
  return {after.left(prefix + room) + after.right(suffix), static_cast<int>(prefix + room)};
}

}  // namespace numlark
