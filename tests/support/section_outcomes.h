#pragma once

// A section's rules run the ways the tests need them: on plain fields as the
// window shows their outcome, and in turn as the working pane shows a
// section's working.

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "sections/outcome.h"

namespace numlark::testing {

template <class Role>
using SectionRules = Outcome<Role> (*)(const SectionInputs&);

// Runs a section's rules on fields (in the order of its roles), with the
// flags given, and shows the outcome on the fields as the window does: the
// calculation's flag, if it has one, cleared where the outcome says. Its
// failure, if it fails.
template <class Role>
std::optional<CalculationMessage> RunOnFields(SectionRules<Role> rules, const std::vector<Field*>& fields, ChangedFlags& flags,
                 bool ChangedFlags::*flag, DecimalSeparator separator) {
  SectionInputs inputs{{}, flags, std::string(separator)};
  for (const Field* field : fields) inputs.texts.emplace_back(field->Text());
  return ApplyOutcome(rules(inputs), fields, [&] {
    if (flag) flags.*flag = false;
  });
}

struct SectionWorked {
  Working working;
  std::vector<std::string> texts;
};

// A section's calculations run in turn on its texts, each asked for its
// working and reading what the earlier ones wrote: its working as the pane
// shows it while all its answers stand. The calculations after the first
// add their working only while each one before them answered, and when
// they answer themselves.
template <class Role>
SectionWorked WorkSection(std::vector<std::string> texts, ChangedFlags flags,
                          std::initializer_list<SectionRules<Role>> calculations, DecimalSeparator separator = ".") {
  SectionWorked worked;
  bool goesOn = true;
  for (const SectionRules<Role> rules : calculations) {
    const Outcome<Role> outcome = rules({{texts.begin(), texts.end()}, flags, std::string(separator), true});
    if (rules == *calculations.begin() || (goesOn && Answered(outcome)))
      worked.working.insert(worked.working.end(), outcome.working->begin(), outcome.working->end());
    goesOn = goesOn && Answered(outcome);
    texts = TextsAfter(std::move(texts), outcome);
  }
  worked.texts = std::move(texts);
  return worked;
}

}  // namespace numlark::testing
