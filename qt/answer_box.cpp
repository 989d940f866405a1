#include "qt/answer_box.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <algorithm>
#include <utility>

namespace numlark {

namespace {

// The answer lines stand 32 pixels apart: the bar takes what an answer leaves
// of that, so it covers nothing of the next line.
constexpr int kLinePitch = 32;
constexpr int kLeastBarHeight = 8;

// A scroll bar of the height it is given: the box lays out its answer above
// the bar's size hint, so the hint must be the bar's true height, or the
// bar would cover the foot of the answer.
class SlimScrollBar : public QScrollBar {
 public:
  SlimScrollBar() : QScrollBar(Qt::Horizontal) {}
  QSize sizeHint() const override { return {QScrollBar::sizeHint().width(), height()}; }
};

}  // namespace

AnswerLabel::AnswerLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // A keyboard user reaches the answer by the tab key, not only by a click.
  setFocusPolicy(Qt::StrongFocus);
  // The design's white behind an answer stays in a dark theme, so its text is
  // a fixed dark one; both are palette roles, so a later state of the answer
  // can take another text colour the same way.
  setBackgroundRole(QPalette::Window);
  setForegroundRole(QPalette::WindowText);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, Qt::white);
  colours.setColor(QPalette::WindowText, Qt::black);
  setPalette(colours);
  setAutoFillBackground(true);
}

void AnswerLabel::focusInEvent(QFocusEvent* event) {
  QLabel::focusInEvent(event);
  if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
    setSelection(0, static_cast<int>(text().size()));
}

AnswerBox::AnswerBox(QPoint place, int rightEdge, QWidget* parent)
    : QScrollArea(parent), answer_(new AnswerLabel), room_(rightEdge - place.x()) {
  move(place);
  setFrameShape(QFrame::NoFrame);
  // The answer inside takes the focus; the box around it is no extra stop.
  setFocusPolicy(Qt::NoFocus);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBar(new SlimScrollBar);
  setWidget(answer_);
  answer_->installEventFilter(this);
}

void AnswerBox::SetText(const QString& text) {
  if (text == answer_->text()) return;
  answer_->setText(text);
  answer_->adjustSize();
  FitToAnswer();
}

void AnswerBox::FitToAnswer() {
  const QSize answer = answer_->size();
  const int bar = answer.width() > room_ ? std::max(kLeastBarHeight, kLinePitch - answer.height()) : 0;
  horizontalScrollBar()->setFixedHeight(bar);
  resize(std::min(answer.width(), room_), answer.height() + bar);
}

bool AnswerBox::eventFilter(QObject* watched, QEvent* event) {
  static constexpr std::pair<int, QAbstractSlider::SliderAction> kScrollKeys[] = {
      {Qt::Key_Home, QAbstractSlider::SliderToMinimum},
      {Qt::Key_End, QAbstractSlider::SliderToMaximum},
      {Qt::Key_Left, QAbstractSlider::SliderSingleStepSub},
      {Qt::Key_Right, QAbstractSlider::SliderSingleStepAdd},
  };
  if (watched == answer_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    for (const auto& [scrollKey, action] : kScrollKeys)
      if (key == scrollKey) horizontalScrollBar()->triggerAction(action);
  }
  return QScrollArea::eventFilter(watched, event);
}

}  // namespace numlark
