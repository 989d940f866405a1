#include "arithmetic.h"

namespace numlark {

namespace {

Field& FieldOf(const ArithmeticRowFields& f, ArithmeticField field) {
  // In the order of ArithmeticField.
  Field* const shown[] = {&f.Label13, &f.Edit27, &f.Edit28, &f.Edit29, &f.Edit30,
                          &f.Edit31,  &f.Edit32, &f.Edit33, &f.Edit34, &f.Edit35};
  return *shown[static_cast<int>(field)];
}

}  // namespace

ArithmeticInputs ReadArithmeticInputs(const ArithmeticRowFields& fields, Operation operation,
                                      DecimalSeparator separator) {
  return {{fields.Edit21.Text(), fields.Edit22.Text(), fields.Edit23.Text(), fields.Edit24.Text(),
           fields.Edit25.Text(), fields.Edit26.Text()},
          operation,
          std::string(separator)};
}

void ApplyArithmeticOutcome(const ArithmeticRowFields& fields, const ArithmeticOutcome& outcome,
                            ChangedFlags& flags) {
  for (std::size_t i = 0; i <= outcome.writes.size(); ++i) {
    if (outcome.flagClearedAfter == i) flags.ArithmeticChanged = false;
    if (i < outcome.writes.size()) FieldOf(fields, outcome.writes[i].field).SetText(outcome.writes[i].text);
  }
  if (outcome.error) outcome.error->Raise();
}

}  // namespace numlark
