/*
 * Builds the box afresh on each call and runs it modally over the window, so the call returns only
 * once the user has closed it.
 */
#include "qt/about_box.h"

#include <QMessageBox>

#include "form/about.h"
#include "qt/shown_text.h"

namespace numlark {

void ShowAbout(QWidget& window) {
  QMessageBox box(&window);
  box.setObjectName("aboutBox");
  box.setWindowTitle(Shown(kAboutTitle));
  box.setIconPixmap(window.windowIcon().pixmap(64));
  box.setTextFormat(Qt::RichText);
  box.setText(QString::fromStdString(AboutText(Shown(kAboutText).toStdString(), Shown(kHome).toStdString())));
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
}

}  // namespace numlark
