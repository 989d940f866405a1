#pragma once

#include <concepts>

#include "form/units/arithmetic_row.h"
#include "form/units/common_divisor.h"
#include "form/units/common_multiple.h"
#include "form/units/decimal_row.h"
#include "form/units/factors.h"
#include "form/units/mixed_number_row.h"
#include "form/units/prime_factors.h"

namespace numlark {

// A unit as a part of the form: built from what the form is given when the
// unit asks for it, and default-built otherwise.
template <class Unit>
class Started : public Unit {
 public:
  template <class Start>
    requires std::constructible_from<Unit, const Start&>
  explicit Started(const Start& start) : Unit(start) {}
  template <class Start>
  explicit Started(const Start&) {}
};

// The sections of the window, each a unit that declares its controls, its
// calculations and their flags: the form is made of them. A unit is a
// template of the form it is a part of, whose steps it runs.
template <class Form, template <class> class... Units>
class UnitList : public Started<Units<Form>>... {
 public:
  template <class Start>
  explicit UnitList(const Start& start) : Started<Units<Form>>(start)... {}

  // visit.template operator()<Unit>() for every unit, in the order of the
  // list.
  template <class Visit>
  static void ForEachUnit(Visit&& visit) {
    (visit.template operator()<Units<Form>>(), ...);
  }
};

class CalculatorForm;

// In the order of the tick; each stands in its band (form/bands.h).
using SectionUnits = UnitList<CalculatorForm, MixedNumberRowUnit, DecimalRowUnit, FactorsUnit, PrimeFactorsUnit, CommonMultipleUnit,
                              CommonDivisorUnit, ArithmeticRowUnit>;

// visit.template operator()<Unit>() for every unit as the window shows
// them: band by band from the top, within a band in the order of the list.
template <class Visit>
void ForEachUnitByBand(Visit&& visit) {
  for (const controls::BandEntry& band : controls::kBands)
    SectionUnits::ForEachUnit([&]<class Unit>() {
      if (Unit::kBand == band.band) visit.template operator()<Unit>();
    });
}

}  // namespace numlark
