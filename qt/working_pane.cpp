#include "qt/working_pane.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>

#include "qt/shown_text.h"
#include "sections/working_text.h"

namespace numlark {

namespace {

// Where the working's sentences are in the translation catalogue.
QString TranslatedStep(const Step& step, const std::string& separator) {
  const QByteArray pattern = QCoreApplication::translate("Working", std::string(WorkingTemplate(step)).c_str()).toUtf8();
  return QString::fromStdString(FillWorkingTemplate(std::string_view(pattern.constData(), pattern.size()), step, separator));
}

}  // namespace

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
    ++uncovered_;
    Show();
  });
  // Unchecked, the pupil goes back to one step at a time from the first.
  connect(allSteps_, &QPushButton::toggled, this, [this] {
    uncovered_ = 1;
    Show();
  });
  ShowTranslatedTexts();
}

void WorkingPane::Follow() {
  if (!isVisible()) return;
  const Working& working = form_.ShownWorking();
  if (working == working_) return;
  working_ = working;
  // New working is tried step by step again from its first step.
  uncovered_ = 1;
  Show();
}

void WorkingPane::Show() {
  const std::size_t shown = allSteps_->isChecked() ? working_.size() : std::min(uncovered_, working_.size());
  QStringList paragraphs;
  for (std::size_t i = 0; i < shown; ++i) paragraphs << TranslatedStep(working_[i], form_.DecimalSeparator());
  text_->setPlainText(paragraphs.join("\n\n"));
  nextStep_->setEnabled(shown < working_.size());
}

QString WorkingPane::ShownText() const { return text_->toPlainText(); }

void WorkingPane::ShowTranslatedTexts() {
  // "working" also names the busy bar, where it means "calculating".
  const QString title = QCoreApplication::translate("Numlark", "working", "the steps of a calculation");
  setWindowTitle(title);
  text_->setAccessibleName(title);
  nextStep_->setText(Shown(QT_TRANSLATE_NOOP("Numlark", "&next step")));
  allSteps_->setText(Shown(QT_TRANSLATE_NOOP("Numlark", "all &steps")));
  if (isVisible()) Show();
}

void WorkingPane::showEvent(QShowEvent* event) {
  QDockWidget::showEvent(event);
  working_.clear();
  Follow();
}

}  // namespace numlark
