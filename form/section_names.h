#pragma once

#include <iterator>

#include "form/bands.h"
#include "form/catalogue_text.h"

namespace numlark::controls {

// What each band is called where a screen reader lists the window's
// sections to jump between, in the order of the bands.
inline constexpr const char* kSectionNames[] = {
    QT_TRANSLATE_NOOP("Numlark", "mixed number row"),
    QT_TRANSLATE_NOOP("Numlark", "factors and prime factors"),
    QT_TRANSLATE_NOOP("Numlark", "decimal number row"),
    QT_TRANSLATE_NOOP("Numlark", "common multiple and divisor"),
    QT_TRANSLATE_NOOP("Numlark", "arithmetic row"),
};
static_assert(std::size(kSectionNames) == std::size(kBands), "one name for each band");

}  // namespace numlark::controls
