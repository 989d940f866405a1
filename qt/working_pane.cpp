/*
 * Shows the steps that the pane's state has uncovered as items of a list, each holding three forms
 * of its step: the text displayed, the plain text for copying and the spoken text. Follow passes
 * the form's working and hint to the state, the two buttons change how much is uncovered, and in
 * each case Show rebuilds the list from the state. Copying reads the items back, so it gives what
 * the list holds at that moment.
 */
#include "qt/working_pane.h"

#include <QBoxLayout>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QStringList>
#include <QStyledItemDelegate>
#include <algorithm>

#include "form/step_maths.h"
#include "qt/focus_outline.h"
#include "qt/language.h"
#include "qt/shown_text.h"
#include "sections/working_text.h"

namespace numlark {

namespace {

// Each step item shows its text unbroken inside its mathematics, and keeps
// its plain text for copying.
constexpr int kPlainText = Qt::UserRole;

// A step's sentence and times sign from the translation catalogue.
struct TranslatedStep {
  explicit TranslatedStep(const Step& step)
      : pattern(QCoreApplication::translate("Working", std::string(WorkingTemplate(step)).c_str()).toStdString()),
        times(QCoreApplication::translate("Working", TimesSignSourceText(), TimesSignComment()).toStdString()) {}
  std::string pattern;
  std::string times;
};

QString SpokenStepInUse(const Step& step, const std::string& separator) {
  const TranslatedStep translated(step);
  const auto translate = [](const char* source, const char* comment) {
    // An empty comment is passed on as null, that is, as a lookup without a comment.
    return QCoreApplication::translate(kTextContext, source, *comment ? comment : nullptr).toStdString();
  };
  return QString::fromStdString(
      SpokenStep(translated.pattern, step, separator, translated.times, SpokenRulesOf(LanguageInUse().toStdString()), translate));
}

// A step with the focus is outlined as the number groups are.
class StepLook : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem plain = option;
    // Without this flag the base class draws no focus mark of its own; the outline is then painted
    // over the finished item.
    plain.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, plain, index);
    if (option.state & QStyle::State_HasFocus) DrawOutline(*painter, option.rect, option.palette);
  }
};

}  // namespace

WorkingPane::WorkingPane(CalculatorForm& form, QWidget* window) : QDockWidget(window), form_(form) {
  setObjectName("WorkingPane");
  setFeatures(QDockWidget::DockWidgetClosable);
  auto* content = new QWidget(this);
  auto* layout = new QVBoxLayout(content);
  steps_ = new QListWidget(content);
  steps_->setObjectName("working");
  steps_->setWordWrap(true);
  steps_->setResizeMode(QListView::Adjust);
  steps_->setSpacing(4);
  steps_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  steps_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The list does not take ownership of a delegate set on it, so the delegate is made its child to
  // be deleted with it.
  steps_->setItemDelegate(new StepLook(steps_));
  steps_->setMinimumWidth(320);
  layout->addWidget(steps_);
  // Works while the list itself has the focus. It takes the place of the list view's own Copy,
  // which would give the displayed text of the current item alone.
  auto* copy = new QShortcut(QKeySequence::Copy, steps_, nullptr, nullptr, Qt::WidgetShortcut);
  connect(copy, &QShortcut::activated, this, &WorkingPane::CopySteps);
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
  // Needs the list and both buttons to exist. The pane is not visible yet, so this sets the
  // captions and leaves the list empty.
  ShowTranslatedTexts();
}

void WorkingPane::Follow() {
  if (!isVisible()) return;
  // Kept in a variable, with FollowHint first in the condition below, so that the state is told of
  // both the working and the hint on each call. With newWorking first, a new working would skip
  // the hint.
  const bool newWorking = state_.Follow(form_.ShownWorking());
  if (state_.FollowHint(form_.CurrentPracticeHint()) || newWorking) Show();
}

void WorkingPane::Show() {
  // Read before clear(), which loses the current row, and fitted to the new list below: row 4
  // becomes row 1 when two steps are left, and -1 (no row) becomes 0. The selection is not
  // restored, so CopySteps then falls back on the current step.
  const int current = steps_->currentRow();
  steps_->clear();
  for (std::size_t i = 0; i < state_.Shown(); ++i) {
    const Step& step = state_.Steps()[i];
    const TranslatedStep translated(step);
    auto* item = new QListWidgetItem(
        QString::fromStdString(UnbrokenStepText(translated.pattern, step, form_.DecimalSeparator(), translated.times)), steps_);
    item->setData(kPlainText, ShownStep(step, form_.DecimalSeparator()));
    item->setData(Qt::AccessibleTextRole, SpokenStepInUse(step, form_.DecimalSeparator()));
  }
  // The pupil stays on the step they were reading, or goes to the one just
  // uncovered.
  if (steps_->count() > 0) steps_->setCurrentRow(std::clamp(current, 0, steps_->count() - 1), QItemSelectionModel::NoUpdate);
  nextStep_->setEnabled(state_.MoreToUncover());
  nextStep_->setText(Shown(state_.Hinting() ? kHintCaption : kNextStepCaption));
  allSteps_->setVisible(!state_.Hinting());
}

QString WorkingPane::ShownText() const {
  QStringList paragraphs;
  for (int i = 0; i < steps_->count(); ++i) paragraphs << steps_->item(i)->data(kPlainText).toString();
  return paragraphs.join("\n\n");
}

void WorkingPane::CopySteps() const {
  QStringList paragraphs;
  // Goes by row, so the steps are copied in the order of the working, whatever order they were
  // selected in.
  for (int i = 0; i < steps_->count(); ++i)
    if (steps_->item(i)->isSelected()) paragraphs << steps_->item(i)->data(kPlainText).toString();
  if (paragraphs.isEmpty() && steps_->currentItem()) paragraphs << steps_->currentItem()->data(kPlainText).toString();
  QGuiApplication::clipboard()->setText(paragraphs.join("\n\n"));
}

void WorkingPane::ShowTranslatedTexts() {
  const QString title = QCoreApplication::translate(kTextContext, kWorkingTitle.source, kWorkingTitle.comment);
  setWindowTitle(title);
  steps_->setAccessibleName(title);
  // Show, called below while the pane is visible, replaces this caption when the pane is giving
  // hints.
  nextStep_->setText(Shown(kNextStepCaption));
  allSteps_->setText(Shown(kAllStepsCaption));
  if (isVisible()) Show();
}

void WorkingPane::showEvent(QShowEvent* event) {
  QDockWidget::showEvent(event);
  // Follow does nothing while the pane is closed, so the state may lag behind the form and is
  // reset before it follows again. Qt marks a widget visible before sending this event, so Follow
  // gets past its own check here.
  state_.Forget();
  Follow();
}

}  // namespace numlark
