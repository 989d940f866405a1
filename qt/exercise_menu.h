#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QMainWindow;
class QMenu;

namespace numlark {

class ExerciseRound;

// The window's side of new exercises and teachers' sets: the commands of
// the exercises menu, the open set's progress and tally in the window's
// title, and a set's errors in a box.
class ExerciseCommands : public QObject {
 public:
  ExerciseCommands(QMainWindow& window, ExerciseRound& round);

  void AddNewExercise(QMenu& menu, const char* name);
  // A submenu of the levels, one checked.
  void AddLevelMenu(QMenu& menu, const char* name);
  // Asks for a text file and opens it as a set.
  void AddOpenSet(QMenu& menu, const char* name);
  // Prints the open set; there is nothing to print without one.
  void AddPrintSet(QMenu& menu, const char* name, std::function<void()> print);
  // Opens the file as a set; a file that cannot be read, or a set with
  // errors, is said in a box over the window and changes nothing.
  void OpenSetFile(const QString& path);
  // The title and the levels' names in the language in use.
  void ShowTranslatedTexts();

 private:
  void ShowProgress();
  void ShowErrors(const QString& text);

  QMainWindow& window_;
  ExerciseRound& round_;
  QMenu* levels_ = nullptr;
  QAction* printSet_ = nullptr;
};

}  // namespace numlark
