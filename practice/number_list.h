#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace numlark::practice {

// A list of whole numbers as a pupil types it: separated by commas, blanks
// or a times sign (×, x, *), in any order. nullopt for an empty list or a
// part that is not a whole number.
std::optional<std::vector<std::uint64_t>> ReadNumberList(std::string_view text);

}  // namespace numlark::practice
