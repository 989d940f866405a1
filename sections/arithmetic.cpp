#include "sections/arithmetic.h"

namespace numlark {

namespace {

Field& FieldOf(const ArithmeticRowFields& f, ArithmeticField field) {
  // In the order of ArithmeticField.
  Field* const shown[] = {&f.operatorSign, &f.firstConvertedNumerator, &f.firstConvertedDenominator, &f.secondConvertedNumerator, &f.secondConvertedDenominator,
                          &f.unreducedNumerator,  &f.unreducedDenominator, &f.reducedNumerator, &f.reducedDenominator, &f.reducedDecimal};
  return *shown[static_cast<int>(field)];
}

}  // namespace

ArithmeticInputs ReadArithmeticInputs(const ArithmeticRowFields& fields, Operation operation,
                                      DecimalSeparator separator) {
  return {{fields.firstWhole.Text(), fields.firstNumerator.Text(), fields.firstDenominator.Text(), fields.secondWhole.Text(),
           fields.secondNumerator.Text(), fields.secondDenominator.Text()},
          operation,
          std::string(separator)};
}

void ApplyArithmeticOutcome(const ArithmeticRowFields& fields, const ArithmeticOutcome& outcome,
                            ChangedFlags& flags) {
  for (std::size_t i = 0; i <= outcome.writes.size(); ++i) {
    if (outcome.flagClearedAfter == i) flags.arithmeticChanged = false;
    if (i < outcome.writes.size()) FieldOf(fields, outcome.writes[i].field).SetText(outcome.writes[i].text);
  }
  if (outcome.error) outcome.error->Raise();
}

}  // namespace numlark
