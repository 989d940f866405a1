#pragma once

#include <optional>
#include <string>

#include "arithmetic/errors.h"

namespace numlark::testing {

// The message of the calculation error a run raises, or none when it
// raises none.
template <typename Run>
std::optional<std::string> ErrorOf(Run&& run) {
  try {
    run();
  } catch (const CalculationError& error) {
    return error.what();
  }
  return std::nullopt;
}

}  // namespace numlark::testing
