/*
 * Turns a set into one HTML text, the questions first and the answers with their working after a
 * page break, and paints that text on a printer page by page. The painter must have begun before
 * anything is laid out or drawn. If it cannot begin or end, the caller gets a sentence naming the
 * destination, otherwise an empty text.
 */
#include "qt/set_printing.h"

#include <QAbstractTextDocumentLayout>
#include <QDate>
#include <QFont>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QStringList>
#include <QTextDocument>

#include "form/printed_page.h"
#include "qt/language.h"
#include "qt/print_window.h"
#include "qt/shown_text.h"

namespace numlark {

namespace {

QString Escaped(const QString& text) { return text.toHtmlEscaped(); }

QString WorksheetHtml(const std::vector<WorksheetEntry>& sheet, const std::string& separator) {
  QString html = QString("<p><b>Numlark</b> &nbsp; %1</p><p>%2 ______________________________</p>")
                     .arg(Escaped(QLocale(LanguageInUse()).toString(QDate::currentDate(), QLocale::LongFormat)), Escaped(Shown(kPrintedNameLine)));
  html += "<h2>" + Escaped(Shown(kWorksheetTitle)) + "</h2>";
  // Room under each exercise for the pupil's answer.
  for (const WorksheetEntry& entry : sheet)
    html += QString("<p>%1. &nbsp; %2</p><p>&nbsp;</p><p>&nbsp;</p>").arg(entry.number).arg(Escaped(ShownMessage(entry.question)));
  html += "<h2 style=\"page-break-before: always\">" + Escaped(Shown(kAnswersTitle)) + "</h2>";
  for (const WorksheetEntry& entry : sheet) {
    QStringList steps;
    for (const Step& step : entry.working) steps << Escaped(ShownStep(step, separator));
    // The number goes in first, then the other three texts in one call: a "%3" inside a question
    // would be taken for a place to fill if they went in one by one.
    html += QString("<p><b>%1.</b> &nbsp; %2 &nbsp; <b>%3</b></p><p style=\"margin-left: 24px\">%4</p>")
                .arg(entry.number)
                .arg(Escaped(ShownMessage(entry.question)), Escaped(QString::fromStdString(entry.answer)), steps.join("<br>"));
  }
  return html;
}

}  // namespace

QString PrintSetWorksheet(const std::vector<WorksheetEntry>& sheet, const std::string& separator, const QFont& font,
                          const QPrinter& chosen) {
  QPrinter printer(QPrinter::HighResolution);
  CopyPrintChoice(chosen, printer);
  QPainter painter;
  if (!painter.begin(&printer))
    return Shown(QT_TRANSLATE_NOOP("Numlark", "The set could not be printed: %1 cannot be opened.")).arg(PrintDestination(printer));

  // Laid out for the printer itself, in points, a page at a time: the
  // answers' heading begins a page of its own.
  QTextDocument document;
  // Ties the layout to the printer's resolution: 12 points are 200 dots at 1200 dots per inch, but
  // 16 at a screen's 96, which would come out tiny on paper.
  document.documentLayout()->setPaintDevice(&printer);
  QFont paper = font;
  paper.setPointSizeF(12);
  document.setDefaultFont(paper);
  const QRectF page = printer.pageRect(QPrinter::DevicePixel).translated(-printer.pageRect(QPrinter::DevicePixel).topLeft());
  document.setPageSize(page.size());
  document.setHtml(WorksheetHtml(sheet, separator));
  for (int i = 0; i < document.pageCount(); ++i) {
    // The painter starts on a page of its own, so a new one is asked for from the second page on.
    if (i > 0) printer.newPage();
    painter.save();
    // Page i lies i page heights down the document. With a height of 1000, page 2 covers 2000 to
    // 3000 and is moved up by 2000 onto the paper.
    painter.translate(0, -page.height() * i);
    document.drawContents(&painter, QRectF(0, page.height() * i, page.width(), page.height()));
    painter.restore();
  }
  if (!painter.end())
    return Shown(QT_TRANSLATE_NOOP("Numlark", "The set could not be printed: the pages did not reach %1.")).arg(PrintDestination(printer));
  return {};
}

}  // namespace numlark
