#pragma once

#include <QString>
#include <QStringList>

namespace numlark {

// The languages the program is translated into, each named in itself.
struct Language {
  const char* code;
  const char* name;
};
inline constexpr Language kLanguages[] = {
    {"af", "Afrikaans"}, {"de", "Deutsch"}, {"en", "English"}, {"es", "Español"}, {"fr", "Français"},
    {"nl", "Nederlands"},
};
// The choice of the window's own texts, untranslated; also what the C and
// POSIX locales get. English desktops get the school English of "en".
inline constexpr const char* kAsDesigned = "C";

// Whether `code` is one of kLanguages.
bool IsTranslated(const QString& code);

// The language the desktop asks for, given its languages in order of
// preference (as QLocale::uiLanguages gives them): the first that is either
// C or POSIX (the texts as designed) or a translated one.
QString DesktopLanguage(const QStringList& preferred);

// Shows every text in `code` (one of kLanguages, or kAsDesigned) from now on,
// Qt's own dialogs included; an empty code follows the desktop. Open windows
// are told by a LanguageChange event. Returns the code in use.
QString UseLanguage(const QString& code);
QString LanguageInUse();

}  // namespace numlark
