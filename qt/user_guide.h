#pragma once

#include <QDialog>
#include <QString>

class QTextBrowser;

namespace numlark {

// Where the user guide is installed: beside the program's own folder, as
// <prefix>/share/numlark/help/index.html from <prefix>/bin (the build tree
// keeps the same arrangement), or index_CODE.html beside it where the
// language in use has one.
QString UserGuidePath();

// The illustrated user guide in a window of its own beside the calculator,
// which stays usable while the guide is open.
class UserGuide : public QDialog {
  Q_OBJECT

 public:
  explicit UserGuide(QWidget* window);
  // Loads the guide afresh; false, with a box saying where it was looked
  // for, when it is not installed.
  bool Open();

 private:
  void FitOnScreen();

  QTextBrowser* browser_;
};

}  // namespace numlark
