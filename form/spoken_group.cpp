/*
 * Gathers the number groups the units declare and puts a group's current texts into words. Groups
 * refer to their fields by name, and each text is looked up in the form when the group is spoken.
 */
#include "form/spoken_group.h"

#include <stdexcept>

#include "form/control_table.h"

namespace numlark {

const std::vector<controls::NumberGroupEntry>& NumberGroups() {
  // Built on the first call and kept, so the returned reference stays valid.
  static const std::vector<controls::NumberGroupEntry> groups = controls::FromUnits<controls::NumberGroupEntry>(
      []<class Unit>(std::vector<controls::NumberGroupEntry>& list) {
        // A unit without kNumberGroups adds nothing.
        if constexpr (requires { Unit::kNumberGroups; }) list.insert(list.end(), std::begin(Unit::kNumberGroups), std::end(Unit::kNumberGroups));
      });
  return groups;
}

// Named after the whole part if there is one, otherwise after the numerator.
std::string GroupName(const controls::NumberGroupEntry& group) { return std::string(GroupFields(group).front()) + "Group"; }

std::vector<const char*> GroupFields(const controls::NumberGroupEntry& group) {
  if (group.whole) return {group.whole, group.numerator, group.denominator};
  return {group.numerator, group.denominator};
}

Sentence SpokenGroup(CalculatorForm& form, const controls::NumberGroupEntry& group, const SpokenRules& rules) {
  const auto text = [&form](const char* name) -> std::string {
    if (const auto* field = dynamic_cast<const Field*>(form.FindControl(name))) return field->Text();
    // Also reached when the control found is not a Field, as the cast then gives null.
    throw std::invalid_argument(std::string("no field named ") + name);
  };
  if (group.whole) return SpokenMixedNumber(text(group.whole), text(group.numerator), text(group.denominator), rules);
  return SpokenFraction(text(group.numerator), text(group.denominator), rules);
}

}  // namespace numlark
