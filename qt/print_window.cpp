#include "qt/print_window.h"

#include <QAbstractTextDocumentLayout>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "form/printed_page.h"
#include "form/working_pane_state.h"
#include "qt/column_sign.h"
#include "qt/number_group.h"
#include "qt/language.h"
#include "qt/shown_text.h"
#include "qt/window_look.h"

namespace numlark {

void CopyPrintChoice(const QPrinter& from, QPrinter& to) {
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

QString PrintDestination(const QPrinter& printer) {
  return printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
}

namespace {

// Paper is white whatever the theme: text in black, lines in grey.
const QColor kInk = Qt::black;
const QColor kLine(0x80, 0x80, 0x80);

void DrawBox(QPainter& painter, const QRect& box, const QString& text, const QFont& font, Qt::Alignment align) {
  painter.setPen(QPen(kLine, 0.75));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5));
  painter.setPen(kInk);
  painter.setFont(font);
  painter.drawText(box.adjusted(3, 0, -3, 0), int(align | Qt::AlignVCenter), text);
}

QFont Bold(const QFont& font, int pixels) {
  QFont bold = font;
  bold.setBold(true);
  bold.setPixelSize(pixels);
  return bold;
}

// An "=" on paper is the sign itself, as the operator sign is printed.
void DrawSign(QPainter& painter, const QWidget& control, const QString& sign) {
  painter.setPen(kInk);
  painter.setFont(Bold(control.font(), look::kSignFontPixels));
  painter.drawText(control.geometry(), Qt::AlignCenter, sign);
}

// The title line, the program's name and the date in the language in use,
// and below it the line for the pupil's name. Returns its height.
int DrawWorksheetHead(QPainter& painter, const QWidget& content) {
  const QFont title = Bold(content.font(), look::kResultFontPixels);
  const int line = QFontMetrics(title).height();
  const int margin = 10;  // as the window's controls stand from its edge
  const QRect titleLine(margin, 0, content.width() - 2 * margin, line);
  painter.setPen(kInk);
  painter.setFont(title);
  painter.drawText(titleLine, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Numlark"));
  painter.setFont(content.font());
  painter.drawText(titleLine, Qt::AlignRight | Qt::AlignVCenter, QLocale(LanguageInUse()).toString(QDate::currentDate(), QLocale::LongFormat));
  const QString name = Shown(kPrintedNameLine);
  const QRect nameLine = titleLine.translated(0, line * 2);
  painter.drawText(nameLine, Qt::AlignLeft | Qt::AlignBottom, name);
  const int written = margin + painter.fontMetrics().horizontalAdvance(name) + 6;
  painter.fillRect(QRectF(written, nameLine.bottom(), content.width() / 2.0 - written, 0.75), kInk);
  return nameLine.bottom() + line;
}

// A long answer is printed whole, wrapped within the window's width.
void DrawAnswer(QPainter& painter, const QLabel& answer, const QPoint& at, int rightEdge) {
  painter.setPen(kInk);
  painter.setFont(answer.font());
  const QRect room(at, QSize(std::max(rightEdge - at.x(), 1), 1 << 16));
  painter.drawText(room, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, answer.text());
}

void DrawRadioGroup(QPainter& painter, const QGroupBox& group) {
  const QPoint origin = group.pos();
  painter.setPen(kInk);
  painter.setFont(group.font());
  painter.drawText(QRect(origin, QSize(group.width(), group.fontMetrics().height())), Qt::AlignLeft | Qt::AlignVCenter, group.title());
  for (const QRadioButton* item : group.findChildren<QRadioButton*>()) {
    const QRect place = item->geometry().translated(origin);
    const int size = std::min(place.height(), 10);
    const QRect mark(place.left() + 2, place.center().y() - size / 2, size, size);
    painter.setPen(QPen(kInk, 0.75));
    painter.setBrush(item->isChecked() ? QBrush(kInk) : Qt::NoBrush);
    painter.drawEllipse(mark);
    painter.setBrush(Qt::NoBrush);
    painter.drawText(place.adjusted(size + 6, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, QString(item->text()).remove('&'));
  }
}

// The window's controls drawn as lines and text, each from what it shows.
void DrawControls(QPainter& painter, QWidget& content, const QWidget* leftOut) {
  for (QWidget* control : content.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (control == leftOut || !control->isVisible()) continue;
    if (qobject_cast<NumberGroup*>(control)) {
      // A fraction or mixed number's fields, where they stand on the window.
      painter.save();
      painter.translate(control->pos());
      DrawControls(painter, *control, leftOut);
      painter.restore();
    } else if (auto* field = qobject_cast<QLineEdit*>(control)) {
      DrawBox(painter, field->geometry(), field->text(), field->font(), field->alignment() & Qt::AlignHorizontal_Mask);
    } else if (auto* button = qobject_cast<QPushButton*>(control)) {
      DrawSign(painter, *button, button->text());
    } else if (auto* sign = qobject_cast<ColumnSign*>(control)) {
      DrawSign(painter, *sign, sign->text());
    } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
      DrawRadioGroup(painter, *group);
    } else if (auto* box = qobject_cast<QScrollArea*>(control)) {
      if (auto* answer = box->widget() ? qobject_cast<QLabel*>(box->widget()) : nullptr)
        DrawAnswer(painter, *answer, box->pos(), content.width() - 10);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
      painter.setPen(kInk);
      painter.setFont(label->font());
      painter.drawText(label->geometry(), int(label->alignment()), label->text());
    } else if (control->autoFillBackground()) {
      // A band between sections is a thin grey rule on paper, a fraction bar
      // a black line, each along the middle of its place.
      const bool band = control->backgroundRole() == QPalette::Highlight;
      const QRectF place = control->geometry();
      const double thickness = band ? 1.0 : 1.5;
      painter.fillRect(QRectF(place.left(), place.center().y() - thickness / 2, place.width(), thickness), band ? kLine : kInk);
    }
  }
}

}  // namespace

bool HasDestination(const QPrinter& printer) {
  return !printer.outputFileName().isEmpty() ||
         (printer.outputFormat() == QPrinter::NativeFormat && !printer.printerName().isEmpty());
}

QString PrintWindow(QWidget& content, const QWidget* leftOut, const QString& working, const QPrinter& chosen) {
  QPrinter printer(QPrinter::HighResolution);
  CopyPrintChoice(chosen, printer);
  QPainter painter;
  if (!painter.begin(&printer)) return Shown(QT_TRANSLATE_NOOP("Numlark", "The window could not be printed: %1 cannot be opened.")).arg(PrintDestination(printer));

  // The window fills the printable width; the working follows below it,
  // over as many pages as it needs, at the same scale.
  const QRect page = painter.viewport();
  const double scale = double(page.width()) / content.width();
  const int pageHeight = static_cast<int>(page.height() / scale);
  QTextDocument text;
  text.setDefaultFont(content.font());
  text.setDocumentMargin(0);
  text.setPlainText(working);
  text.setTextWidth(content.width());
  const int gap = working.isEmpty() ? 0 : content.fontMetrics().height() * 2;

  painter.translate(page.topLeft());
  painter.scale(scale, scale);
  const int head = DrawWorksheetHead(painter, content);
  painter.save();
  painter.translate(0, head);
  DrawControls(painter, content, leftOut);
  painter.restore();

  std::vector<int> lineEnds;  // the bottom of each line of the working, in order
  for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
    const QRectF place = text.documentLayout()->blockBoundingRect(block);
    const QTextLayout& layout = *block.layout();
    for (int i = 0; i < layout.lineCount(); ++i)
      lineEnds.push_back(static_cast<int>(std::ceil(place.top() + layout.lineAt(i).rect().bottom())));
  }
  int top = head + content.height() + gap;  // where the working's next line goes on this page
  if (!working.isEmpty()) {
    const QFont heading = Bold(content.font(), look::kResultFontPixels);
    painter.setPen(kInk);
    painter.setFont(heading);
    const int height = QFontMetrics(heading).height();
    painter.drawText(QRect(0, top, content.width(), height), Qt::AlignLeft | Qt::AlignVCenter,
                     Shown({kWorkingTitle.source, kWorkingTitle.comment, true}));
    top += height + height / 2;
  }
  int shown = 0;                     // how much of the working is on paper
  const int length = working.isEmpty() ? 0 : static_cast<int>(text.size().height());
  while (shown < length) {
    const int room = pageHeight - top;
    if (room < content.fontMetrics().height() * 3) {
      printer.newPage();
      top = 0;
      continue;
    }
    // Whole lines only: the last line that fits ends this page's part.
    const auto fits = std::upper_bound(lineEnds.begin(), lineEnds.end(), shown + room);
    const int end = fits == lineEnds.begin() ? std::min(length, shown + room) : *std::prev(fits);
    painter.save();
    painter.translate(0, top - shown);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, kInk);
    context.clip = QRectF(0, shown, content.width(), end - shown);
    painter.setClipRect(context.clip);
    text.documentLayout()->draw(&painter, context);
    painter.restore();
    top += end - shown;
    shown = end;
  }
  if (!painter.end()) return Shown(QT_TRANSLATE_NOOP("Numlark", "The window could not be printed: the page did not reach %1.")).arg(PrintDestination(printer));
  return {};
}

}  // namespace numlark
