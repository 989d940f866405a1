#include "qt/column_sign.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace numlark {

ColumnSign::ColumnSign(const QString& sign, QWidget* parent) : QLabel(sign, parent) {
  setAlignment(Qt::AlignCenter);
  setTextInteractionFlags(Qt::NoTextInteraction);
}

void ColumnSign::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton look;
  look.initFrom(this);
  look.text = text();
  // Drawn as a button at rest: never hovered, pressed or focused.
  look.state &= ~(QStyle::State_MouseOver | QStyle::State_HasFocus);
  look.state |= QStyle::State_Raised;
  painter.drawControl(QStyle::CE_PushButton, look);
}

}  // namespace numlark
