#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "arithmetic/errors.h"
#include "arithmetic/search_budget.h"

namespace numlark {

enum class Operation { Plus = 0, Minus = 1, Multiply = 2, Divide = 3 };

// Everything the arithmetic row's result depends on.
struct ArithmeticInputs {
  std::array<std::string, 6> texts;  // firstWhole to secondDenominator
  Operation operation = Operation::Plus;
  std::string separator = ".";
  bool operator==(const ArithmeticInputs&) const = default;
};

enum class ArithmeticField { operatorSign, firstConvertedNumerator, firstConvertedDenominator, secondConvertedNumerator, secondConvertedDenominator, unreducedNumerator, unreducedDenominator, reducedNumerator, reducedDenominator, reducedDecimal };

struct FieldWrite {
  ArithmeticField field;
  std::string text;
  bool operator==(const FieldWrite&) const = default;
};

// A failure kept as data, so that it can be raised where the result is shown.
struct RaisedError {
  static RaisedError Of(const CalculationError& error);
  [[noreturn]] void Raise() const;

  CalculationMessage message;
  bool operator==(const RaisedError&) const = default;
};

// What one calculation of the row does, in order: its field writes, the
// number of them made before arithmeticChanged is cleared (none: the flag
// stays set), and the failure that ends it after the writes.
struct ArithmeticOutcome {
  std::vector<FieldWrite> writes;
  std::optional<std::size_t> flagClearedAfter;
  std::optional<RaisedError> error;
  bool operator==(const ArithmeticOutcome&) const = default;
};

// The row's two searches. The program's own are exact and fast where they
// can be; the step-by-step definitions can stand in for them as a reference.
struct ArithmeticSearches {
  using CommonDenominator = std::optional<double> (*)(double d1, double d2, SearchBudget& budget,
                                                      const std::function<void()>& found);
  using CommonDivisor = std::optional<double> (*)(double rn, double rd, SearchBudget& budget);
  static ArithmeticSearches Program();

  CommonDenominator commonDenominator;
  CommonDivisor commonDivisor;
};

// The arithmetic row as a function of its inputs, from the screening to the
// decimal value of the reduced result. Touches no field, so it can run on
// any thread. nullopt when the searches run out of budget before the end.
std::optional<ArithmeticOutcome> ComputeArithmeticRow(const ArithmeticInputs& inputs, SearchBudget& budget,
                                                      const ArithmeticSearches& searches = ArithmeticSearches::Program());

}  // namespace numlark
