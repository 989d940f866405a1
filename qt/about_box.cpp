#include "qt/about_box.h"

#include <QMessageBox>

#include "qt/shown_text.h"

namespace numlark {

void ShowAbout(QWidget& window) {
  QMessageBox box(&window);
  box.setObjectName("aboutBox");
  box.setWindowTitle(Shown(QT_TRANSLATE_NOOP("Numlark", "About Numlark")));
  box.setIconPixmap(window.windowIcon().pixmap(64));
  box.setTextFormat(Qt::RichText);
  box.setText(Shown(QT_TRANSLATE_NOOP("Numlark",
                                      "<h3>Numlark</h3><p>version %1</p>"
                                      "<p>A calculator for school arithmetic with fractions and factors.</p>"
                                      "<p>Licence: MIT License; its full text is installed with the program.</p>"
                                      "<p>Home: %2.</p><p>Press F1 for the user guide.</p>"))
                  .arg(NUMLARK_VERSION, Shown(kHome)));
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
}

}  // namespace numlark
