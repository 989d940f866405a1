#pragma once

class QPrinter;
class QWidget;

namespace numlark {

// Prints the window as it looks on the screen, scaled to fit one page.
void PrintWindow(QWidget& window, QPrinter& printer);

}  // namespace numlark
