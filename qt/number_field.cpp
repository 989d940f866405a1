#include "qt/number_field.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <limits>

#include "qt/typed_length.h"

namespace numlark {

namespace {

// The standard context menu's item bound to the widget's slot, bound to
// `run` instead. Found by its binding, which Qt 6.4 makes by the slot's name
// and later versions by the slot itself; Qt 6.4 names no item.
template <class Run>
QAction* Rebind(QMenu& menu, QLineEdit* field, const char* slotName, void (QLineEdit::*slot)(), Run run) {
  for (QAction* action : menu.actions()) {
    if (QObject::disconnect(action, SIGNAL(triggered(bool)), field, slotName) ||
        QObject::disconnect(action, &QAction::triggered, field, slot)) {
      QObject::connect(action, &QAction::triggered, field, run);
      return action;
    }
  }
  return nullptr;
}

}  // namespace

NumberField::NumberField(int typedLength, QWidget* parent) : QLineEdit(parent), typedLength_(typedLength) {
  // The typed-length limit binds the user only (see PasteText and the view's
  // typing); the widget's own limit, 32767 characters unless raised, would
  // cut both a long paste and the program's own longer texts.
  setMaxLength(std::numeric_limits<int>::max());
  // Numbers need no shaping; laying out and measuring a long text costs a
  // quarter less without it. Scripts that need shaping still get it.
  // Only the strategy is set: the rest of the font comes from the window.
  QFont unshaped;
  unshaped.setStyleStrategy(QFont::PreferNoShaping);
  setFont(unshaped);
}

void NumberField::PasteText(QClipboard::Mode mode) {
  if (isReadOnly()) return;
  const QString pasted = QGuiApplication::clipboard()->text(mode);
  if (pasted.isEmpty() && !hasSelectedText()) return;
  const QString before = text();
  const int start = hasSelectedText() ? selectionStart() : cursorPosition();
  QString after = before;
  after.replace(start, selectionLength(), pasted);
  const TypedText kept = LimitTyping(before, after, start + static_cast<int>(pasted.size()), typedLength_);
  const int cursorBefore = cursorPosition();
  WriteAsTyped(kept.text, kept.cursor);
  // The widget's own history ended with the write; the paste is the step
  // before what it records from now on.
  paste_ = PasteStep{before, cursorBefore, text(), cursorPosition(), false};
}

bool NumberField::CanUndoPaste() const { return paste_ && !paste_->undone && text() == paste_->after; }

bool NumberField::CanRedoPaste() const { return paste_ && paste_->undone && text() == paste_->before; }

void NumberField::UndoEdit() {
  if (isUndoAvailable()) {
    undo();
  } else if (CanUndoPaste()) {
    paste_->undone = true;
    WriteAsTyped(paste_->before, paste_->cursorBefore);
  }
}

void NumberField::RedoEdit() {
  if (isRedoAvailable()) {
    redo();
  } else if (CanRedoPaste()) {
    paste_->undone = false;
    WriteAsTyped(paste_->after, paste_->cursorAfter);
  }
}

void NumberField::WriteAsTyped(const QString& text, int cursor) {
  setText(text);
  setCursorPosition(cursor);
  emit textEdited(text);
}

void NumberField::keyPressEvent(QKeyEvent* event) {
  if (!isReadOnly()) {
    if (event->matches(QKeySequence::Paste)) return PasteText();
    if (event->matches(QKeySequence::Undo)) return UndoEdit();
    if (event->matches(QKeySequence::Redo)) return RedoEdit();
  }
  QLineEdit::keyPressEvent(event);
}

void NumberField::mouseReleaseEvent(QMouseEvent* event) {
  // Where the system has a selection to paste, the middle button pastes it at
  // the place the press put the cursor.
  if (event->button() == Qt::MiddleButton && !isReadOnly() && QGuiApplication::clipboard()->supportsSelection()) {
    deselect();
    return PasteText(QClipboard::Selection);
  }
  QLineEdit::mouseReleaseEvent(event);
}

void NumberField::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  if (QAction* undo = Rebind(*menu, this, SLOT(undo()), &QLineEdit::undo, [this] { UndoEdit(); }))
    undo->setEnabled(isUndoAvailable() || CanUndoPaste());
  if (QAction* redo = Rebind(*menu, this, SLOT(redo()), &QLineEdit::redo, [this] { RedoEdit(); }))
    redo->setEnabled(isRedoAvailable() || CanRedoPaste());
  Rebind(*menu, this, SLOT(paste()), &QLineEdit::paste, [this] { PasteText(); });
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

}  // namespace numlark
