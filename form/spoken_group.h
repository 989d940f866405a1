#pragma once

#include <string>
#include <vector>

#include "arithmetic/sentence.h"
#include "form/form.h"
#include "form/number_groups.h"
#include "form/spoken_number.h"

namespace numlark {

// Every fraction and mixed number of the window, band by band from the top.
const std::vector<controls::NumberGroupEntry>& NumberGroups();

// The object name a view gives the group: its first field's, marked.
std::string GroupName(const controls::NumberGroupEntry& group);

// The fields of the group, in the order they are read.
std::vector<const char*> GroupFields(const controls::NumberGroupEntry& group);

// The group's value as the fields hold it now, as a pupil says it.
Sentence SpokenGroup(CalculatorForm& form, const controls::NumberGroupEntry& group, const SpokenRules& rules);

}  // namespace numlark
