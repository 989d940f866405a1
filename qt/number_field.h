#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <optional>

namespace numlark {

// A line edit for the window's fields. A paste, by key, context menu or
// middle click, becomes one write of the whole new text: the plain widget
// records one undo step per pasted character, which holds the window for a
// third of a second on a megabyte. The paste is cut to the field's typed
// length as typing is, and is announced by textEdited like typing. One undo
// takes a paste back whole, one redo brings it again.
class NumberField : public QLineEdit {
  Q_OBJECT

 public:
  // typedLength: most characters the user may type or paste (0: any number).
  NumberField(int typedLength, QWidget* parent);

  // The clipboard's text (or the selection's) in place of the selected text,
  // or at the cursor.
  void PasteText(QClipboard::Mode mode = QClipboard::Clipboard);
  // Undo and redo of the widget's own history, then of the last paste.
  void UndoEdit();
  void RedoEdit();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  struct PasteStep {
    QString before;
    int cursorBefore;
    QString after;
    int cursorAfter;
    bool undone;
  };

  bool CanUndoPaste() const;
  bool CanRedoPaste() const;
  // Writes the text as an edit by the user.
  void WriteAsTyped(const QString& text, int cursor);

  int typedLength_;
  std::optional<PasteStep> paste_;
};

}  // namespace numlark
