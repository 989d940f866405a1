#pragma once

#include "form/catalogue_text.h"

namespace numlark::controls {

// A fraction or a mixed number of the window, whose fields a screen reader
// takes as one number: named by its role and described by its value as a
// pupil says it (form/spoken_group.h). Its fields keep their own names and
// places in the keyboard order.
struct NumberGroupEntry {
  const char* role;
  const char* whole;  // nullptr: a fraction
  const char* numerator;
  const char* denominator;
};

}  // namespace numlark::controls
