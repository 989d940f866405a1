#pragma once

namespace numlark {

// One flag per calculation (the simplified fraction has none of its own): a
// change handler sets it, the calculation clears it when its work is done.
// MixedChanged and ImproperChanged are never both set.
struct ChangedFlags {
  bool MixedChanged = false;
  bool ImproperChanged = false;
  bool SimplifiedChanged = false;
  bool DecimalChanged = false;
  bool DecimalFractionChanged = false;
  bool FactorsChanged = false;
  bool PrimeFactorsChanged = false;
  bool MultipleChanged = false;
  bool DivisorChanged = false;
  bool ArithmeticChanged = false;
};

}  // namespace numlark
