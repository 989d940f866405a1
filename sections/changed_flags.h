#pragma once

namespace numlark {

// One flag per calculation (the simplified fraction has none of its own): a
// change handler sets it, the calculation clears it when its work is done.
// mixedChanged and improperChanged are never both set.
struct ChangedFlags {
  bool mixedChanged = false;
  bool improperChanged = false;
  bool simplifiedChanged = false;
  bool decimalChanged = false;
  bool decimalFractionChanged = false;
  bool factorsChanged = false;
  bool primeFactorsChanged = false;
  bool multipleChanged = false;
  bool divisorChanged = false;
  bool arithmeticChanged = false;
};

}  // namespace numlark
