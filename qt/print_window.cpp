#include "qt/print_window.h"

#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QWidget>

namespace numlark {

void PrintWindow(QWidget& window, QPrinter& printer) {
  const QPixmap shot = window.grab();
  QPainter painter;
  if (!painter.begin(&printer)) return;  // no printer to print to
  const QRect page = painter.viewport();
  const QSize size = shot.size().scaled(page.size(), Qt::KeepAspectRatio);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawPixmap(QRect(page.topLeft(), size), shot);
}

}  // namespace numlark
