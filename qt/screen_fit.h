#pragma once

class QMainWindow;

namespace numlark {

// Places a window of fixed size on its screen. Where it fits in the screen's
// free area (without panels and docks) it stands centred at its own size.
// Where it does not, as at a large scale on a small screen, it opens at the
// top left of that area at the size that fits, its content scrolls, and it
// may be made larger again up to its own size.
void PlaceOnScreen(QMainWindow& window);

// Keeps a window placed so on its screen after it grew (a pane opened
// beside its content): moved back inside the free area, or, where it no
// longer fits, with its content scrolling as above.
void KeepOnScreen(QMainWindow& window);

}  // namespace numlark
