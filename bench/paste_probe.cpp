// A megabyte of digits put into a field that takes texts of any length, as
// the user pastes it (keys, context menu, middle click) and as the program
// writes it, through the real window; and the field's first paint after it.
// Every figure is the work the window's thread does for one event.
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
#include <functional>
#include <memory>

#include "program.h"

namespace {

const QString kMegabyte(1 << 20, QChar('9'));
constexpr const char* kField = "Edit4";

numlark::Program& TheProgram() {
  static numlark::Program* program = [] {
    auto* started = new numlark::Program(QCoreApplication::applicationFilePath(), [] { return QLocale::c(); });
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

QLineEdit& Field() { return *TheProgram().Window().findChild<QLineEdit*>(kField); }

// The field back to a short text the program wrote, focused, all selected.
void Reset() {
  TheProgram().Form().Edit4.SetText("21");
  QLineEdit& field = Field();
  field.setFocus();
  field.selectAll();
  field.repaint();
}

void PasteByKeys() { QTest::keySequence(&Field(), QKeySequence::Paste); }

void PasteByWidgetCall() { Field().paste(); }

void PasteBySelection() { QTest::mouseClick(&Field(), Qt::MiddleButton, {}, QPoint(5, 5)); }

// The context menu opens as on a right click; its Paste item is chosen while
// it shows, timed from the choice.
void PasteByMenu(const std::function<void(const std::function<void()>&)>& timed) {
  QLineEdit& field = Field();
  QTimer::singleShot(0, [&timed] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    for (QAction* item : menu->actions())
      if (item->text().startsWith("&Paste")) timed([item] { item->trigger(); });
    menu->close();
  });
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), field.mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(&field, &event);
  QTest::qWait(50);
}

void ProgramWrite() { TheProgram().Form().Edit4.SetText(kMegabyte.toStdString()); }

double Seconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A middle click inserts at the place clicked, beside the old text.
void Check(benchmark::State& state) {
  if (Field().text().size() < kMegabyte.size()) state.SkipWithError("the field does not hold the megabyte");
}

void BM_Paste(benchmark::State& state, void (*paste)()) {
  QApplication::clipboard()->setText(kMegabyte);
  QApplication::clipboard()->setText(kMegabyte, QClipboard::Selection);
  if (paste == PasteBySelection && !QApplication::clipboard()->supportsSelection()) {
    state.SkipWithError("this platform has no selection to paste");
    return;
  }
  for (auto _ : state) {
    Reset();
    state.SetIterationTime(Seconds(paste));
    Check(state);
  }
}
BENCHMARK_CAPTURE(BM_Paste, keys, PasteByKeys)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_Paste, widget_call, PasteByWidgetCall)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_Paste, middle_click, PasteBySelection)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_Paste, program_write, ProgramWrite)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_PasteByMenu(benchmark::State& state) {
  QApplication::clipboard()->setText(kMegabyte);
  for (auto _ : state) {
    Reset();
    double seconds = 0;
    PasteByMenu([&seconds](const std::function<void()>& work) { seconds = Seconds(work); });
    state.SetIterationTime(seconds);
    Check(state);
  }
}
BENCHMARK(BM_PasteByMenu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The first paint of the field once it holds the megabyte.
void BM_FirstPaint(benchmark::State& state, void (*fill)()) {
  QApplication::clipboard()->setText(kMegabyte);
  for (auto _ : state) {
    Reset();
    fill();
    state.SetIterationTime(Seconds([] { Field().repaint(); }));
    Check(state);
  }
}
BENCHMARK_CAPTURE(BM_FirstPaint, after_keys, PasteByKeys)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_FirstPaint, after_program_write, ProgramWrite)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
