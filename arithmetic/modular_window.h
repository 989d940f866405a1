#pragma once

#include <bit>
#include <cstdint>
#include <optional>

namespace numlark {

// Wide enough for a multiplier below 2^53 times a significand, or a step
// below 2^31 times a modulus below 2^96.
using Wide = unsigned __int128;

// The number of bits up to the highest one set; 0 for 0.
inline int BitWidth(Wide v) {
  const auto high = static_cast<std::uint64_t>(v >> 64);
  if (high != 0) return 128 - std::countl_zero(high);
  return 64 - std::countl_zero(static_cast<std::uint64_t>(v));
}

// The smallest t in [0, limit] with l <= (a·t mod m) <= r, for l <= r < m and
// a < m; none when there is none. a·limit and m·limit must fit in a Wide.
std::optional<Wide> SmallestInWindow(Wide a, Wide m, Wide l, Wide r, Wide limit);

// The smallest i in [first, last] whose i·A lies within reach of a multiple
// of M: (i·A + reach) mod M <= 2·reach. first·A and (last - first)·M must fit
// in a Wide.
std::optional<Wide> FirstNearMultiple(Wide A, Wide M, Wide reach, Wide first, Wide last);

}  // namespace numlark
