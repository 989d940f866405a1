#include "qt/language.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>
#include <string>
#include <vector>

namespace numlark {

namespace {

QString inUse = kAsDesigned;

// Replaces the translators of the last choice by those of `code`.
void Install(const QString& code) {
  // Kept for the life of the application, replaced at each choice.
  static QPointer<QTranslator> own;
  static QPointer<QTranslator> qt;
  for (QTranslator* translator : {own.data(), qt.data()}) {
    if (!translator) continue;
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
  inUse = code.isEmpty() ? DesktopLanguage(QLocale::system().uiLanguages()) : code;
  if (!IsTranslated(inUse)) {
    inUse = kAsDesigned;
    return;
  }
  own = new QTranslator(QCoreApplication::instance());
  if (own->load(":/i18n/numlark_" + inUse + ".qm")) QCoreApplication::installTranslator(own);
  // The print dialog and the standard buttons speak the same language.
  qt = new QTranslator(QCoreApplication::instance());
  if (qt->load("qtbase_" + inUse, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(qt);
}

}  // namespace

bool IsTranslated(const QString& code) { return HasLanguage(code.toStdString()); }

QString DesktopLanguage(const QStringList& preferred) {
  std::vector<std::string> names;
  for (const QString& name : preferred) names.push_back(name.toStdString());
  return QString::fromStdString(LanguageOfLocales(names));
}

QString UseLanguage(const QString& code) {
  Install(code);
  // Open windows show the new words before this returns, not at the next
  // turn of the event loop.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  return inUse;
}

QString LanguageInUse() { return inUse; }

}  // namespace numlark
