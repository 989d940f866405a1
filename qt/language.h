#pragma once

#include <QString>
#include <QStringList>

#include "form/languages.h"

namespace numlark {

// Whether `code` is one of kLanguages.
bool IsTranslated(const QString& code);

// The language the desktop asks for, given its languages in order of
// preference (as QLocale::uiLanguages gives them); see LanguageOfLocales.
QString DesktopLanguage(const QStringList& preferred);

// Shows every text in `code` (one of kLanguages, or kAsDesigned) from now on,
// Qt's own dialogs included; an empty code follows the desktop. Open windows
// are told by a LanguageChange event. Returns the code in use.
QString UseLanguage(const QString& code);
QString LanguageInUse();

}  // namespace numlark
