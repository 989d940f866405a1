/*
 * Turns already parsed numbers into the steps that explain a mixed number conversion, one function
 * per direction.
 */
#include "sections/section_working.h"
#include "sections/working_steps.h"

namespace numlark {

Working MixedToImproperWorking(std::string_view wholeText, std::string_view numeratorText, std::int64_t whole,
                               std::int64_t numerator, std::int64_t denominator) {
  // The signs are read from the texts, since -0 parses to 0 and loses its minus.
  const TypedMixedNumber mixed{wholeText.starts_with('-'), numeratorText.starts_with('-'), whole, numerator, denominator};
  return {MixedToImproperStep(mixed, mixed.ImproperNumerator())};
}

Working ImproperToMixedWorking(std::int64_t numerator, std::int64_t denominator) {
  // -3/7 stops here, as 3 < 7; 7/7 goes on.
  if ((numerator < 0 ? -numerator : numerator) < denominator)
    return {{StepKind::BetweenMinusOneAndOne, {FractionOf(numerator, denominator)}}};
  Working working;
  AddMixedNumber(working, numerator, denominator);
  return working;
}

}  // namespace numlark
