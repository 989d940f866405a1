/*
 * Turns the form's tables of controls and menu entries into one tree of plain values. The Of
 * overloads wrap single values, ListOf maps a whole table, and OfControl starts a control's record
 * with what all kinds share. Enumerators leave as words, through LookName and CommandName.
 * ControlDescription builds the tree anew on each call, and operator[] reads a record back by
 * field name.
 */
#include "form/control_description.h"

#include <initializer_list>
#include <stdexcept>

#include "form/control_table.h"
#include "form/section_names.h"
#include "form/spoken_group.h"

namespace numlark {

// Searches in record order, so the first field of that name wins. On a value that is not a record,
// std::get throws std::bad_variant_access instead of std::out_of_range. The reference lasts only
// as long as this record stays unchanged.
const Described& Described::operator[](std::string_view field) const {
  for (const auto& [name, described] : std::get<Record>(value))
    if (name == field) return described;
  throw std::out_of_range("no field " + std::string(field));
}

namespace {

using namespace controls;

Described Of(int number) { return {number}; }
// Needs its own overload: without it a flag would be promoted to int and reach the script as 0 or
// 1.
Described Of(bool flag) { return {flag}; }
// A table's missing text (a caption's role) is null.
Described Of(const char* text) { return text ? Described{std::string(text)} : Described{nullptr}; }
// An initializer list gives only const access, so the fields, with all that is nested in them, are
// copied into the record.
Described Of(std::initializer_list<DescribedField> fields) { return {Described::Record(fields)}; }
Described Of(const Rect& place) {
  return Of({{"left", Of(place.left)}, {"top", Of(place.top)}, {"width", Of(place.width)}, {"height", Of(place.height)}});
}
Described Of(const Point& place) { return Of({{"left", Of(place.left)}, {"top", Of(place.top)}}); }

// Keeps the table's order, which carries meaning for the tab order and the menu. Takes arrays and
// vectors alike.
template <class Entries, class Describe>
Described ListOf(const Entries& entries, Describe describe) {
  Described::List list;
  for (const auto& entry : entries) list.push_back(describe(entry));
  return {std::move(list)};
}

// A control: its object name and place, and what else its kind has.
template <class Entry>
Described OfControl(const Entry& entry, std::initializer_list<DescribedField> more) {
  Described::Record fields{{"name", Of(entry.name)}, {"place", Of(entry.place)}};
  fields.insert(fields.end(), more);
  return {std::move(fields)};
}

const char* LookName(LabelLook look) {
  switch (look) {
    case LabelLook::Caption: return "caption";
    case LabelLook::Result: return "result";
    case LabelLook::Sign: return "sign";
  }
  // Reached only by a value outside the enumerators. With no default in the switch, a compiler can
  // warn when a new look has no word.
  return "caption";
}

// These words are part of the output and differ from the enumerators: OpenMenu leaves as "menu",
// ChooseLevel as "level". Renaming an enumerator need not change them.
const char* CommandName(MenuCommand command) {
  switch (command) {
    case MenuCommand::OpenMenu: return "menu";
    case MenuCommand::About: return "about";
    case MenuCommand::UserGuide: return "guide";
    case MenuCommand::Working: return "working";
    case MenuCommand::Practice: return "practice";
    case MenuCommand::ChooseLanguage: return "language";
    case MenuCommand::NewExercise: return "newExercise";
    case MenuCommand::ChooseLevel: return "level";
    case MenuCommand::OpenSet: return "openSet";
    case MenuCommand::PrintSet: return "printSet";
    case MenuCommand::PrintOptions: return "printOptions";
    case MenuCommand::Print: return "print";
    case MenuCommand::Exit: return "exit";
  }
  return "menu";
}

}  // namespace

Described ControlDescription() {
  return Of({
      {"clientArea", Of(Rect{0, 0, kClientArea.width, kClientArea.height})},
      {"answersRightEdge", Of(kAnswersRightEdge)},
      {"edits", ListOf(kEdits,
                       [](const EditEntry& entry) {
                         return OfControl(entry, {{"maxLength", Of(entry.options.maxLength)},
                                                {"readOnly", Of(entry.options.readOnly)},
                                                {"role", Of(entry.role)}});
                       })},
      {"labels", ListOf(kLabels,
                        [](const LabelEntry& entry) {
                          return OfControl(entry, {{"look", Of(LookName(entry.look))}, {"role", Of(entry.role)}});
                        })},
      {"messageLines",
       ListOf(kMessageLines, [](const MessageLineEntry& entry) { return OfControl(entry, {{"role", Of(entry.role)}}); })},
      {"operationChoice", OfControl(kOperationChoice, {{"role", Of(kOperationChoice.role)}})},
      {"activity", OfControl(kArithmeticActivity, {{"role", Of(kArithmeticActivity.role)}})},
      {"buttons", ListOf(kEqualsButtons,
                         [](const ButtonEntry& entry) {
                           // A pointer to a member function has no plain value, so only its
                           // presence is told: true for a button, false for a sign.
                           return OfControl(entry, {{"clicks", Of(entry.click != nullptr)}, {"role", Of(entry.role)}});
                         })},
      {"outButton", OfControl(kOutButton, {{"text", Of(kOutButton.text)}, {"role", Of(kOutButton.role)}})},
      {"panels", ListOf(kPanels,
                        [](const PanelEntry& entry) {
                          return OfControl(entry, {{"look", Of(entry.look == PanelLook::Separator ? "separator" : "bar")}});
                        })},
      {"sections", ListOf(kSectionNames, [](const char* name) { return Of(name); })},
      {"numberGroups", ListOf(NumberGroups(),
                              [](const NumberGroupEntry& group) {
                                // Of copies the characters into a std::string at once, so the
                                // pointer from c_str() is not kept.
                                return Of({{"name", Of(GroupName(group).c_str())},
                                           {"role", Of(group.role)},
                                           {"fields", ListOf(GroupFields(group), [](const char* name) { return Of(name); })}});
                              })},
      {"tabOrder", ListOf(kTabOrder, [](const char* name) { return Of(name); })},
      {"menu", ListOf(kMenu,
                      [](const MenuEntry& entry) {
                        // The list stays flat: "&about" leaves with command "menu" and its entries
                        // simply follow it. Captions keep their "&" marks and are not translated
                        // here.
                        return Of({{"name", Of(entry.name)},
                                   {"caption", Of(entry.caption)},
                                   {"command", Of(CommandName(entry.command))}});
                      })},
  });
}

}  // namespace numlark
