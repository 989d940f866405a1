#include <QApplication>
#include <QLocale>

#include "qt/program.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  numlark::Program program(QCoreApplication::applicationFilePath(), &QLocale::system);
  program.Window().show();
  return application.exec();
}
