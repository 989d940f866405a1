#include "qt/print_window.h"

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

QString PrintWindow(QWidget& content, const QWidget* leftOut, const QPrinter& chosen) {
  QPrinter printer;
  CopyChoice(chosen, printer);
  QPainter painter;
  if (!painter.begin(&printer)) return Shown(QT_TRANSLATE_NOOP("Numlark", "The window could not be printed: %1 cannot be opened.")).arg(Destination(printer));

  const QRect page = painter.viewport();
  const double scale =
      std::min(double(page.width()) / content.width(), double(page.height()) / content.height());
  painter.translate(page.topLeft());
  painter.scale(scale, scale);
  // Drawn, not copied as a picture, so the text stays sharp on paper; each
  // control on its own, so the one left out leaves no trace.
  painter.fillRect(content.rect(), content.palette().color(content.backgroundRole()));
  for (QWidget* control : content.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (control != leftOut && control->isVisible())
      control->render(&painter, control->pos(), {}, QWidget::DrawChildren);
  if (!painter.end()) return Shown(QT_TRANSLATE_NOOP("Numlark", "The window could not be printed: the page did not reach %1.")).arg(Destination(printer));
  return {};
}

}  // namespace numlark
