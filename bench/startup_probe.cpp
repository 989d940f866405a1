// Start-up as the program runs it: the application object, the form and its
// window built and shown as main() builds them, until the end of the first
// tick; then, with the window shown and painted for a second, the peak
// resident memory. Prints both. Built and run by scripts/measure_startup.sh.
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <QApplication>
#include <QLocale>
#include <QTimer>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>

#include "qt/program.h"

namespace {

// Seconds since boot at which this process started: field 22 of
// /proc/self/stat, in clock ticks (10 ms each here).
double ProcessStart() {
  std::ifstream stat("/proc/self/stat");
  const std::string line{std::istreambuf_iterator<char>(stat), {}};
  // The fields after the command name, which is in parentheses: state is
  // field 3, start time field 22.
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string field;
  for (int n = 3; n <= 22; ++n) fields >> field;
  return std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double SecondsSinceBoot() {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  numlark::Program program(QCoreApplication::applicationFilePath(), &QLocale::system);
  program.Window().show();

  // reducedDecimal is the last field the first tick writes (the arithmetic row's
  // decimal value); a zero timer set there fires once the tick has returned.
  numlark::EditControl& last = program.Form().reducedDecimal;
  bool firstTickSeen = false;
  last.OnShow = [&, mirror = last.OnShow] {
    mirror();
    if (std::exchange(firstTickSeen, true)) return;
    QTimer::singleShot(0, [] {
      std::printf("first tick done after %.0f ms (process start known to 10 ms)\n",
                  (SecondsSinceBoot() - ProcessStart()) * 1000);
      QTimer::singleShot(1000, [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("peak resident memory %.1f MB\n", static_cast<double>(usage.ru_maxrss) / 1024);
        QCoreApplication::quit();
      });
    });
  };
  return application.exec();
}
