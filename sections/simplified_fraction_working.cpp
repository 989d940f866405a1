#include "sections/section_working.h"
#include "sections/working_steps.h"

namespace numlark {

Working SimplifiedFractionWorking(std::uint32_t numerator, std::uint32_t denominator) {
  if (denominator == 0) return {{StepKind::DivisionByZeroRefused, {}}};
  const Whole n{false, numerator}, d{false, denominator};
  Working working{{StepKind::GreatestCommonDivisorOf, {n, d, Whole{false, GreatestCommonDivisor(numerator, denominator)}}}};
  AddReduction(working, numerator, denominator);
  // The window divides the fraction as read, and stores the quotient as a double.
  const double quotient = StoreDouble(Div(numerator, denominator));
  working.push_back({StepKind::DecimalByDivision, {n, d, Decimal{quotient}}});
  return working;
}

}  // namespace numlark
