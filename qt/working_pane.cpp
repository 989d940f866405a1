#include "qt/working_pane.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>

#include "qt/shown_text.h"

namespace numlark {

WorkingPane::WorkingPane(CalculatorForm& form, QWidget* window) : QDockWidget(window), form_(form) {
  setObjectName("WorkingPane");
  setFeatures(QDockWidget::DockWidgetClosable);
  auto* content = new QWidget(this);
  auto* layout = new QVBoxLayout(content);
  text_ = new QPlainTextEdit(content);
  text_->setObjectName("working");
  text_->setReadOnly(true);
  text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  text_->setMinimumWidth(320);
  layout->addWidget(text_);
  auto* buttons = new QHBoxLayout;
  nextStep_ = new QPushButton(content);
  nextStep_->setObjectName("NextStep");
  allSteps_ = new QPushButton(content);
  allSteps_->setObjectName("AllSteps");
  allSteps_->setCheckable(true);
  buttons->addWidget(nextStep_);
  buttons->addWidget(allSteps_);
  layout->addLayout(buttons);
  setWidget(content);

  connect(nextStep_, &QPushButton::clicked, this, [this] {
    state_.NextStep();
    Show();
  });
  connect(allSteps_, &QPushButton::toggled, this, [this](bool all) {
    state_.ShowAllSteps(all);
    Show();
  });
  ShowTranslatedTexts();
}

void WorkingPane::Follow() {
  if (!isVisible()) return;
  const bool newWorking = state_.Follow(form_.ShownWorking());
  if (state_.FollowHint(form_.CurrentPracticeHint()) || newWorking) Show();
}

void WorkingPane::Show() {
  QStringList paragraphs;
  for (std::size_t i = 0; i < state_.Shown(); ++i) paragraphs << ShownStep(state_.Steps()[i], form_.DecimalSeparator());
  text_->setPlainText(paragraphs.join("\n\n"));
  nextStep_->setEnabled(state_.MoreToUncover());
  nextStep_->setText(Shown(state_.Hinting() ? kHintCaption : kNextStepCaption));
  allSteps_->setVisible(!state_.Hinting());
}

QString WorkingPane::ShownText() const { return text_->toPlainText(); }

void WorkingPane::ShowTranslatedTexts() {
  const QString title = QCoreApplication::translate(kTextContext, kWorkingTitle.source, kWorkingTitle.comment);
  setWindowTitle(title);
  text_->setAccessibleName(title);
  nextStep_->setText(Shown(kNextStepCaption));
  allSteps_->setText(Shown(kAllStepsCaption));
  if (isVisible()) Show();
}

void WorkingPane::showEvent(QShowEvent* event) {
  QDockWidget::showEvent(event);
  state_.Forget();
  Follow();
}

}  // namespace numlark
