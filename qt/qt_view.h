#pragma once

#include <QMainWindow>
#include <QTimer>
#include <memory>

#include "form/form.h"
#include "qt/regional_separator.h"

namespace numlark::controls {
struct MessageLineEntry;
}

class QPrinter;

namespace numlark {

class ExerciseCommands;
class UserGuide;
class WorkingPane;

// The window on the screen: Qt widgets bound to the form's controls. What
// the user types goes to the controls at once, every change the program
// makes to a control shows at once, and the 200 ms timer drives the form's
// recalculation tick. Every widget and menu command carries the object name
// the control table gives it (Edit4, Label13, Button3, RadioGroup1, Panel6,
// print1 ...).
class QtView : public QMainWindow {
  Q_OBJECT

 public:
  QtView(CalculatorForm& form, LocaleSource locale, QWidget* parent = nullptr);
  ~QtView() override;

  // The first tick runs as soon as the event loop does, so the window is
  // complete when it first shows; then one every 200 ms.
  void StartTimer();
  // The printer "print options" chooses and "print" prints to.
  QPrinter& Printer();
  // "print": the window's content on one page, to the chosen printer; with
  // none chosen and none to fall back on, "print options" comes first.
  void Print();
  // The open teacher's set as a worksheet and its answers, to the chosen
  // printer as "print" does; nothing without a set.
  void PrintSet();
  // The working pane, opened and closed with F2.
  WorkingPane& Working() { return *working_; }
  // New exercises and the teacher's set.
  ExerciseCommands& Exercises() { return *exercises_; }

 protected:
  // The system reports a change of the regional settings.
  void changeEvent(QEvent* event) override;

 private:
  void CreateFields(QWidget& client);
  // Each fraction and mixed number, one group to a screen reader.
  void CreateNumberGroups(QWidget& client);
  void CreateLabels(QWidget& client);
  void CreateMessageLine(QWidget& client, MessageLineControl& messageLine, const controls::MessageLineEntry& control);
  void CreateButtons(QWidget& client);
  void CreatePanels(QWidget& client);
  void CreateRadioGroup(QWidget& client);
  void CreateActivity(QWidget& client);
  void CreateMenus();
  // In practice the pupil types the answers, also those that are labels.
  void CreatePracticeFields(QWidget& client);
  void ShowPractice();
  void SetTabOrder();
  // Every text the window shows or says in the language in use.
  void ShowTranslatedTexts();
  // The system's print dialog; `confirm` renames its confirming button.
  // Returns whether the user confirmed.
  bool ChoosePrinter(const QString& confirm);
  void ShowUserGuide();
  void ReadDecimalSeparator();
  void CreateWorkingPane();
  // The working follows the control that takes the focus.
  void FollowFocus(QWidget* widget);

  CalculatorForm& form_;
  LocaleSource locale_;
  QTimer timer_;
  std::unique_ptr<QPrinter> printer_;
  QWidget* client_ = nullptr;
  UserGuide* guide_ = nullptr;
  WorkingPane* working_ = nullptr;
  ExerciseCommands* exercises_ = nullptr;
};

}  // namespace numlark
