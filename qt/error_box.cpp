/*
 * Shows each failure in a modal box, which holds up the caller until it is closed.
 */
#include "qt/error_box.h"

#include <QFileInfo>
#include <QMessageBox>

#include "qt/shown_text.h"

namespace numlark {

QString ApplicationTitle(const QString& programFile) {
  // Only the last extension is cut: "NumLark.v2.exe" becomes "Numlark.v2".
  const QString name = QFileInfo(programFile).completeBaseName();
  return name.left(1) + name.mid(1).toLower();
}

void ErrorBox::ShowError(const Failure& failure) {
  QMessageBox box(QMessageBox::Critical, title_, ShownMessage(failure), QMessageBox::Ok, window_);
  box.exec();
}

}  // namespace numlark
