#pragma once

#include <string>
#include <string_view>

#include "form/catalogue_text.h"

namespace numlark {

// What the "about" entries show: the program's name, version, licence and
// home. The text's %1 stands for the version and its %2 for the home; both
// are translated with their markup before they are filled in.
inline constexpr const char* kAboutTitle = QT_TRANSLATE_NOOP("Numlark", "About Numlark");
inline constexpr const char* kAboutText = QT_TRANSLATE_NOOP("Numlark",
                                                           "<h3>Numlark</h3><p>version %1</p>"
                                                           "<p>A calculator for school arithmetic with fractions and factors.</p>"
                                                           "<p>Licence: MIT License; its full text is installed with the program.</p>"
                                                           "<p>Home: %2.</p><p>Press F1 for the user guide.</p>");
// The project's home, as the README names it.
inline constexpr const char* kHome = QT_TRANSLATE_NOOP("Numlark", "the Numlark project's repository and its issue tracker");
extern const char* const kVersion;

// The about text in the language of `text` (kAboutText translated), with the
// version and `home` (kHome translated) in their places.
std::string AboutText(std::string_view text, std::string_view home);

}  // namespace numlark
