#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace numlark {

struct DescribedField;

// A plain value, as a script reads one: nothing, a number, a flag, a text, a
// list, or a record of named values in order. (A record's field is a struct
// declared ahead, not a std::pair: clang cannot check a pair of a type
// still being defined.)
struct Described {
  using List = std::vector<Described>;
  using Record = std::vector<DescribedField>;
  std::variant<std::nullptr_t, int, bool, std::string, List, Record> value;

  // The value of a record's field; std::out_of_range where there is none.
  const Described& operator[](std::string_view field) const;
};

struct DescribedField {
  std::string name;
  Described value;
};

// The window's table of controls and its menu, as the web page lays them
// out: the client area and how far answers run, and by kind (edits, labels,
// messageLines, operationChoice, activity, buttons, outButton, panels) each
// control's object name, place and role with what else its kind has; the
// sections' names, band by band; the fractions and mixed numbers read as one
// number each (numberGroups: name, role, fields); the tab order by object
// names, and the menu's entries with their captions and commands.
Described ControlDescription();

}  // namespace numlark
