#pragma once

#include <QLabel>
#include <QScrollArea>

namespace numlark {

// A bold answer the program writes: dark text on white in every theme, whose
// whole text can be selected and copied by mouse and keyboard. The tab key
// selects it whole, so Ctrl+C copies the answer at once.
class AnswerLabel : public QLabel {
  Q_OBJECT

 public:
  explicit AnswerLabel(QWidget* parent = nullptr);

 protected:
  void focusInEvent(QFocusEvent* event) override;
};

// Holds an answer at its place in the window. A short answer shows exactly
// as a plain label would; one that would run past `rightEdge` (in the
// parent's coordinates) is cut there and scrolls sideways, with a slim scroll
// bar below it that stays within the line's spacing. The arrow, Home and End
// keys scroll it too while it has the focus.
class AnswerBox : public QScrollArea {
  Q_OBJECT

 public:
  AnswerBox(QPoint place, int rightEdge, QWidget* parent);

  AnswerLabel& Answer() { return *answer_; }
  void SetText(const QString& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FitToAnswer();

  AnswerLabel* answer_;
  int room_;
};

}  // namespace numlark
