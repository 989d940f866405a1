#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "arithmetic/search_budget.h"
#include "sections/outcome.h"

namespace numlark {

enum class Operation { Plus = 0, Minus = 1, Multiply = 2, Divide = 3 };

// Everything the arithmetic row's result depends on.
struct ArithmeticInputs {
  std::array<std::string, 6> texts;  // firstWhole to secondDenominator
  Operation operation = Operation::Plus;
  std::string separator = ".";
  bool operator==(const ArithmeticInputs&) const = default;
};

// The row's fields: its answers, in the order of the row, then the six
// texts of its operands.
enum class ArithmeticField {
  operatorSign,
  firstConvertedNumerator,
  firstConvertedDenominator,
  secondConvertedNumerator,
  secondConvertedDenominator,
  unreducedNumerator,
  unreducedDenominator,
  reducedNumerator,
  reducedDenominator,
  reducedDecimal,
  firstWhole,
  firstNumerator,
  firstDenominator,
  secondWhole,
  secondNumerator,
  secondDenominator,
};

// The row's inputs from the texts of its fields.
ArithmeticInputs ArithmeticInputsOf(const SectionInputs& section, Operation operation);

using ArithmeticOutcome = Outcome<ArithmeticField>;

// The row writes nothing, and keeps its flag set, while one of its texts is
// empty; its working then waits too. A denominator 0 is refused.
bool ArithmeticRowWaits(const ArithmeticInputs& inputs);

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
// Its working, which needs no search, is ArithmeticRowWorking
// (sections/section_working.h).
std::optional<ArithmeticOutcome> ComputeArithmeticRow(const ArithmeticInputs& inputs, SearchBudget& budget,
                                                      const ArithmeticSearches& searches = ArithmeticSearches::Program());

}  // namespace numlark
