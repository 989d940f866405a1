#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "form/controls.h"
#include "form/message.h"
#include "sections/changed_flags.h"
#include "sections/outcome.h"
#include "sections/working.h"

namespace numlark {

class CalculatorForm;

// One step of the tick, and what an "=" button runs.
using CalculationStep = std::optional<Failure> (CalculatorForm::*)();

// One calculation of the window, described once by its section: its rules,
// the fields of its section, the fields it reads, the fields whose change
// makes it run again (and whose answers its own answers follow), the
// answers it writes, its flag, and why its answers wait when it stops at
// its screening. The tick (in their order), the "=" buttons, the change
// handlers, the once-only reporting, the out-of-date marking, the message
// lines and the working pane all read this one description.
struct Calculation {
  CalculationStep step;
  // The outcome for the section's inputs (its working too when asked);
  // none while it is still being worked out.
  std::function<std::optional<Outcome<std::size_t>>(const SectionInputs&)> rules;
  // The section's fields, each at the place of its role (see ByRole).
  // Calculations on the same fields are one section, and the working pane
  // shows their workings together.
  std::vector<Field*> fields;
  std::vector<Control*> reads;
  std::vector<Control*> watches;
  std::vector<Control*> answers;
  // Both are down once its rules say its flag is cleared.
  bool ChangedFlags::*sets = nullptr;    // set by a change of a watched field
  bool ChangedFlags::*clears = nullptr;  // cleared by the same change
  ReasonId waitingFor{};
  // Shows that its outcome is being worked out in the background; its
  // answers meanwhile wait for that, not for other inputs.
  ActivityControl* busy = nullptr;
  // Of calculations that share a step, the one that applies now; none: it
  // always applies. Typing into one of its watched fields chooses it.
  std::function<bool()> applies{};
  std::function<void()> choose{};
  // What its working says while its answers wait.
  NoWorkingReason waitingReason = NoWorkingReason::WaitingForWholeNumber;
  // Where its section says why it failed or why its answers wait; the form
  // gives it its band's line.
  MessageLineControl* messageLine = nullptr;
  // The failure of its last run, while its inputs stay the same.
  std::optional<Failure> failure{};
};

// A section's rules, for a calculation's description.
template <class Role>
auto Rules(Outcome<Role> (*rules)(const SectionInputs&)) {
  return [rules](const SectionInputs& inputs) { return std::optional(ByPlace(rules(inputs))); };
}

// A section's fields, each named by its role and put at the place the rules
// read it from. A role given twice, or one left out before the last one
// given, is a fault of the description, found when the form is built.
template <class Role>
std::vector<Field*> ByRole(std::initializer_list<std::pair<Role, Field*>> bound) {
  std::vector<Field*> fields(bound.size(), nullptr);
  for (const auto& [role, field] : bound) {
    const auto place = static_cast<std::size_t>(role);
    if (place >= fields.size() || fields[place]) throw std::logic_error("a section's roles are each bound once, none left out");
    fields[place] = field;
  }
  return fields;
}

}  // namespace numlark
