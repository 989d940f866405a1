#pragma once

#include <QString>

class QPrinter;
class QWidget;

namespace numlark {

// Whether the printer has somewhere to print to: a named printer, or a file
// for the PDF it writes.
bool HasDestination(const QPrinter& printer);

// A print job goes to a printer of its own, set up as the one chosen, so a
// failed job leaves nothing behind that stops the next one.
void CopyPrintChoice(const QPrinter& from, QPrinter& to);
// Where the printer prints to: the printer's name or the file's.
QString PrintDestination(const QPrinter& printer);

// Prints a page a teacher can hand out: a title line with the program's
// name and the date, a line for the pupil's name, and the window's content
// as lines and text (no picture), its "=" as signs, across the printable
// width of the page on white, leaving out `leftOut` (a control that means
// nothing on paper); then the working, when the pane shows some, under its
// heading below the window and on further pages as it needs. The job goes to a printer of
// its own set up as `chosen`, so a failed job leaves nothing behind that
// stops the next one. Returns what went wrong, or an empty text once the
// pages are printed.
QString PrintWindow(QWidget& content, const QWidget* leftOut, const QString& working, const QPrinter& chosen);

}  // namespace numlark
