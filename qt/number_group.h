#pragma once

#include <QWidget>
#include <vector>

#include "form/form.h"
#include "form/number_groups.h"

class QLineEdit;

namespace numlark {

// A fraction or mixed number of the window as one thing to a screen reader:
// a group that holds its fields, named by its role and described by its
// value as a pupil says it, told anew at every change of a field. The
// fields (and the fraction bar between them) keep their names, their places
// on the window and in the keyboard order; the group is outlined while the
// focus is in one of them.
class NumberGroup : public QWidget {
  Q_OBJECT

 public:
  // Takes the fields into the group, where they stand as before, and the
  // fraction bar among them.
  NumberGroup(CalculatorForm& form, const controls::NumberGroupEntry& entry, const std::vector<QLineEdit*>& fields, QWidget* parent);
  // The focus moves while a window is taken down: the group stops following
  // it before it is no longer a group.
  ~NumberGroup() override;
  // Its name and description in the language in use, for its fields' texts.
  void Show();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Where the outline stands on the window.
  QRect Outline() const;

  CalculatorForm& form_;
  const controls::NumberGroupEntry& entry_;
};

}  // namespace numlark
