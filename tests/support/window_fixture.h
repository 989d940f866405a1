#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "qt/program.h"

namespace numlark::testing {

// One application object for all the tests of an executable.
class QtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { application_ = std::make_unique<QApplication>(argc_, argv_); }
  void TearDown() override { application_.reset(); }

 private:
  int argc_ = 1;
  char name_[12] = "window_test";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QApplication> application_;
};

inline ::testing::Environment* const kQtEnvironment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

// The started program with its window shown; no tick has run when a test
// begins. The regional settings are the C locale's unless a test changes
// `locale` (and, once the window is built, reports the change).
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(); }

  void Start() {
    program_ = std::make_unique<Program>(NUMLARK_PROGRAM_FILE, [this] { return locale; });
    Window().show();
  }

  CalculatorForm& Form() { return program_->Form(); }
  QtView& Window() { return program_->Window(); }

  template <class Widget = QWidget>
  Widget& Find(const QString& name) {
    auto* widget = Window().findChild<Widget*>(name);
    if (!widget) throw std::runtime_error("the window has no " + name.toStdString());
    return *widget;
  }
  QLineEdit& Edit(const QString& name) { return Find<QLineEdit>(name); }

  // The user replaces the whole text of a field by typing.
  void Retype(const QString& name, const QString& text) {
    QLineEdit& edit = Edit(name);
    edit.setFocus();
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_Delete);
    QTest::keyClicks(&edit, text);
  }

  // Lets the timer tick until `condition` holds (at most two seconds).
  template <class Condition>
  static bool TicksUntil(Condition condition) {
    return QTest::qWaitFor(condition, 2000);
  }

  QLocale locale = QLocale::c();

 private:
  std::unique_ptr<Program> program_;
};

// The letter a caption's "&" marks as its access key; empty when it has none.
inline QString AccessKey(const QString& caption) {
  const qsizetype mark = caption.indexOf('&');
  return mark < 0 ? QString() : caption.mid(mark + 1, 1);
}

// Every error box that opens while it lives, closed with its OK button as
// soon as it shows.
class BoxWatcher {
 public:
  struct Box {
    QString caption;
    QString text;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
  };

  BoxWatcher() {
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      seen.push_back({box->windowTitle(), box->text(), box->icon(), box->standardButtons()});
      box->button(QMessageBox::Ok)->click();
    });
    timer_.start(10);
  }

  std::vector<Box> seen;

 private:
  QTimer timer_;
};

}  // namespace numlark::testing
