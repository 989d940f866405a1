#pragma once

#include <optional>
#include <string>
#include <type_traits>

#include "arithmetic/errors.h"

namespace numlark::testing {

// The message of the failure a run raises or hands back, in English, or
// none when it has none.
template <typename Run>
std::optional<std::string> ErrorOf(Run&& run) {
  try {
    if constexpr (std::is_void_v<std::invoke_result_t<Run&>>)
      run();
    else if (const auto failure = run())
      return EnglishText(*failure);
  } catch (const CalculationError& error) {
    return error.what();
  }
  return std::nullopt;
}

}  // namespace numlark::testing
