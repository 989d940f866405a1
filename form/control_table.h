#pragma once

#include <vector>

#include "form/bands.h"
#include "form/form.h"
#include "form/section_units.h"
#include "form/unit_controls.h"

// Every control of the window, each declared once by its section's unit
// (form/units) or, for the bands and "out", here: its object name (the
// name the window's first designer gave it, which the toolkit's widget
// carries), the form member that holds it, where it stands in pixels of
// the client area, how it starts, and what a screen reader calls it. The
// form starts its controls from these tables and looks controls up by
// object name in them; the view builds its widgets from them. Each lists
// its controls band by band from the top.
namespace numlark::controls {

using EditEntry = EditEntryOf<CalculatorForm>;
using LabelEntry = LabelEntryOf<CalculatorForm>;

// A control's entry with its place in the client area.
template <class Entry>
constexpr Entry Placed(Band band, Entry entry) {
  entry.place = InBand(band, entry.place);
  return entry;
}

// What gather.template operator()<Unit>(list) adds to the list for each
// unit, band by band.
template <class Entry, class Gather>
std::vector<Entry> FromUnits(Gather gather) {
  std::vector<Entry> list;
  ForEachUnitByBand([&]<class Unit>() { gather.template operator()<Unit>(list); });
  return list;
}

inline const std::vector<MessageLineEntry> kMessageLines = [] {
  std::vector<MessageLineEntry> lines;
  for (const BandEntry& band : kBands) lines.push_back(Placed(band.band, band.messageLine));
  return lines;
}();

inline const std::vector<EditEntry> kEdits = FromUnits<EditEntry>([]<class Unit>(std::vector<EditEntry>& list) {
  for (const auto& e : Unit::kEdits) list.push_back({e.name, e.edit, InBand(Unit::kBand, e.place), e.startText, e.options, e.role});
});

inline const std::vector<LabelEntry> kLabels = FromUnits<LabelEntry>([]<class Unit>(std::vector<LabelEntry>& list) {
  for (const auto& e : Unit::kLabels) list.push_back({e.name, e.label, InBand(Unit::kBand, e.place), e.look, e.startText, e.role});
});

struct ButtonEntry {
  const char* name;
  Rect place;
  CalculationStep click;  // nullptr: a sign between columns, not a button
  const char* role;
};

inline const std::vector<ButtonEntry> kEqualsButtons = FromUnits<ButtonEntry>([]<class Unit>(std::vector<ButtonEntry>& list) {
  for (const auto& e : Unit::kButtons) list.push_back({e.name, InBand(Unit::kBand, e.place), e.click ? CalculationStep(e.click) : nullptr, e.role});
});

// The bands' separators, then the fraction bars.
inline const std::vector<PanelEntry> kPanels = [] {
  std::vector<PanelEntry> panels;
  for (const BandEntry& band : kBands) panels.push_back({band.separator, InBand(band.band, kSeparatorPlace), PanelLook::Separator});
  ForEachUnitByBand([&]<class Unit>() {
    if constexpr (requires { Unit::kBars; })
      for (const PanelEntry& bar : Unit::kBars) panels.push_back(Placed(Unit::kBand, bar));
  });
  return panels;
}();

inline constexpr auto kOperationChoice = Placed(ArithmeticRowUnit<CalculatorForm>::kBand, ArithmeticRowUnit<CalculatorForm>::kOperationChoice);
inline constexpr auto kArithmeticActivity = Placed(ArithmeticRowUnit<CalculatorForm>::kBand, ArithmeticRowUnit<CalculatorForm>::kActivity);

// "out" stands below the bands, and the client area ends below it.
inline constexpr struct {
  const char* name;
  Rect place;
  const char* text;
  const char* role;
} kOutButton{"Button3", {346, kBandsBottom + 16, 75, 25}, QT_TRANSLATE_NOOP("Numlark", "out"),
             QT_TRANSLATE_NOOP("Numlark", "end the program")};

inline constexpr struct {
  int width;
  int height;
} kClientArea{943, kOutButton.place.top + kOutButton.place.height + 10};

// An answer runs at most this far right (the client area's width less the
// left margin); a longer one scrolls.
inline constexpr int kAnswersRightEdge = kClientArea.width - 10;

// The menu bar, in order: a menu and then its entries, or a command of the
// bar itself. Each caption marks its access key: Alt with the key opens a
// menu, the key alone chooses an entry of the open menu.
enum class MenuCommand {
  OpenMenu,      // a menu of the bar; the entries after it are its own
  About,         // the about box
  UserGuide,     // after a separator line
  Working,       // opens and closes the working pane (F2)
  Practice,      // switches practice on and off (F3)
  ChooseLanguage,  // a submenu of the languages
  NewExercise,     // fills the question of the section last used (Ctrl+N)
  ChooseLevel,     // a submenu of the levels of new exercises
  OpenSet,         // a teacher's set from a text file (Ctrl+O)
  PrintSet,        // the open set as a worksheet, and its answers for the teacher
  PrintOptions,
  Print,
  Exit,  // a command on the bar itself
};

struct MenuEntry {
  const char* name;
  const char* caption;
  MenuCommand command;
};

inline constexpr MenuEntry kMenu[] = {
    {"main1", QT_TRANSLATE_NOOP("Numlark", "&about"), MenuCommand::OpenMenu},
    {"name1", QT_TRANSLATE_NOOP("Numlark", "&Numlark"), MenuCommand::About},
    {"contact1", QT_TRANSLATE_NOOP("Numlark", "&Contact: the issue tracker"), MenuCommand::About},
    {"homepage1", QT_TRANSLATE_NOOP("Numlark", "&Home page: the project's repository"), MenuCommand::About},
    {"version701", QT_TRANSLATE_NOOP("Numlark", "&version 7.0"), MenuCommand::About},
    {"userguide1", QT_TRANSLATE_NOOP("Numlark", "user &guide"), MenuCommand::UserGuide},
    {"working1", QT_TRANSLATE_NOOP("Numlark", "&working"), MenuCommand::Working},
    {"practice1", QT_TRANSLATE_NOOP("Numlark", "&practice"), MenuCommand::Practice},
    {"language1", QT_TRANSLATE_NOOP("Numlark", "&language"), MenuCommand::ChooseLanguage},
    {"exercises1", QT_TRANSLATE_NOOP("Numlark", "&exercises"), MenuCommand::OpenMenu},
    {"newexercise1", QT_TRANSLATE_NOOP("Numlark", "&new exercise"), MenuCommand::NewExercise},
    {"level1", QT_TRANSLATE_NOOP("Numlark", "&level"), MenuCommand::ChooseLevel},
    {"openset1", QT_TRANSLATE_NOOP("Numlark", "&open a teacher's set..."), MenuCommand::OpenSet},
    {"printset1", QT_TRANSLATE_NOOP("Numlark", "print the set as a &worksheet"), MenuCommand::PrintSet},
    {"printscreen1", QT_TRANSLATE_NOOP("Numlark", "&print screen"), MenuCommand::OpenMenu},
    {"printoptions1", QT_TRANSLATE_NOOP("Numlark", "print &options"), MenuCommand::PrintOptions},
    {"print1", QT_TRANSLATE_NOOP("Numlark", "&print"), MenuCommand::Print},
    {"exit1", QT_TRANSLATE_NOOP("Numlark", "e&xit"), MenuCommand::Exit},
};

// The keyboard order, as the window is read: the sections from top to
// bottom, each in its own order (its inputs, the operation choice where it
// stands, its "=" buttons and its answers from left to right); "out" last.
// Panels and captions take no focus.
inline const std::vector<const char*> kTabOrder = [] {
  std::vector<const char*> order;
  ForEachUnitByBand([&]<class Unit>() { order.insert(order.end(), std::begin(Unit::kTabOrder), std::end(Unit::kTabOrder)); });
  order.push_back(kOutButton.name);
  return order;
}();

// The flags the first tick starts from.
inline const std::vector<StartFlag> kStartFlags = [] {
  std::vector<StartFlag> flags;
  SectionUnits::ForEachUnit([&]<class Unit>() {
    if constexpr (requires { Unit::kStartFlags; }) flags.insert(flags.end(), std::begin(Unit::kStartFlags), std::end(Unit::kStartFlags));
  });
  return flags;
}();

}  // namespace numlark::controls
