/*
 * Reads the program's own options from the raw arguments and starts Qt. Each reader scans argv by
 * itself, acts on its first match and leaves the arguments unchanged; a refusal comes back as an
 * exit status, so ending the program is left to the caller. While QApplication is constructed,
 * Qt's messages go through a temporary handler into a shared list. The list is replayed once
 * construction has succeeded, and lost when a fatal message ends the process.
 */
#include "qt/command_line.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "qt/language.h"

namespace numlark {
namespace {

constexpr std::string_view kHelp =
    "Usage: numlark [OPTION]\n"
    "Opens the Numlark window: a calculator for school arithmetic with fractions\n"
    "and factors. It needs a graphical desktop (an X11 or Wayland display).\n"
    "\n"
    "  -h, --help       show this help and exit\n"
    "  --version        show the version and exit\n"
    "  --language CODE  show the words in this language for this run: af, de, en,\n"
    "                   es, fr, nl, or C for the window as designed; without it\n"
    "                   the desktop's language is used\n"
    "  --seed N         draw new exercises from the seed N (a whole number from 0\n"
    "                   to 18446744073709551615): the same seed, the same\n"
    "                   exercises; without it every run starts from seed 1\n"
    "\n"
    "Qt's own options, such as -platform or -style, are passed on to Qt.\n";

// What Qt says while it opens the display, held back until it is known
// whether the display opened: on failure only the program's own line is shown.
struct HeldMessage {
  QtMsgType type;
  std::string category;
  QString text;
};
// A Qt message handler is a plain function with no state of its own, so the list has to live
// outside it: HoldWhileOpening fills it, OpenApplication empties it.
std::vector<HeldMessage> held;

// An empty variable counts as unset. With DISPLAY=:0 and no WAYLAND_DISPLAY the result is "tried
// DISPLAY=:0".
QString DisplayNames() {
  const QByteArray x11 = qgetenv("DISPLAY");
  const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
  if (x11.isEmpty() && wayland.isEmpty()) return "DISPLAY and WAYLAND_DISPLAY are unset";
  QStringList tried;
  if (!x11.isEmpty()) tried << "DISPLAY=" + QString::fromLocal8Bit(x11);
  if (!wayland.isEmpty()) tried << "WAYLAND_DISPLAY=" + QString::fromLocal8Bit(wayland);
  return "tried " + tried.join(", ");
}

void HoldWhileOpening(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "numlark: needs a graphical desktop, but no display could be opened (%s)\n",
                 qPrintable(DisplayNames()));
    // Ends the process here, without destructors or exit handlers, while QApplication is only half
    // constructed. Returning from a fatal message would let Qt abort.
    std::_Exit(1);
  }
  held.push_back({type, context.category ? context.category : "", text});
}

}  // namespace

std::optional<int> AnswerInformationOptions(int argc, char* argv[]) {
  // The first of these options on the line wins: "--version --help" prints only the version.
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    if (option == "--help" || option == "-h") {
      std::fwrite(kHelp.data(), 1, kHelp.size(), stdout);
      return EXIT_SUCCESS;
    }
    if (option == "--version") {
      std::printf("numlark %s\n", NUMLARK_VERSION);
      return EXIT_SUCCESS;
    }
  }
  return std::nullopt;
}

LanguageOption ReadLanguageOption(int argc, char* argv[]) {
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) != "--language") continue;
    const QString code = i + 1 < argc ? QString(argv[i + 1]) : QString();
    if (code == kAsDesigned || IsTranslated(code))
      return {code, std::nullopt};
    std::fprintf(stderr, "numlark: --language takes one of af, de, en, es, fr, nl or C, not '%s'\n", qPrintable(code));
    return {{}, 2};
  }
  return {};
}

SeedOption ReadSeedOption(int argc, char* argv[]) {
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) != "--seed") continue;
    const std::string_view text = i + 1 < argc ? std::string_view(argv[i + 1]) : std::string_view();
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    // from_chars stops at the first character that is no digit, so the end must be checked too:
    // "12x" yields 12 but stops one character short and is refused. "-1" and 18446744073709551616
    // already fail with an error code.
    if (!text.empty() && error == std::errc() && end == text.data() + text.size()) return {seed, std::nullopt};
    std::fprintf(stderr, "numlark: --seed takes a whole number from 0 to 18446744073709551615, not '%.*s'\n", static_cast<int>(text.size()),
                 text.data());
    return {std::nullopt, 2};
  }
  return {};
}

std::unique_ptr<QApplication> OpenApplication(int& argc, char* argv[]) {
  const QtMessageHandler previous = qInstallMessageHandler(HoldWhileOpening);
  auto application = std::make_unique<QApplication>(argc, argv);
  // The previous handler must be back before the replay, because qt_message_output passes each
  // message to the installed handler. With HoldWhileOpening still in place, the loop would append
  // to the list it is walking.
  qInstallMessageHandler(previous);
  for (const HeldMessage& message : held) {
    qt_message_output(message.type, QMessageLogContext(nullptr, 0, nullptr, message.category.c_str()),
                      message.text);
  }
  held.clear();
  return application;
}

}  // namespace numlark
