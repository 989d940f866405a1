#pragma once

#include <QDockWidget>
#include <QString>

#include "form/form.h"
#include "form/working_pane_state.h"

class QListWidget;
class QPushButton;

namespace numlark {

// The working of the section the pupil is in, beside the window: each step
// one item of plain text, as the clipboard gets it, whose accessible name is
// the step as a pupil says it; the arrow keys go from step to step. As many
// steps as the pane's state uncovers.
class WorkingPane : public QDockWidget {
  Q_OBJECT

 public:
  WorkingPane(CalculatorForm& form, QWidget* window);
  // Shows the form's working as it stands now; only while the pane is open,
  // so a closed pane costs the tick nothing.
  void Follow();
  // The steps shown now, one paragraph each.
  QString ShownText() const;
  // Every text of the pane in the language in use.
  void ShowTranslatedTexts();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Show();
  // The steps chosen, as plain text, to the clipboard.
  void CopySteps() const;

  CalculatorForm& form_;
  QListWidget* steps_;
  QPushButton* nextStep_;
  QPushButton* allSteps_;
  WorkingPaneState state_;
};

}  // namespace numlark
