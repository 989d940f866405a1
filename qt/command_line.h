#pragma once

#include <QApplication>

#include <cstdint>
#include <memory>
#include <optional>

namespace numlark {

// --help and --version are answered before any window system is touched, so
// they work without a display. Returns the exit status when one of them was
// given; everything else is left to Qt, whose own options (-platform,
// -style ...) still apply.
std::optional<int> AnswerInformationOptions(int argc, char* argv[]);

// --language CODE: the language of this run's words, empty when not given
// (the desktop's then). A code that is not shipped is refused with a line on
// standard error and exit status 2.
struct LanguageOption {
  QString code;
  std::optional<int> exitStatus;
};
LanguageOption ReadLanguageOption(int argc, char* argv[]);

// --seed N: the seed of this run's new exercises, a whole number from 0 to
// 2^64 - 1; without it every run starts from the same one. Anything else is
// refused with a line on standard error and exit status 2.
struct SeedOption {
  std::optional<std::uint64_t> seed;
  std::optional<int> exitStatus;
};
SeedOption ReadSeedOption(int argc, char* argv[]);

// Constructs the application. Where no display can be opened, Qt would abort
// with advice to reinstall; instead this prints one line saying that the
// program needs a graphical desktop and ends the process with status 1.
std::unique_ptr<QApplication> OpenApplication(int& argc, char* argv[]);

}  // namespace numlark
