#include "arithmetic/modular_window.h"

namespace numlark {

// When no multiple of a reaches [l, r] before the first wrap, the window is
// narrower than a, and a·t = m·y + (a point of the window) turns into the
// same question about m·y modulo a: one step of Euclid's algorithm, so the
// depth is logarithmic.
std::optional<Wide> SmallestInWindow(Wide a, Wide m, Wide l, Wide r, Wide limit) {
  if (l == 0) return 0;
  if (a == 0) return std::nullopt;
  const Wide t = (l + a - 1) / a;
  if (a * t <= r) return t <= limit ? std::optional(t) : std::nullopt;
  if (limit * a < l) return std::nullopt;  // every a·t up to the limit stays below l
  // Neither l nor r is a multiple of a here, so the residues of -r and -l
  // modulo a bound the window for m·y without wrapping.
  const auto y = SmallestInWindow(m % a, a, a - r % a, a - l % a, (limit * a - l) / m);
  if (!y) return std::nullopt;
  return (l + m * *y + a - 1) / a;
}

std::optional<Wide> FirstNearMultiple(Wide A, Wide M, Wide reach, Wide first, Wide last) {
  if (first > last) return std::nullopt;
  // (i·A + reach) mod M <= 2·reach, i = first + t: a window for t·A mod M.
  const Wide l = (M - (first * (A % M) + reach) % M) % M;
  if (l == 0 || l + 2 * reach >= M) return first;  // the window holds 0 (mod M)
  const auto t = SmallestInWindow(A % M, M, l, l + 2 * reach, last - first);
  if (!t) return std::nullopt;
  return first + *t;
}

}  // namespace numlark
