#include "qt/qt_view.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <algorithm>

#include "qt/form_layout.h"
#include "qt/number_field.h"
#include "qt/print_window.h"
#include "qt/typed_length.h"

namespace numlark {

namespace {

constexpr int kTickMilliseconds = 200;

QString ToQt(const std::string& text) { return QString::fromStdString(text); }

QFont SansSerif(int pixels, bool bold) {
  QFont font;
  font.setFamilies(QStringList(std::begin(layout::kFontFamilies), std::end(layout::kFontFamilies)));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

void SetBackground(QWidget& widget, const QColor& colour) {
  // Its own role: a child otherwise paints in its parent's.
  widget.setBackgroundRole(QPalette::Window);
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Window, colour);
  widget.setPalette(palette);
  widget.setAutoFillBackground(true);
}

void ShowEdit(const EditControl& edit, QLineEdit& box) {
  const QString text = ToQt(edit.Text());
  if (box.text() != text) {
    // Where the user is typing, the cursor stays where it was; elsewhere the
    // start of the text shows, as in any field the program writes.
    const int cursor = box.hasFocus() ? std::min<int>(box.cursorPosition(), text.size()) : 0;
    box.setText(text);
    box.setCursorPosition(cursor);
  }
  box.setToolTip(ToQt(edit.Hint()));
}

// The user's typing goes to the control at once; its change handler runs
// inside the write.
void TakeTyping(EditControl& edit, QLineEdit& box) {
  const TypedText typed = LimitTyping(ToQt(edit.Text()), box.text(), box.cursorPosition(), edit.MaxLength());
  if (typed.text != box.text()) {
    box.setText(typed.text);
    box.setCursorPosition(typed.cursor);
  }
  edit.SetText(typed.text.toStdString());
}

void ShowLabel(const LabelControl& label, QLabel& widget) {
  widget.setText(ToQt(label.Text()));
  widget.adjustSize();
}

}  // namespace

QtView::QtView(CalculatorForm& form, LocaleSource locale, QWidget* parent)
    : QMainWindow(parent), form_(form), locale_(std::move(locale)) {
  setWindowTitle("Numlark");
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFont(SansSerif(layout::kWindowFontPixels, false));

  auto* client = new QWidget(this);
  client->setFixedSize(layout::kClientArea);
  client->setBackgroundRole(QPalette::Button);
  client->setAutoFillBackground(true);
  setCentralWidget(client);

  CreatePanels(*client);
  CreateLabels(*client);
  CreateFields(*client);
  CreateButtons(*client);
  CreateRadioGroup(*client);
  CreateActivity(*client);
  CreateMenus();
  SetTabOrder();
  ReadDecimalSeparator();

  timer_.setInterval(kTickMilliseconds);
  connect(&timer_, &QTimer::timeout, this, [this] { form_.Tick(); });

  layout()->setSizeConstraint(QLayout::SetFixedSize);
  adjustSize();
  if (const QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
}

void QtView::StartTimer() {
  QTimer::singleShot(0, this, [this] { form_.Tick(); });
  timer_.start();
}

QtView::~QtView() {
  // The form may outlive its widgets.
  for (const auto& control : layout::kEdits) (form_.*control.edit).OnShow = nullptr;
  for (const auto& control : layout::kLabels) (form_.*control.label).OnShow = nullptr;
  form_.arithmeticBusy.OnShow = nullptr;
}

void QtView::CreateFields(QWidget& client) {
  for (const auto& control : layout::kEdits) {
    EditControl& edit = form_.*control.edit;
    auto* box = new NumberField(edit.MaxLength(), &client);
    box->setObjectName(control.name);
    box->setGeometry(control.place);
    box->setReadOnly(edit.ReadOnly());
    box->setAccessibleName(control.role);
    ShowEdit(edit, *box);
    // textEdited, not textChanged: the program's own writes must not come
    // back as typing.
    connect(box, &QLineEdit::textEdited, this, [&edit, box] { TakeTyping(edit, *box); });
    edit.OnShow = [&edit, box] { ShowEdit(edit, *box); };
  }
}

void QtView::CreateLabels(QWidget& client) {
  const QFont result = SansSerif(layout::kResultFontPixels, true);
  const QFont sign = SansSerif(layout::kSignFontPixels, true);
  for (const auto& control : layout::kLabels) {
    LabelControl& label = form_.*control.label;
    auto* widget = new QLabel(&client);
    widget->setObjectName(control.name);
    // Plain text keeps the runs of spaces that place the header words above
    // their columns.
    widget->setTextFormat(Qt::PlainText);
    widget->move(control.place);
    if (control.look != layout::LabelLook::Caption) {
      widget->setFont(control.look == layout::LabelLook::Result ? result : sign);
      SetBackground(*widget, Qt::white);
    }
    // No accessible name: a label without one is read by its shown text, so
    // the screen reader says the result itself and follows every change.
    if (control.role) widget->setAccessibleDescription(control.role);
    ShowLabel(label, *widget);
    label.OnShow = [&label, widget] { ShowLabel(label, *widget); };
  }
}

void QtView::CreateButtons(QWidget& client) {
  for (const auto& control : layout::kEqualsButtons) {
    auto* button = new QPushButton("=", &client);
    button->setObjectName(control.name);
    button->setGeometry(control.place);
    button->setAccessibleName(control.role);
    if (control.click) connect(button, &QPushButton::clicked, this, [this, click = control.click] { form_.Click(click); });
  }
  auto* out = new QPushButton("out", &client);
  out->setObjectName(layout::kOutButtonName);
  out->setGeometry(layout::kOutButton);
  out->setFont(SansSerif(layout::kSignFontPixels, true));
  out->setAccessibleName(layout::kOutButtonRole);
  connect(out, &QPushButton::clicked, this, &QWidget::close);
}

void QtView::CreatePanels(QWidget& client) {
  for (const auto& control : layout::kPanels) {
    auto* panel = new QWidget(&client);
    panel->setObjectName(control.name);
    panel->setGeometry(control.place);
    if (control.look == layout::PanelLook::Separator) {
      panel->setBackgroundRole(QPalette::Highlight);
      panel->setAutoFillBackground(true);
    } else {
      SetBackground(*panel, Qt::black);
    }
  }
}

void QtView::CreateRadioGroup(QWidget& client) {
  const RadioGroupControl& radio = form_.operationChoice;
  auto* group = new QGroupBox(ToQt(radio.Caption()), &client);
  group->setObjectName(layout::kRadioGroupName);
  group->setGeometry(layout::kRadioGroup);
  group->setAccessibleName(layout::kRadioGroupRole);

  // The items share the room below the caption evenly.
  const QRect room = layout::kRadioGroup.translated(-layout::kRadioGroup.topLeft())
                         .adjusted(4, group->fontMetrics().height() + 2, -2, -4);
  const auto& items = radio.Items();
  const int rows = static_cast<int>(items.size());
  auto* buttons = new QButtonGroup(group);
  for (int i = 0; i < rows; ++i) {
    auto* button = new QRadioButton(ToQt(items[i]), group);
    const int top = room.top() + room.height() * i / rows;
    button->setGeometry(room.left(), top, room.width(), room.top() + room.height() * (i + 1) / rows - top);
    button->setChecked(i == radio.ItemIndex());
    buttons->addButton(button, i);
  }
  connect(buttons, &QButtonGroup::idClicked, this, [this](int id) { form_.operationChoice.Choose(id); });
}

void QtView::CreateActivity(QWidget& client) {
  ActivityControl& activity = form_.arithmeticBusy;
  auto* busy = new QProgressBar(&client);
  busy->setObjectName(layout::kActivityName);
  busy->setGeometry(layout::kActivity);
  busy->setAccessibleName(layout::kActivityRole);
  busy->setRange(0, 0);  // no known end: the bar keeps moving
  busy->setTextVisible(false);
  busy->setVisible(activity.Active());
  activity.OnShow = [&activity, busy] { busy->setVisible(activity.Active()); };
}

void QtView::CreateMenus() {
  QMenu* about = menuBar()->addMenu("about");
  about->setObjectName("main1");
  struct Entry {
    const char* name;
    const char* text;
  };
  for (const Entry entry : {Entry{"name1", "Numlark"}, Entry{"contact1", "Contact: see the README"},
                            Entry{"homepage1", "Home page: see the README"}, Entry{"version701", "version 7.0"}})
    about->addAction(entry.text)->setObjectName(entry.name);

  QMenu* print = menuBar()->addMenu("print screen");
  print->setObjectName("printscreen1");
  QAction* options = print->addAction("print options");
  options->setObjectName("printoptions1");
  connect(options, &QAction::triggered, this, &QtView::ShowPrintOptions);
  QAction* printNow = print->addAction("print");
  printNow->setObjectName("print1");
  connect(printNow, &QAction::triggered, this, [this] { PrintWindow(*this, Printer()); });

  QAction* exit = menuBar()->addAction("exit");
  exit->setObjectName("exit1");
  connect(exit, &QAction::triggered, this, &QWidget::close);
}

void QtView::SetTabOrder() {
  QWidget* previous = nullptr;
  const auto follow = [&previous](QWidget* widget) {
    if (previous) setTabOrder(previous, widget);
    previous = widget;
  };
  for (const char* name : layout::kTabOrder) {
    auto* widget = findChild<QWidget*>(name);
    // A radio group is one stop: of its items only the one that had the
    // focus last takes it by the tab key, the arrow keys move between them.
    if (auto* group = qobject_cast<QGroupBox*>(widget))
      for (QRadioButton* item : group->findChildren<QRadioButton*>()) follow(item);
    else
      follow(widget);
  }
  findChild<QWidget*>(layout::kTabOrder[0])->setFocus();
}

QPrinter& QtView::Printer() {
  if (!printer_) printer_ = std::make_unique<QPrinter>();
  return *printer_;
}

void QtView::ShowPrintOptions() {
  // The answer only chooses the printer "print" prints to.
  QPrintDialog dialog(&Printer(), this);
  dialog.exec();
}

void QtView::ReadDecimalSeparator() { form_.SetDecimalSeparator(DecimalSeparatorOf(locale_())); }

void QtView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LocaleChange) ReadDecimalSeparator();
  QMainWindow::changeEvent(event);
}

}  // namespace numlark
