#pragma once

#include <QString>

class QPrinter;
class QWidget;

namespace numlark {

// Whether the printer has somewhere to print to: a named printer, or a file
// for the PDF it writes.
bool HasDestination(const QPrinter& printer);

// Prints the window's content as it looks on the screen, with the working
// beside it when the pane shows some, scaled to fit one page, leaving out
// `leftOut` (a control that means nothing on paper). The
// job goes to a printer of its own set up as `chosen`, so a failed job leaves
// nothing behind that stops the next one. Returns what went wrong, or an
// empty text once the page is printed.
QString PrintWindow(QWidget& content, const QWidget* leftOut, const QString& working, const QPrinter& chosen);

}  // namespace numlark
