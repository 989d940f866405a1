#pragma once

#include <QLocale>
#include <functional>
#include <string>

namespace numlark {

// Where the user's regional settings are read: the system's locale in the
// program, any locale in a test.
using LocaleSource = std::function<QLocale()>;

// The first character of the locale's decimal symbol, "." when it has none.
std::string DecimalSeparatorOf(const QLocale& locale);

}  // namespace numlark
