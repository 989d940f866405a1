#include "qt/user_guide.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QImage>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "qt/language.h"
#include "qt/shown_text.h"

namespace numlark {

namespace {

// The guide's text, its pictures made as wide as its column where they are
// wider: the pictures of the whole window's width would be cut on a small
// screen. On a dense screen a picture keeps as many pixels as it can.
class GuideText : public QTextBrowser {
 public:
  using QTextBrowser::QTextBrowser;

  QVariant loadResource(int type, const QUrl& name) override {
    QVariant resource = QTextBrowser::loadResource(type, name);
    if (type != QTextDocument::ImageResource) return resource;
    QImage picture = resource.typeId() == QMetaType::QByteArray ? QImage::fromData(resource.toByteArray()) : resource.value<QImage>();
    const int column = viewport()->width() - verticalScrollBar()->sizeHint().width() - 2 * static_cast<int>(document()->documentMargin());
    if (picture.isNull() || column <= 0 || picture.width() / picture.devicePixelRatio() <= column) return resource;
    const double density = devicePixelRatioF();
    picture = picture.scaledToWidth(static_cast<int>(column * density), Qt::SmoothTransformation);
    picture.setDevicePixelRatio(density);
    return picture;
  }
};

}  // namespace

QString UserGuidePath() {
  const QString folder = QCoreApplication::applicationDirPath() + "/" NUMLARK_GUIDE_FROM_PROGRAM "/";
  const QString translated = folder + "index_" + LanguageInUse() + ".html";
  return QFileInfo(QFileInfo::exists(translated) ? translated : folder + "index.html").absoluteFilePath();
}

UserGuide::UserGuide(QWidget* window) : QDialog(window), browser_(new GuideText(this)) {
  setObjectName("userGuide");
  browser_->setObjectName("userGuideText");
  browser_->setOpenExternalLinks(true);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* column = new QVBoxLayout(this);
  column->addWidget(browser_);
  column->addWidget(buttons);
}

void UserGuide::FitOnScreen() {
  // As large as reads well, but never beyond the screen: on a small one the
  // text wraps and scrolls, and the Close button stays in reach.
  const QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen();
  if (!screen) return resize(900, 700);
  const QRect room = screen->availableGeometry();
  const QSize frame = frameGeometry().size() - size();
  const QSize fits = room.size() - QSize(std::max(frame.width(), 8), std::max(frame.height(), 32));
  resize(QSize(900, 700).boundedTo(fits));
  move(room.topLeft() + QPoint((room.width() - width()) / 2, (room.height() - height()) / 2));
}

bool UserGuide::Open() {
  const QString path = UserGuidePath();
  if (!QFileInfo::exists(path)) {
    QMessageBox::warning(parentWidget(), "Numlark",
                         Shown(QT_TRANSLATE_NOOP("Numlark", "The user guide is not installed: %1 is missing.")).arg(path));
    return false;
  }
  // In the language in use, which may have changed since it last opened.
  setWindowTitle(Shown(QT_TRANSLATE_NOOP("Numlark", "Numlark user guide")));
  // Sized first, so that the pictures are fitted to the text's column.
  if (!isVisible()) {
    FitOnScreen();
    layout()->activate();
  }
  browser_->setSource(QUrl::fromLocalFile(path));
  show();
  raise();
  activateWindow();
  return true;
}

}  // namespace numlark
