#include "qt/number_group.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QLineEdit>
#include <QPainter>

#include "form/spoken_group.h"
#include "qt/focus_outline.h"
#include "qt/language.h"
#include "qt/shown_text.h"

namespace numlark {

namespace {

// The outline stands this far outside the fields, on the window around them.
constexpr int kMargin = 3;

// Qt gives a plain widget no role of its own; a screen reader needs it to
// be a group to read it as one.
QAccessibleInterface* GroupInterface(const QString& className, QObject* object) {
  if (className == QLatin1String(NumberGroup::staticMetaObject.className()) && object->isWidgetType())
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Grouping);
  return nullptr;
}

}  // namespace

NumberGroup::NumberGroup(CalculatorForm& form, const controls::NumberGroupEntry& entry, const std::vector<QLineEdit*>& fields, QWidget* parent)
    : QWidget(parent), form_(form), entry_(entry) {
  static const bool installed = (QAccessible::installFactory(GroupInterface), true);
  (void)installed;
  setObjectName(QString::fromStdString(GroupName(entry)));
  QRect place;
  for (const QLineEdit* field : fields) place |= field->geometry();
  setGeometry(place);
  // The fields, and the fraction bar between them, move in where they stand.
  std::vector<QWidget*> members(fields.begin(), fields.end());
  for (QWidget* sibling : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (sibling != this && place.contains(sibling->geometry()) && sibling->focusPolicy() == Qt::NoFocus) members.push_back(sibling);
  for (QWidget* member : members) {
    const QRect where = member->geometry().translated(-place.topLeft());
    member->setParent(this);
    member->setGeometry(where);
    member->show();
  }
  parent->installEventFilter(this);
  connect(qApp, &QApplication::focusChanged, this, [this] { parentWidget()->update(Outline().adjusted(-1, -1, 1, 1)); });
}

NumberGroup::~NumberGroup() { disconnect(qApp, &QApplication::focusChanged, this, nullptr); }

QRect NumberGroup::Outline() const { return geometry().adjusted(-kMargin, -kMargin, kMargin, kMargin); }

// The outline is drawn on the window, around the fields, which stand over it.
bool NumberGroup::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Paint && isAncestorOf(QApplication::focusWidget())) {
    QPainter painter(parentWidget());
    DrawOutline(painter, Outline(), palette());
  }
  return false;
}

void NumberGroup::Show() {
  setAccessibleName(Shown(entry_.role));
  setAccessibleDescription(ShownMessage(SpokenGroup(form_, entry_, SpokenRulesOf(LanguageInUse().toStdString()))));
}


}  // namespace numlark
