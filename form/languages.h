#pragma once

#include <span>
#include <string>
#include <string_view>

#include "form/catalogue_text.h"

namespace numlark {

// The languages Numlark is translated into, each named in itself, so the way
// back is readable whatever is shown.
struct Language {
  const char* code;
  const char* name;
};
inline constexpr Language kLanguages[] = {
    {"af", "Afrikaans"}, {"de", "Deutsch"}, {"en", "English"}, {"es", "Español"}, {"fr", "Français"},
    {"nl", "Nederlands"},
};
// The choice of the window's own texts, untranslated; also what the C and
// POSIX locales get. English gets the school English of "en".
inline constexpr const char* kAsDesigned = "C";
// How the choices name the texts as designed; it follows the language shown.
inline constexpr const char* kAsDesignedName = QT_TRANSLATE_NOOP("Numlark", "as designed");

// Whether `code` is one of kLanguages.
bool HasLanguage(std::string_view code);

// The language a desktop asks for, given its locale names in order of
// preference ("de-AT", "de_AT.UTF-8", "C.UTF-8"): the first that is C or
// POSIX (the texts as designed) or a translated one; with none of them, the
// texts as designed.
std::string LanguageOfLocales(std::span<const std::string> preferred);

// The language of the web page, and the tag that chose it (the page writes
// numbers as that tag's region does).
struct PageLanguage {
  std::string code;
  std::string tag;
  bool operator==(const PageLanguage&) const = default;
};
// The page's language from its ?lang= (empty where there is none) and the
// browser's language tags in order of preference: the first that is exactly
// "C" or "POSIX" (the texts as designed, with its own numbers) or whose
// language before any region is translated; with none of them, the texts as
// designed. ?lang= comes before the browser's own.
PageLanguage LanguageOfPage(std::string_view asked, std::span<const std::string> browser);

}  // namespace numlark
