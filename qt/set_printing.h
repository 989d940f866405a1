#pragma once

#include <QString>
#include <string>
#include <vector>

#include "form/set_worksheet.h"

class QFont;
class QPrinter;

namespace numlark {

// Prints a teacher's set: the worksheet of its exercises under the title
// line (the program's name and the date) and a line for the pupil's name,
// and, from a new page, the answers with their working for the teacher.
// Returns what went wrong, or an empty text once the pages are printed.
QString PrintSetWorksheet(const std::vector<WorksheetEntry>& sheet, const std::string& separator, const QFont& font,
                          const QPrinter& chosen);

}  // namespace numlark
