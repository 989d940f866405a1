/*
 * Settles the command line first, so an early exit comes before OpenApplication, then sets the
 * language and runs the window's event loop.
 */
#include <QApplication>
#include <QLocale>

#include "qt/command_line.h"
#include "qt/language.h"
#include "qt/program.h"

int main(int argc, char* argv[]) {
  if (auto status = numlark::AnswerInformationOptions(argc, argv)) return *status;
  const numlark::LanguageOption language = numlark::ReadLanguageOption(argc, argv);
  if (language.exitStatus) return *language.exitStatus;
  const numlark::SeedOption seed = numlark::ReadSeedOption(argc, argv);
  if (seed.exitStatus) return *seed.exitStatus;
  // Desktops match the window to its menu entry and icon by this name.
  QGuiApplication::setDesktopFileName("org.numlark.numlark");
  auto application = numlark::OpenApplication(argc, argv);
  // The translators are parented to the application, so it must exist first.
  numlark::UseLanguage(language.code);
  numlark::Program program(QCoreApplication::applicationFilePath(), &QLocale::system);
  // Tests for presence, so a seed of 0 still reseeds.
  if (seed.seed) program.Form().Exercises().Reseed(*seed.seed);
  program.Window().show();
  return application->exec();
}
