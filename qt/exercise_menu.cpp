/*
 * Connects the exercises menu to an ExerciseRound in both directions. A triggered action calls the
 * round inside Safely, and the round's OnChange leads back to ShowProgress, which brings the
 * title, the print action and the level check marks into line with the round's state. Actions are
 * created without text, and ShowTranslatedTexts later names the levels.
 */
#include "qt/exercise_menu.h"

#include <QActionGroup>
#include <QFile>
#include <QFileDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QStringList>
#include <iterator>

#include "form/exercise_round.h"
#include "form/exercise_texts.h"
#include "qt/event_boundary.h"
#include "qt/shown_text.h"

namespace numlark {

namespace {
constexpr char kProgramName[] = "Numlark";
}  // namespace

ExerciseCommands::ExerciseCommands(QMainWindow& window, ExerciseRound& round) : QObject(&window), window_(window), round_(round) {
  // The callback holds a bare pointer to this object, so the round must not report a change after
  // the object is gone.
  round_.OnChange = [this] { ShowProgress(); };
}

void ExerciseCommands::AddNewExercise(QMenu& menu, const char* name) {
  QAction* action = menu.addAction(QString());
  action->setObjectName(name);
  action->setShortcut(Qt::CTRL | Qt::Key_N);
  connect(action, &QAction::triggered, this, [this] { Safely("a new exercise", [this] { round_.NewExercise(); }); });
}

void ExerciseCommands::AddLevelMenu(QMenu& menu, const char* name) {
  levels_ = menu.addMenu(QString());
  levels_->setObjectName(name);
  // An action group is exclusive by default, so checking one level unchecks the one before.
  auto* group = new QActionGroup(levels_);
  // The actions stand in the order of kLevels. ShowProgress and ShowTranslatedTexts match them to
  // levels by index alone, so another entry or a separator in this submenu would shift the names
  // and check marks.
  for (std::size_t i = 0; i < std::size(practice::kLevels); ++i) {
    const practice::Level level = practice::kLevels[i];
    QAction* action = levels_->addAction(QString());
    action->setObjectName(QString("level_%1").arg(static_cast<int>(level)));
    action->setCheckable(true);
    action->setChecked(level == round_.Level());
    group->addAction(action);
    connect(action, &QAction::triggered, this, [this, level] { Safely("choosing the level", [this, level] { round_.SetLevel(level); }); });
  }
}

void ExerciseCommands::AddOpenSet(QMenu& menu, const char* name) {
  QAction* action = menu.addAction(QString());
  action->setObjectName(name);
  action->setShortcut(Qt::CTRL | Qt::Key_O);
  connect(action, &QAction::triggered, this, [this] {
    Safely("opening a set", [this] {
      const QString path = QFileDialog::getOpenFileName(&window_, Shown(kOpenSetTitle), QString(), Shown(kSetFileKinds));
      // The path is empty when the user cancels the dialog.
      if (!path.isEmpty()) OpenSetFile(path);
    });
  });
}

void ExerciseCommands::AddPrintSet(QMenu& menu, const char* name, std::function<void()> print) {
  printSet_ = menu.addAction(QString());
  printSet_->setObjectName(name);
  // Sets the state for now; ShowProgress updates it at later changes.
  printSet_->setEnabled(round_.Progress().has_value());
  connect(printSet_, &QAction::triggered, this, [print = std::move(print)] { Safely("printing the set", print); });
}

void ExerciseCommands::OpenSetFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return ShowErrors(Shown(kSetUnreadable).arg(path));
  const QByteArray text = file.readAll();
  QStringList said;
  // Each error becomes one line, so a single box shows them all.
  for (const practice::SetError& error : round_.OpenSet(text.toStdString())) said << ShownMessage(practice::SentenceOf(error));
  if (!said.isEmpty()) ShowErrors(said.join('\n'));
}

void ExerciseCommands::ShowErrors(const QString& text) {
  // Not modal to the application: the pupil reads it beside the file.
  auto* box = new QMessageBox(QMessageBox::Warning, kProgramName, text, QMessageBox::Ok, &window_);
  box->setObjectName("SetErrors");
  // open() returns at once, so the box lives on the heap and deletes itself when closed.
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

void ExerciseCommands::ShowProgress() {
  const std::optional<ExerciseRound::SetProgress> progress = round_.Progress();
  window_.setWindowTitle(progress ? QString("%1 - %2").arg(kProgramName, ShownMessage(ProgressSentence(*progress))) : kProgramName);
  // The print action and the level menu stay null until their Add methods have run, and a change
  // may be reported before that.
  if (printSet_) printSet_->setEnabled(progress.has_value());
  if (!levels_) return;
  const QList<QAction*> actions = levels_->actions();
  // setChecked does not emit triggered, so this never calls SetLevel again.
  for (qsizetype i = 0; i < actions.size(); ++i) actions[i]->setChecked(practice::kLevels[i] == round_.Level());
}

// Must run after AddLevelMenu, which leaves the names empty, and again when the language changes.
void ExerciseCommands::ShowTranslatedTexts() {
  if (levels_) {
    const QList<QAction*> actions = levels_->actions();
    for (qsizetype i = 0; i < actions.size(); ++i) actions[i]->setText(Shown(kLevelNames[i]));
  }
  ShowProgress();
}

}  // namespace numlark
