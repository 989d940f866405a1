/*
 * Stands between the row's fields and its calculation, which works on plain texts. One function
 * collects the operands' texts, the other goes through the outcome's writes in order, clears the
 * changed flag at its place among them and raises a failure last.
 */
#include "sections/arithmetic.h"

#include <stdexcept>

namespace numlark {

namespace {

// The members are references, so a const row still gives fields that can be written. An operand's
// field, such as firstWhole, is not among the cases and ends in the exception.
Field& FieldOf(const ArithmeticRowFields& f, ArithmeticField field) {
  switch (field) {
    case ArithmeticField::operatorSign: return f.operatorSign;
    case ArithmeticField::firstConvertedNumerator: return f.firstConvertedNumerator;
    case ArithmeticField::firstConvertedDenominator: return f.firstConvertedDenominator;
    case ArithmeticField::secondConvertedNumerator: return f.secondConvertedNumerator;
    case ArithmeticField::secondConvertedDenominator: return f.secondConvertedDenominator;
    case ArithmeticField::unreducedNumerator: return f.unreducedNumerator;
    case ArithmeticField::unreducedDenominator: return f.unreducedDenominator;
    case ArithmeticField::reducedNumerator: return f.reducedNumerator;
    case ArithmeticField::reducedDenominator: return f.reducedDenominator;
    case ArithmeticField::reducedDecimal: return f.reducedDecimal;
  }
  throw std::invalid_argument("not a field of the arithmetic row");
}

}  // namespace

ArithmeticInputs ReadArithmeticInputs(const ArithmeticRowFields& fields, Operation operation,
                                      DecimalSeparator separator) {
  // The order is fixed: the calculation reads the operands from positions 0 and 3 and their
  // denominators from 2 and 5.
  return {{fields.firstWhole.Text(), fields.firstNumerator.Text(), fields.firstDenominator.Text(), fields.secondWhole.Text(),
           fields.secondNumerator.Text(), fields.secondDenominator.Text()},
          operation,
          std::string(separator)};
}

void ApplyArithmeticOutcome(const ArithmeticRowFields& fields, const ArithmeticOutcome& outcome,
                            ChangedFlags& flags) {
  // Runs one step past the last write, because the flag may be cleared after all of them: three
  // writes have the places 0 to 3. An outcome without a place leaves the flag alone.
  for (std::size_t i = 0; i <= outcome.writes.size(); ++i) {
    if (outcome.flagClearedAfter == i) flags.arithmeticChanged = false;
    if (i < outcome.writes.size()) FieldOf(fields, outcome.writes[i].field).SetText(outcome.writes[i].text);
  }
  if (outcome.error) outcome.error->Raise();
}

}  // namespace numlark
