/*
 * Builds the steps behind a reduced fraction and its decimal value: 18 and 12 first give the
 * divisor 6, then AddReduction finds it again and adds 18/12 = 3/2.
 */
#include "sections/section_working.h"
#include "sections/working_steps.h"

namespace numlark {

Working ReducedFractionWorking(std::int64_t numerator, std::int64_t denominator) {
  const Whole n = Whole::Of(numerator), d = Whole::Of(denominator);
  Working working{{StepKind::GreatestCommonDivisorOf, {n, d, Whole{false, GreatestCommonDivisor(numerator, denominator)}}}};
  AddReduction(working, numerator, denominator);
  return working;
}

Working DecimalValueWorking(std::int64_t numerator, std::int64_t denominator, double quotient) {
  return {DecimalStep(numerator, denominator, quotient)};
}

}  // namespace numlark
