// The form as the web page's script sees it: the one place that knows both
// the form's members and JavaScript. The script lays out the controls from
// Controls(), passes typing, choices and clicks in by object name, runs
// Tick() every 200 ms and then mirrors the controls TakeShown() names.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "form/control_table.h"
#include "form/form.h"
#include "form/message.h"
#include "sections/working_text.h"

namespace numlark {
namespace {

using emscripten::val;

val Place(const controls::Rect& place) {
  val rect = val::object();
  rect.set("left", place.left);
  rect.set("top", place.top);
  rect.set("width", place.width);
  rect.set("height", place.height);
  return rect;
}

val Place(const controls::Point& place) {
  val point = val::object();
  point.set("left", place.left);
  point.set("top", place.top);
  return point;
}

// A control of the table as the page lays it out: its object name and its
// place; each kind adds what else it has.
template <class Where>
val Described(const char* name, const Where& place) {
  val control = val::object();
  control.set("name", name);
  control.set("place", Place(place));
  return control;
}

val Array(const std::vector<std::string>& texts) {
  val array = val::array();
  for (const std::string& text : texts) array.call<void>("push", text);
  return array;
}

const char* LookName(controls::LabelLook look) {
  switch (look) {
    case controls::LabelLook::Caption: return "caption";
    case controls::LabelLook::Result: return "result";
    case controls::LabelLook::Sign: return "sign";
  }
  return "caption";
}

const char* CommandName(controls::MenuCommand command) {
  switch (command) {
    case controls::MenuCommand::OpenMenu: return "menu";
    case controls::MenuCommand::About: return "about";
    case controls::MenuCommand::UserGuide: return "guide";
    case controls::MenuCommand::Working: return "working";
    case controls::MenuCommand::ChooseLanguage: return "language";
    case controls::MenuCommand::PrintOptions: return "printOptions";
    case controls::MenuCommand::Print: return "print";
    case controls::MenuCommand::Exit: return "exit";
  }
  return "menu";
}

// The window's table of controls and its menu, as plain objects.
val Controls() {
  using namespace controls;
  val table = val::object();
  table.set("clientArea", Place(Rect{0, 0, kClientArea.width, kClientArea.height}));
  table.set("answersRightEdge", kAnswersRightEdge);
  val edits = val::array();
  for (const EditEntry& entry : kEdits) {
    val edit = Described(entry.name, entry.place);
    edit.set("maxLength", entry.options.maxLength);
    edit.set("readOnly", entry.options.readOnly);
    edit.set("role", entry.role);
    edits.call<void>("push", edit);
  }
  table.set("edits", edits);
  val labels = val::array();
  for (const LabelEntry& entry : kLabels) {
    val label = Described(entry.name, entry.place);
    label.set("look", LookName(entry.look));
    label.set("role", entry.role ? val(entry.role) : val::null());
    labels.call<void>("push", label);
  }
  table.set("labels", labels);
  val lines = val::array();
  for (const MessageLineEntry& entry : kMessageLines) {
    val line = Described(entry.name, entry.place);
    line.set("role", entry.role);
    lines.call<void>("push", line);
  }
  table.set("messageLines", lines);
  val choice = Described(kOperationChoice.name, kOperationChoice.place);
  choice.set("role", kOperationChoice.role);
  table.set("operationChoice", choice);
  val activity = Described(kArithmeticActivity.name, kArithmeticActivity.place);
  activity.set("role", kArithmeticActivity.role);
  table.set("activity", activity);
  val buttons = val::array();
  for (const ButtonEntry& entry : kEqualsButtons) {
    val button = Described(entry.name, entry.place);
    button.set("clicks", entry.click != nullptr);
    button.set("role", entry.role);
    buttons.call<void>("push", button);
  }
  table.set("buttons", buttons);
  val out = Described(kOutButton.name, kOutButton.place);
  out.set("text", kOutButton.text);
  out.set("role", kOutButton.role);
  table.set("outButton", out);
  val panels = val::array();
  for (const PanelEntry& entry : kPanels) {
    val panel = Described(entry.name, entry.place);
    panel.set("look", entry.look == PanelLook::Separator ? "separator" : "bar");
    panels.call<void>("push", panel);
  }
  table.set("panels", panels);
  val order = val::array();
  for (const char* name : kTabOrder) order.call<void>("push", val(name));
  table.set("tabOrder", order);
  val menu = val::array();
  for (const MenuEntry& entry : kMenu) {
    val item = val::object();
    item.set("name", entry.name);
    item.set("caption", entry.caption);
    item.set("command", CommandName(entry.command));
    menu.call<void>("push", item);
  }
  table.set("menu", menu);
  return table;
}

// A message of the form as the page's script says it: its sentence, the
// template a source text of the catalogue and each argument a text that
// stands as it is or a sentence of its own; the script fills them in with
// fillTemplate, as the program does.
val Described(const Sentence& sentence) {
  val described = val::object();
  described.set("source", std::string(sentence.source));
  val arguments = val::array();
  for (const SentenceArgument& argument : sentence.arguments) {
    if (const auto* text = std::get_if<std::string>(&argument.said))
      arguments.call<void>("push", *text);
    else
      arguments.call<void>("push", Described(std::get<Sentence>(argument.said)));
  }
  described.set("arguments", arguments);
  return described;
}

// The sentence of a message, or null where there is none.
template <class Message>
val Said(const std::optional<Message>& message) {
  return message ? Described(SentenceOf(*message)) : val::null();
}

class PageReporter : public ErrorReporter {
 public:
  void ShowError(const Failure& failure) override { failure_ = failure; }
  std::optional<Failure> Take() { return std::exchange(failure_, std::nullopt); }

 private:
  std::optional<Failure> failure_;
};

// One form, bound to the page by the controls' object names.
class Page {
 public:
  explicit Page(const std::string& decimalSeparator) : form_(reporter_, decimalSeparator) {
    for (const auto& entry : controls::kEdits) Watch(entry.name);
    for (const auto& entry : controls::kLabels) Watch(entry.name);
    for (const auto& entry : controls::kMessageLines) Watch(entry.name);
    Watch(controls::kArithmeticActivity.name);
    form_.SetStartFlags();
  }

  void Tick() { form_.Tick(); }

  // What the pupil typed or pasted; the input element keeps the length limit.
  void Type(const std::string& name, const std::string& text) {
    if (auto* edit = dynamic_cast<EditControl*>(form_.FindControl(name))) edit->SetText(text);
  }

  void Choose(int item) { form_.operationChoice.Choose(item); }

  // A click on an "=" button; the error box's message when it fails.
  val Click(const std::string& name) {
    for (const auto& entry : controls::kEqualsButtons)
      if (entry.name == name && entry.click) form_.Click(entry.click);
    return Said(reporter_.Take());
  }

  // The controls whose text, hint, mark or activity changed since the last
  // call, each named once.
  val TakeShown() { return Array(std::exchange(shown_, {})); }

  std::string Text(const std::string& name) { return Find(name).Text(); }
  std::string Hint(const std::string& name) {
    const auto* edit = dynamic_cast<const EditControl*>(form_.FindControl(name));
    return edit ? edit->Hint() : std::string();
  }
  // The source text of the special answer a field holds, to look up in the
  // page's catalogue; null for any other text, which is shown as it stands.
  val SpecialAnswer(const std::string& name) {
    const Control& control = Named(name);
    std::optional<SpecialAnswerId> special;
    if (const auto* edit = dynamic_cast<const EditControl*>(&control)) special = edit->SpecialAnswer();
    if (const auto* label = dynamic_cast<const LabelControl*>(&control)) special = label->SpecialAnswer();
    return special ? val(std::string(SourceText(*special))) : val::null();
  }
  val OutOfDateReason(const std::string& name) { return Said(Named(name).OutOfDateReason()); }
  val Message(const std::string& name) {
    if (auto* line = dynamic_cast<const MessageLineControl*>(&Named(name))) return Said(line->Message());
    throw std::invalid_argument("no message line named " + name);
  }
  bool Busy() const { return form_.arithmeticBusy.Active(); }
  int Operation() const { return form_.operationChoice.ItemIndex(); }
  std::string Caption() const { return form_.operationChoice.Caption(); }
  val Items() const { return Array(form_.operationChoice.Items()); }

  void SetDecimalSeparator(const std::string& separator) { form_.SetDecimalSeparator(separator); }

  // The working pane follows the control that took the focus.
  void FollowWorkingOf(const std::string& name) {
    if (const Control* control = form_.FindControl(name)) form_.FollowWorkingOf(*control);
  }
  // Whether the working differs from what the last call saw; its steps'
  // sentence forms, to look up in the page's catalogue.
  bool WorkingChanged() {
    const Working& working = form_.ShownWorking();
    if (working == working_) return false;
    working_ = working;
    return true;
  }
  val WorkingTemplates() const {
    val templates = val::array();
    for (const Step& step : working_) templates.call<void>("push", std::string(WorkingTemplate(step)));
    return templates;
  }
  // A message's template from the page's catalogue, its arguments said.
  std::string FillMessage(const std::string& pattern, const val& arguments) const {
    return FillTemplate(pattern, emscripten::vecFromJSArray<std::string>(arguments));
  }
  std::string FillWorking(int step, const std::string& pattern) const {
    return FillWorkingTemplate(pattern, working_.at(static_cast<std::size_t>(step)), form_.DecimalSeparator());
  }

 private:
  void Watch(const char* name) {
    form_.FindControl(name)->OnShow = [this, name] {
      for (const std::string& shown : shown_)
        if (shown == name) return;
      shown_.emplace_back(name);
    };
  }

  Control& Named(const std::string& name) {
    if (Control* control = form_.FindControl(name)) return *control;
    throw std::invalid_argument("no control named " + name);
  }
  const Field& Find(const std::string& name) {
    if (auto* field = dynamic_cast<const Field*>(&Named(name))) return *field;
    throw std::invalid_argument("no field named " + name);
  }

  PageReporter reporter_;
  CalculatorForm form_;
  std::vector<std::string> shown_;
  Working working_;
};

}  // namespace
}  // namespace numlark

EMSCRIPTEN_BINDINGS(numlark_page) {
  using namespace emscripten;
  using numlark::Page;
  function("controls", &numlark::Controls);
  class_<Page>("Page")
      .constructor<std::string>()
      .function("tick", &Page::Tick)
      .function("type", &Page::Type)
      .function("choose", &Page::Choose)
      .function("click", &Page::Click)
      .function("takeShown", &Page::TakeShown)
      .function("text", &Page::Text)
      .function("hint", &Page::Hint)
      .function("specialAnswer", &Page::SpecialAnswer)
      .function("outOfDateReason", &Page::OutOfDateReason)
      .function("message", &Page::Message)
      .function("busy", &Page::Busy)
      .function("operation", &Page::Operation)
      .function("caption", &Page::Caption)
      .function("items", &Page::Items)
      .function("setDecimalSeparator", &Page::SetDecimalSeparator)
      .function("followWorkingOf", &Page::FollowWorkingOf)
      .function("workingChanged", &Page::WorkingChanged)
      .function("workingTemplates", &Page::WorkingTemplates)
      .function("fillMessage", &Page::FillMessage)
      .function("fillWorking", &Page::FillWorking);
}
