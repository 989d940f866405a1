#include "qt/print_window.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QWidget>
#include <algorithm>

#include "qt/shown_text.h"

namespace numlark {

namespace {

void CopyChoice(const QPrinter& from, QPrinter& to) {
  to.setOutputFormat(from.outputFormat());
  if (from.outputFormat() == QPrinter::NativeFormat) to.setPrinterName(from.printerName());
  to.setOutputFileName(from.outputFileName());
  to.setPageLayout(from.pageLayout());
  to.setCopyCount(from.copyCount());
  to.setCollateCopies(from.collateCopies());
  to.setColorMode(from.colorMode());
  to.setDuplex(from.duplex());
  to.setDocName(from.docName());
}

QString Destination(const QPrinter& printer) {
  return printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
}

}  // namespace

bool HasDestination(const QPrinter& printer) {
  return !printer.outputFileName().isEmpty() ||
         (printer.outputFormat() == QPrinter::NativeFormat && !printer.printerName().isEmpty());
}

QString PrintWindow(QWidget& content, const QWidget* leftOut, const QString& working, const QPrinter& chosen) {
  QPrinter printer;
  CopyChoice(chosen, printer);
  QPainter painter;
  if (!painter.begin(&printer)) return Shown(QT_TRANSLATE_NOOP("Numlark", "The window could not be printed: %1 cannot be opened.")).arg(Destination(printer));

  const QRect page = painter.viewport();
  // The working goes on the right of the window, as wide as a third of it,
  // as long as its text needs.
  const int workingWidth = working.isEmpty() ? 0 : content.width() / 3;
  const int gap = working.isEmpty() ? 0 : 16;
  // Measured as the window's widgets are, on the screen.
  const QRect workingRoom =
      working.isEmpty() ? QRect()
                        : QFontMetrics(content.font(), &content)
                              .boundingRect(QRect(content.width() + gap, 0, workingWidth, 1 << 20), Qt::TextWordWrap, working);
  const QSize whole(content.width() + gap + workingWidth, std::max(content.height(), workingRoom.height()));
  const double scale = std::min(double(page.width()) / whole.width(), double(page.height()) / whole.height());
  painter.translate(page.topLeft());
  painter.scale(scale, scale);
  // Drawn, not copied as a picture, so the text stays sharp on paper; each
  // control on its own, so the one left out leaves no trace.
  painter.fillRect(content.rect(), content.palette().color(content.backgroundRole()));
  for (QWidget* control : content.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (control != leftOut && control->isVisible())
      control->render(&painter, control->pos(), {}, QWidget::DrawChildren);
  if (!working.isEmpty()) {
    painter.setFont(QFont(content.font(), &content));
    painter.setPen(Qt::black);
    painter.drawText(workingRoom, Qt::TextWordWrap, working);
  }
  if (!painter.end()) return Shown(QT_TRANSLATE_NOOP("Numlark", "The window could not be printed: the page did not reach %1.")).arg(Destination(printer));
  return {};
}

}  // namespace numlark
