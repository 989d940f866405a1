#include "sections/section_working.h"
#include "sections/working_steps.h"

namespace numlark {

Working ReducedFractionWorking(std::uint32_t numerator, std::uint32_t denominator) {
  const Whole n{false, numerator}, d{false, denominator};
  Working working{{StepKind::GreatestCommonDivisorOf, {n, d, Whole{false, GreatestCommonDivisor(numerator, denominator)}}}};
  AddReduction(working, numerator, denominator);
  return working;
}

Working DecimalValueWorking(std::uint32_t numerator, std::uint32_t denominator, double quotient) {
  return {{StepKind::DecimalByDivision, {Whole{false, numerator}, Whole{false, denominator}, Decimal{quotient}}}};
}

}  // namespace numlark
