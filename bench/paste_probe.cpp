// A megabyte of digits put into a field that takes texts of any length, as
// the user pastes it (paste key, context menu, middle click) and as the
// program writes it, through the real window; and the field's paints after
// it. Each figure is the work the window's thread does for one event. Beside
// the window's field (improperNumerator) stands a plain line edit as Qt makes it, with
// the window's font and no length limit: the field as it was before it
// wrote pastes at once.
// Run offscreen (QT_QPA_PLATFORM=offscreen) or under Xvfb (xvfb-run -a).
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <limits>

#include "qt/program.h"

namespace {

const QString kMegabyte(1 << 20, QChar('9'));

enum class Target { Field, PlainWidget };

numlark::Program& TheProgram() {
  static numlark::Program* program = [] {
    auto* started = new numlark::Program(QCoreApplication::applicationFilePath(), [] { return QLocale::c(); });
    auto* plain = new QLineEdit(started->Window().centralWidget());
    plain->setObjectName("plain");
    plain->setGeometry(720, 170, 57, 21);
    plain->setMaxLength(std::numeric_limits<int>::max());
    started->Window().show();
    if (!QTest::qWaitForWindowExposed(&started->Window())) std::abort();
    // A tick that runs while a menu is open finds the pasted megabyte and
    // opens its error box: close it at once.
    auto* closer = new QTimer(&started->Window());
    QObject::connect(closer, &QTimer::timeout, [] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
    });
    closer->start(5);
    return started;
  }();
  return *program;
}

QLineEdit& Widget(Target target) {
  return *TheProgram().Window().findChild<QLineEdit*>(target == Target::Field ? "Edit4" : "plain");
}

// The short text back (written by the program), focused, all selected.
void Reset(Target target) {
  QLineEdit& widget = Widget(target);
  if (target == Target::Field)
    TheProgram().Form().improperNumerator.SetText("21");
  else
    widget.setText("21");
  widget.setFocus();
  widget.selectAll();
  widget.repaint();
}

double Seconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The context menu opens as on a right click; its Paste item is chosen while
// it shows. Returns the time from the choice.
double PasteByMenu(QLineEdit& widget) {
  double seconds = 0;
  QTimer::singleShot(0, [&seconds] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    for (QAction* item : menu->actions())
      if (item->text().startsWith("&Paste")) seconds = Seconds([item] { item->trigger(); });
    menu->close();
  });
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), widget.mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(&widget, &event);
  QTest::qWait(50);
  return seconds;
}

enum class How { Keys, Menu, MiddleClick, Write };

// Puts the megabyte in; returns the time taken by the event that did it.
double Put(Target target, How how) {
  QLineEdit& widget = Widget(target);
  switch (how) {
    case How::Keys:
      return Seconds([&widget] { QTest::keySequence(&widget, QKeySequence::Paste); });
    case How::Menu:
      return PasteByMenu(widget);
    case How::MiddleClick:
      // Inserted where the button is pressed, beside the old text.
      return Seconds([&widget] { QTest::mouseClick(&widget, Qt::MiddleButton, {}, QPoint(5, 5)); });
    case How::Write:
      if (target == Target::Field)
        return Seconds([] { TheProgram().Form().improperNumerator.SetText(kMegabyte.toStdString()); });
      return Seconds([&widget] { widget.setText(kMegabyte); });
  }
  return 0;
}

bool Holds(Target target) { return Widget(target).text().size() >= kMegabyte.size(); }

void BM_Put(benchmark::State& state, Target target, How how) {
  QApplication::clipboard()->setText(kMegabyte);
  QApplication::clipboard()->setText(kMegabyte, QClipboard::Selection);
  if (how == How::MiddleClick && !QApplication::clipboard()->supportsSelection()) {
    state.SkipWithError("this platform has no selection to paste");
    return;
  }
  for (auto _ : state) {
    Reset(target);
    state.SetIterationTime(Put(target, how));
    if (!Holds(target)) state.SkipWithError("the megabyte did not arrive");
  }
}

enum class Paint { First, Later, Caret };

// The field's paint once a paste has put the megabyte in: the first, a later
// one of the whole field, and one of the caret's place alone (as the blinking
// caret paints).
void BM_Paint(benchmark::State& state, Target target, Paint paint) {
  QApplication::clipboard()->setText(kMegabyte);
  for (auto _ : state) {
    Reset(target);
    Put(target, How::Keys);
    QLineEdit& widget = Widget(target);
    if (paint != Paint::First) widget.repaint();
    const QRect place = paint == Paint::Caret ? widget.inputMethodQuery(Qt::ImCursorRectangle).toRect()
                                                : widget.rect();
    state.SetIterationTime(Seconds([&widget, place] { widget.repaint(place); }));
    if (!Holds(target)) state.SkipWithError("the megabyte did not arrive");
  }
}

void Register() {
  const struct {
    const char* name;
    Target target;
  } targets[] = {{"field", Target::Field}, {"plain_widget", Target::PlainWidget}};
  const struct {
    const char* name;
    How how;
  } hows[] = {{"paste_key", How::Keys},
              {"context_menu", How::Menu},
              {"middle_click", How::MiddleClick},
              {"write", How::Write}};
  const struct {
    const char* name;
    Paint paint;
  } paints[] = {{"first", Paint::First}, {"later", Paint::Later}, {"caret", Paint::Caret}};
  const auto add = [](const std::string& name, auto run, Target target, auto what) {
    benchmark::RegisterBenchmark(name.c_str(), run, target, what)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
  };
  for (const auto& target : targets) {
    for (const auto& how : hows) add(std::string("BM_Put/") + target.name + "/" + how.name, BM_Put, target.target, how.how);
    for (const auto& paint : paints)
      add(std::string("BM_Paint/") + target.name + "/" + paint.name, BM_Paint, target.target, paint.paint);
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  Register();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
