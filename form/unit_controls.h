#pragma once

#include <optional>

#include "form/bands.h"
#include "form/calculation.h"
#include "form/controls.h"

// What a section declares of each of its controls. Owner is the section's
// unit, whose member holds the control; the window's table (form/
// control_table.h) lists them all with the form as their owner, placed in
// the client area.
namespace numlark::controls {

template <class Owner>
struct EditEntryOf {
  const char* name;  // the object name the toolkit's widget carries
  EditControl Owner::*edit;
  Rect place;
  // A decimal point in it is written with the form's separator, so the
  // first tick reads it in every locale.
  const char* startText;
  EditOptions options;
  const char* role;  // what the field holds: the name a screen reader says
};

enum class LabelLook {
  Caption,  // window font, on the window's background
  Result,   // bold 16 pixels on white
  Sign,     // bold 19 pixels on white
};

// Labels size themselves to their text: only the top-left corner is fixed.
// A screen reader says a label's shown text; a result label adds its role.
template <class Owner>
struct LabelEntryOf {
  const char* name;
  LabelControl Owner::*label;
  Point place;
  LabelLook look;
  const char* startText;  // a caption's text is translated where it is shown
  const char* role;       // nullptr: a caption, its text says it all
};

// Every "=" looks the same, so each says to a screen reader what it does.
// One that does nothing is only a sign between two columns: it looks like
// the buttons beside it but is no button, takes no focus and has no place
// in the keyboard order.
template <class Owner>
struct ButtonEntryOf {
  const char* name;
  Rect place;
  std::optional<Failure> (Owner::*click)();  // nullptr: a sign, not a button
  const char* role;
};

enum class PanelLook {
  Separator,    // between sections, in the highlight colour
  FractionBar,  // between a numerator and its denominator, in the colour of the text
};

struct PanelEntry {
  const char* name;
  Rect place;
  PanelLook look;
};

// A flag and the value SetStartFlags gives it.
struct StartFlag {
  bool ChangedFlags::*flag;
  bool value;
};

}  // namespace numlark::controls
