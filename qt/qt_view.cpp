#include "qt/qt_view.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <algorithm>

#include "form/spoken_group.h"

#include "qt/about_box.h"
#include "qt/answer_box.h"
#include "qt/column_sign.h"
#include "qt/event_boundary.h"
#include "qt/exercise_menu.h"
#include "qt/language_menu.h"
#include "qt/number_field.h"
#include "qt/number_group.h"
#include "qt/out_of_date_look.h"
#include "qt/print_window.h"
#include "qt/screen_fit.h"
#include "qt/set_printing.h"
#include "qt/shown_text.h"
#include "qt/typed_length.h"
#include "qt/user_guide.h"
#include "qt/window_look.h"
#include "qt/working_pane.h"

namespace numlark {

namespace {

constexpr int kTickMilliseconds = 200;

QString ToQt(const std::string& text) { return QString::fromStdString(text); }

QFont SansSerif(int pixels, bool bold) {
  QFont font;
  font.setFamilies(QStringList(std::begin(look::kFontFamilies), std::end(look::kFontFamilies)));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

void ShowEdit(const EditControl& edit, QLineEdit& box) {
  const QString text = ShownText(edit.Text(), edit.WordedAnswer());
  if (box.text() != text) {
    // Where the user is typing, the cursor stays where it was; elsewhere the
    // start of the text shows, as in any field the program writes.
    const int cursor = box.hasFocus() ? std::min<int>(box.cursorPosition(), text.size()) : 0;
    box.setText(text);
    box.setCursorPosition(cursor);
  }
  ShowWhetherCurrent(edit, box, {}, edit.Hint() ? ShownMessage(*edit.Hint()) : QString());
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

// A caption is one of the program's own texts, translated from the table.
void ShowCaption(const char* caption, const LabelControl& label, QLabel& widget) {
  widget.setText(Shown(caption));
  widget.adjustSize();
  ShowWhetherCurrent(label, widget, {});
}

QAction* AddCommand(QMenu& menu, const char* name) {
  QAction* action = menu.addAction(QString());
  action->setObjectName(name);
  return action;
}

}  // namespace

QtView::QtView(CalculatorForm& form, LocaleSource locale, QWidget* parent)
    : QMainWindow(parent), form_(form), locale_(std::move(locale)) {
  setWindowTitle("Numlark");
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setWindowIcon(QIcon(":/numlark.svg"));
  setFont(SansSerif(look::kWindowFontPixels, false));

  auto* client = new QWidget(this);
  client->setFixedSize(look::kClientArea);
  client->setBackgroundRole(QPalette::Button);
  client->setAutoFillBackground(true);
  setCentralWidget(client);
  client_ = client;

  CreatePanels(*client);
  CreateLabels(*client);
  CreateFields(*client);
  CreateNumberGroups(*client);
  CreateButtons(*client);
  CreateRadioGroup(*client);
  CreateActivity(*client);
  CreatePracticeFields(*client);
  CreateWorkingPane();
  exercises_ = new ExerciseCommands(*this, form_.Exercises());
  CreateMenus();
  SetTabOrder();
  ShowTranslatedTexts();
  ReadDecimalSeparator();

  timer_.setInterval(kTickMilliseconds);
  connect(&timer_, &QTimer::timeout, this, [this] {
    Safely("the tick", [this] {
      form_.Tick();
      working_->Follow();
    });
  });

  layout()->setSizeConstraint(QLayout::SetFixedSize);
  adjustSize();
  PlaceOnScreen(*this);
}

void QtView::StartTimer() {
  QTimer::singleShot(0, this, [this] {
    Safely("the first tick", [this] {
      form_.Tick();
      working_->Follow();
    });
  });
  timer_.start();
}

QtView::~QtView() {
  // Taking the children apart moves the focus and hides the pane; by then
  // this is no longer a whole window, so nothing may call back into it.
  disconnect(qApp, &QApplication::focusChanged, this, nullptr);
  disconnect(working_, nullptr, nullptr, nullptr);
  // The form may outlive its widgets.
  for (const auto& control : controls::kEdits) (form_.*control.edit).OnShow = nullptr;
  for (const auto& control : controls::kLabels) (form_.*control.label).OnShow = nullptr;
  for (const auto& control : controls::kMessageLines) (form_.*control.line).OnShow = nullptr;
  form_.arithmeticBusy.OnShow = nullptr;
  form_.operationChoice.OnShow = nullptr;
}

void QtView::CreateFields(QWidget& client) {
  for (const auto& control : controls::kEdits) {
    EditControl& edit = form_.*control.edit;
    auto* box = new NumberField(edit.MaxLength(), &client);
    box->setObjectName(control.name);
    box->setGeometry(look::Geometry(control.place));
    box->setReadOnly(edit.ReadOnly());
    ShowEdit(edit, *box);
    // textEdited, not textChanged: the program's own writes must not come
    // back as typing.
    connect(box, &QLineEdit::textEdited, this, [&edit, box] { Safely("typing", [&] { TakeTyping(edit, *box); }); });
    edit.OnShow = [&edit, box] { ShowEdit(edit, *box); };
  }
}

void QtView::CreateNumberGroups(QWidget& client) {
  for (const controls::NumberGroupEntry& entry : NumberGroups()) {
    std::vector<QLineEdit*> fields;
    for (const char* name : GroupFields(entry)) fields.push_back(client.findChild<QLineEdit*>(name));
    auto* group = new NumberGroup(form_, entry, fields, &client);
    // Its description follows every change of its fields' texts.
    for (const char* name : GroupFields(entry)) {
      auto& edit = dynamic_cast<EditControl&>(*form_.FindControl(name));
      edit.OnShow = [shown = edit.OnShow, group] {
        shown();
        group->Show();
      };
    }
  }
}

void QtView::CreateLabels(QWidget& client) {
  const QFont result = SansSerif(look::kResultFontPixels, true);
  const QFont sign = SansSerif(look::kSignFontPixels, true);
  for (const auto& control : controls::kLabels) {
    LabelControl& label = form_.*control.label;
    if (control.look == controls::LabelLook::Caption) {
      auto* widget = new QLabel(&client);
      widget->setObjectName(control.name);
      // Plain text keeps the runs of spaces that place the header words
      // above their columns.
      widget->setTextFormat(Qt::PlainText);
      widget->move(look::Position(control.place));
      ShowCaption(control.startText, label, *widget);
      label.OnShow = [&label, widget, caption = control.startText] { ShowCaption(caption, label, *widget); };
      continue;
    }
    auto* box = new AnswerBox(look::Position(control.place), controls::kAnswersRightEdge, &client);
    box->setObjectName(QString(control.name) + "Box");
    AnswerLabel& answer = box->Answer();
    answer.setObjectName(control.name);
    answer.setFont(control.look == controls::LabelLook::Result ? result : sign);
    // No accessible name: a label without one is read by its shown text, so
    // the screen reader says the result itself and is told of every change;
    // its description says what it is, and whether it is out of date.
    const auto show = [&label, box, &answer, role = control.role] {
      box->SetText(label.WordedAnswer() ? ShownText(label.Text(), label.WordedAnswer()) : ShownAnswer(label.Text()));
      ShowWhetherCurrent(label, answer, Shown(role));
    };
    show();
    label.OnShow = show;
  }
  for (const auto& control : controls::kMessageLines) CreateMessageLine(client, form_.*control.line, control);
}

// A section's failure, or why its faded answers wait, in words on the
// screen: it never takes the focus, so typing goes on. Without an accessible
// name it is read by its text, and a screen reader is told of each new text
// once, when it appears.
void QtView::CreateMessageLine(QWidget& client, MessageLineControl& messageLine, const controls::MessageLineEntry& control) {
  auto* line = new QLabel(&client);
  line->setObjectName(control.name);
  line->setTextFormat(Qt::PlainText);
  line->setGeometry(QRect(look::Position(control.place), QSize(controls::kAnswersRightEdge - control.place.left, controls::kMessageLineHeight)));
  QFont font = line->font();
  font.setItalic(true);
  line->setFont(font);
  const auto show = [&messageLine, line, role = control.role] {
    line->setText(messageLine.Message() ? ShownMessage(*messageLine.Message()) : QString());
    line->setAccessibleDescription(Shown(role));
  };
  show();
  messageLine.OnShow = show;
}

void QtView::CreateButtons(QWidget& client) {
  for (const auto& control : controls::kEqualsButtons) {
    if (!control.click) {
      auto* sign = new ColumnSign("=", &client);
      sign->setObjectName(control.name);
      sign->setGeometry(look::Geometry(control.place));
      continue;
    }
    auto* button = new QPushButton("=", &client);
    button->setObjectName(control.name);
    button->setGeometry(look::Geometry(control.place));
    connect(button, &QPushButton::clicked, this, [this, click = control.click] {
      Safely("a click", [&] {
        form_.Click(click);
        // A check that found where the pupil's way parts opens the hints there.
        if (const auto hint = form_.CurrentPracticeHint(); hint && hint->openAt) working_->show();
        working_->Follow();
      });
    });
  }
  auto* out = new QPushButton(&client);
  out->setObjectName(controls::kOutButton.name);
  out->setGeometry(look::Geometry(controls::kOutButton.place));
  out->setFont(SansSerif(look::kSignFontPixels, true));
  connect(out, &QPushButton::clicked, this, &QWidget::close);
}

void QtView::CreatePanels(QWidget& client) {
  for (const auto& control : controls::kPanels) {
    auto* panel = new QWidget(&client);
    panel->setObjectName(control.name);
    panel->setGeometry(look::Geometry(control.place));
    // A fraction bar is drawn in the colour of the text on the window, so
    // it stands out as the digits do in any theme.
    panel->setBackgroundRole(control.look == controls::PanelLook::Separator ? QPalette::Highlight : QPalette::ButtonText);
    panel->setAutoFillBackground(true);
  }
}

void QtView::CreateRadioGroup(QWidget& client) {
  RadioGroupControl& radio = form_.operationChoice;
  auto* group = new QGroupBox(&client);
  const QRect place = look::Geometry(controls::kOperationChoice.place);
  group->setObjectName(controls::kOperationChoice.name);
  group->setGeometry(place);

  // The items share the room below the caption evenly.
  const QRect room = place.translated(-place.topLeft())
                         .adjusted(4, group->fontMetrics().height() + 2, -2, -4);
  const auto& items = radio.Items();
  const int rows = static_cast<int>(items.size());
  auto* buttons = new QButtonGroup(group);
  for (int i = 0; i < rows; ++i) {
    auto* button = new QRadioButton(group);
    const int top = room.top() + room.height() * i / rows;
    button->setGeometry(room.left(), top, room.width(), room.top() + room.height() * (i + 1) / rows - top);
    button->setChecked(i == radio.ItemIndex());
    buttons->addButton(button, i);
  }
  connect(buttons, &QButtonGroup::idClicked, this,
          [this](int id) { Safely("choosing the operation", [&] { form_.operationChoice.Choose(id); }); });
  radio.OnShow = [&radio, buttons] { buttons->button(radio.ItemIndex())->setChecked(true); };
}

void QtView::CreateActivity(QWidget& client) {
  ActivityControl& activity = form_.arithmeticBusy;
  auto* busy = new QProgressBar(&client);
  busy->setObjectName(controls::kArithmeticActivity.name);
  busy->setGeometry(look::Geometry(controls::kArithmeticActivity.place));
  busy->setRange(0, 0);  // no known end: the bar keeps moving
  busy->setTextVisible(false);
  busy->setVisible(activity.Active());
  activity.OnShow = [&activity, busy] { busy->setVisible(activity.Active()); };
}

// A result label the pupil answers into in practice gets a field of its
// own in the label's place (its object name the label's with "Field"),
// shown only in practice.
void QtView::CreatePracticeFields(QWidget& client) {
  for (const auto& control : controls::kLabels) {
    LabelControl& label = form_.*control.label;
    if (!form_.AnswersInPractice(label)) continue;
    auto* field = new QLineEdit(&client);
    field->setObjectName(QString(control.name) + "Field");
    field->setGeometry(QRect(look::Position(control.place), QSize(controls::kAnswersRightEdge - control.place.left, look::kPracticeFieldHeight)));
    field->hide();
    connect(field, &QLineEdit::textEdited, this, [&label, field] { Safely("typing", [&] { label.SetText(field->text().toStdString()); }); });
  }
}

void QtView::ShowPractice() {
  const bool practising = form_.Practising();
  for (const auto& control : controls::kEdits) {
    const EditControl& edit = form_.*control.edit;
    findChild<QLineEdit*>(control.name)->setReadOnly(edit.ReadOnly() && !(practising && form_.AnswersInPractice(edit)));
  }
  for (const auto& control : controls::kLabels) {
    auto* field = findChild<QLineEdit*>(QString(control.name) + "Field");
    if (!field) continue;
    field->setText(ToQt((form_.*control.label).Text()));
    field->setVisible(practising);
    findChild<QWidget*>(QString(control.name) + "Box")->setVisible(!practising);
  }
}

void QtView::CreateMenus() {
  using controls::MenuCommand;
  QMenu* menu = nullptr;
  for (const controls::MenuEntry& entry : controls::kMenu) {
    switch (entry.command) {
      case MenuCommand::OpenMenu:
        menu = menuBar()->addMenu(QString());
        menu->setObjectName(entry.name);
        break;
      case MenuCommand::About:
        connect(AddCommand(*menu, entry.name), &QAction::triggered, this,
                [this] { Safely("the about box", [this] { ShowAbout(*this); }); });
        break;
      case MenuCommand::UserGuide: {
        menu->addSeparator();
        QAction* guide = AddCommand(*menu, entry.name);
        guide->setShortcut(QKeySequence::HelpContents);
        connect(guide, &QAction::triggered, this, [this] { Safely("the user guide", [this] { ShowUserGuide(); }); });
        break;
      }
      case MenuCommand::Working: {
        QAction* show = AddCommand(*menu, entry.name);
        show->setCheckable(true);
        show->setShortcut(Qt::Key_F2);
        connect(show, &QAction::toggled, working_, &QWidget::setVisible);
        connect(working_, &QDockWidget::visibilityChanged, show, [this, show] { show->setChecked(working_->isVisible()); });
        break;
      }
      case MenuCommand::Practice: {
        QAction* practice = AddCommand(*menu, entry.name);
        practice->setCheckable(true);
        practice->setShortcut(Qt::Key_F3);
        connect(practice, &QAction::toggled, this, [this](bool on) {
          Safely("practice", [&] {
            form_.SetPractising(on);
            ShowPractice();
            working_->Follow();
          });
        });
        break;
      }
      case MenuCommand::ChooseLanguage:
        AddLanguageMenu(*menu, entry.name);
        break;
      case MenuCommand::NewExercise:
        exercises_->AddNewExercise(*menu, entry.name);
        break;
      case MenuCommand::ChooseLevel:
        exercises_->AddLevelMenu(*menu, entry.name);
        break;
      case MenuCommand::OpenSet:
        exercises_->AddOpenSet(*menu, entry.name);
        break;
      case MenuCommand::PrintSet:
        exercises_->AddPrintSet(*menu, entry.name, [this] { PrintSet(); });
        break;
      case MenuCommand::PrintOptions:
        // Its answer only chooses the printer "print" prints to: its button says so.
        connect(AddCommand(*menu, entry.name), &QAction::triggered, this,
                [this] { Safely("print options", [this] { ChoosePrinter("OK"); }); });
        break;
      case MenuCommand::Print:
        connect(AddCommand(*menu, entry.name), &QAction::triggered, this,
                [this] { Safely("printing", [this] { Print(); }); });
        break;
      case MenuCommand::Exit: {
        QAction* exit = menuBar()->addAction(QString());
        exit->setObjectName(entry.name);
        // Not QKeySequence::Quit: it is Ctrl+Q only under some desktops' key schemes.
        exit->setShortcut(Qt::CTRL | Qt::Key_Q);
        connect(exit, &QAction::triggered, this, &QWidget::close);
        break;
      }
    }
  }
}

void QtView::SetTabOrder() {
  QWidget* previous = nullptr;
  const auto follow = [&previous](QWidget* widget) {
    if (previous) setTabOrder(previous, widget);
    previous = widget;
  };
  for (const char* name : controls::kTabOrder) {
    auto* widget = findChild<QWidget*>(name);
    // A radio group is one stop: of its items only the one that had the
    // focus last takes it by the tab key, the arrow keys move between them.
    if (auto* group = qobject_cast<QGroupBox*>(widget))
      for (QRadioButton* item : group->findChildren<QRadioButton*>()) follow(item);
    else
      follow(widget);
  }
  findChild<QWidget*>(controls::kTabOrder[0])->setFocus();
}

QPrinter& QtView::Printer() {
  if (!printer_) printer_ = std::make_unique<QPrinter>();
  return *printer_;
}

bool QtView::ChoosePrinter(const QString& confirm) {
  QPrintDialog dialog(&Printer(), this);
  if (!confirm.isEmpty())
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
      if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) ok->setText(confirm);
  return dialog.exec() == QDialog::Accepted;
}

void QtView::Print() {
  // With nowhere to print to, the user chooses first; the dialog's own
  // "Print" button then prints.
  if (!HasDestination(Printer()) && !ChoosePrinter({})) return;
  const QString failure = PrintWindow(*client_, findChild<QWidget*>(controls::kOutButton.name),
                                     working_->isVisible() ? working_->ShownText() : QString(), Printer());
  if (!failure.isEmpty()) QMessageBox::warning(this, "Numlark", failure);
}

void QtView::PrintSet() {
  const std::vector<practice::Exercise>& set = form_.Exercises().SetExercises();
  if (set.empty()) return;
  if (!HasDestination(Printer()) && !ChoosePrinter({})) return;
  const QString failure = PrintSetWorksheet(SetWorksheet(set, form_.DecimalSeparator()), form_.DecimalSeparator(), font(), Printer());
  if (!failure.isEmpty()) QMessageBox::warning(this, "Numlark", failure);
}

void QtView::ShowUserGuide() {
  if (!guide_) guide_ = new UserGuide(this);
  guide_->Open();
}

void QtView::CreateWorkingPane() {
  working_ = new WorkingPane(form_, this);
  addDockWidget(Qt::RightDockWidgetArea, working_);
  working_->hide();
  // The window grows by the pane; on a screen too small for both, its
  // content scrolls instead.
  connect(working_, &QDockWidget::visibilityChanged, this, [this] { QTimer::singleShot(0, this, [this] { KeepOnScreen(*this); }); });
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { Safely("following the focus", [&] { FollowFocus(now); }); });
}

void QtView::FollowFocus(QWidget* widget) {
  // On a screen too small for the window the content scrolls: whatever
  // takes the focus is brought into view, whichever way it lies.
  // The central widget itself, not a search through the children: this
  // runs while a closing box is being taken apart.
  if (auto* scroller = qobject_cast<QScrollArea*>(centralWidget()))
    if (widget && scroller->widget()->isAncestorOf(widget)) {
      // The whole control, not only a field's cursor as ensureWidgetVisible
      // would, with a little of what lies around it.
      const QRect place(widget->mapTo(scroller->widget(), QPoint()), widget->size());
      scroller->ensureVisible(place.center().x(), place.center().y(), place.width() / 2 + 8, place.height() / 2 + 8);
    }
  for (; widget && widget != this; widget = widget->parentWidget())
    if (const Control* control = form_.FindControl(widget->objectName().toStdString())) {
      form_.FollowWorkingOf(*control);
      working_->Follow();
      return;
    }
}

void QtView::ReadDecimalSeparator() { form_.SetDecimalSeparator(DecimalSeparatorOf(locale_())); }

void QtView::ShowTranslatedTexts() {
  for (const auto& control : controls::kEdits) {
    auto& box = *findChild<QLineEdit*>(control.name);
    box.setAccessibleName(Shown(control.role));
    ShowEdit(form_.*control.edit, box);
  }
  for (const auto& control : controls::kLabels)
    if (auto* field = findChild<QLineEdit*>(QString(control.name) + "Field")) field->setAccessibleName(Shown(control.role));
  for (const auto& control : controls::kLabels)
    if (const auto& show = (form_.*control.label).OnShow) show();
  for (const auto& control : controls::kMessageLines) (form_.*control.line).OnShow();
  for (const auto& control : controls::kEqualsButtons)
    findChild<QWidget*>(control.name)->setAccessibleName(Shown(control.role));
  auto* out = findChild<QPushButton*>(controls::kOutButton.name);
  out->setText(Shown(controls::kOutButton.text));
  out->setAccessibleName(Shown(controls::kOutButton.role));

  const auto& choice = controls::kOperationChoice;
  auto* group = findChild<QGroupBox*>(choice.name);
  group->setTitle(Shown(choice.caption));
  group->setAccessibleName(Shown(choice.role));
  const QList<QRadioButton*> items = group->findChildren<QRadioButton*>();
  for (qsizetype i = 0; i < items.size(); ++i) items[i]->setText(Shown(choice.items.at(static_cast<std::size_t>(i))));
  findChild<QWidget*>(controls::kArithmeticActivity.name)->setAccessibleName(Shown(controls::kArithmeticActivity.role));

  for (NumberGroup* group : findChildren<NumberGroup*>()) group->Show();
  working_->ShowTranslatedTexts();
  exercises_->ShowTranslatedTexts();
  for (const controls::MenuEntry& entry : controls::kMenu) {
    if (auto* menu = findChild<QMenu*>(entry.name))
      menu->setTitle(Shown(entry.caption));
    else
      findChild<QAction*>(entry.name)->setText(Shown(entry.caption));
  }
}

void QtView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LocaleChange) ReadDecimalSeparator();
  if (event->type() == QEvent::LanguageChange) ShowTranslatedTexts();
  QMainWindow::changeEvent(event);
}

}  // namespace numlark
