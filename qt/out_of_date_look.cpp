#include "qt/out_of_date_look.h"

#include <QGraphicsOpacityEffect>
#include <QWidget>

#include "qt/shown_text.h"

namespace numlark {

namespace {
// Faded enough to be seen at a glance, still above 4.5:1 for black on white
// over a light window (about 5.9:1), and readable over a dark one.
constexpr qreal kOutOfDateOpacity = 0.6;
}  // namespace

void ShowWhetherCurrent(const Control& control, QWidget& widget, const QString& description, const QString& toolTip) {
  if (control.OutOfDate() != (widget.graphicsEffect() != nullptr)) {
    if (control.OutOfDate()) {
      auto* fade = new QGraphicsOpacityEffect(&widget);
      fade->setOpacity(kOutOfDateOpacity);
      widget.setGraphicsEffect(fade);
    } else {
      widget.setGraphicsEffect(nullptr);
    }
  }
  QString said = description;
  QString hover = toolTip;
  if (control.OutOfDate()) {
    const QString why = ShownMessage(OutOfDateSentence(*control.OutOfDateReason()));
    said = (said.isEmpty() ? QString() : said + ", ") + why;
    hover = (hover.isEmpty() ? QString() : hover + "\n") + why;
  }
  if (widget.accessibleDescription() != said) widget.setAccessibleDescription(said);
  if (widget.toolTip() != hover) widget.setToolTip(hover);
}

}  // namespace numlark
