// The form and what the views show of it, as the web page's script sees
// them: the one place that knows both the form's members and JavaScript. The
// script lays out the controls from Controls(), passes typing, choices and
// clicks in by object name, runs Tick() every 200 ms and then mirrors the
// controls TakeShown() names.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <charconv>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "form/about.h"
#include "form/control_description.h"
#include "form/control_table.h"
#include "form/exercise_texts.h"
#include "form/form.h"
#include "form/languages.h"
#include "form/message.h"
#include "form/operator_signs.h"
#include "form/printed_page.h"
#include "form/spoken_group.h"
#include "form/step_maths.h"
#include "form/set_worksheet.h"
#include "form/working_pane_state.h"
#include "sections/working_text.h"

namespace numlark {
namespace {

using emscripten::val;

val Array(const std::vector<std::string>& texts) {
  val array = val::array();
  for (const std::string& text : texts) array.call<void>("push", text);
  return array;
}

// A value the presenter describes, as the same plain value of the script.
val Plain(const Described& described) {
  return std::visit(
      [](const auto& value) -> val {
        using Value = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<Value, std::nullptr_t>) {
          return val::null();
        } else if constexpr (std::is_same_v<Value, Described::List>) {
          val array = val::array();
          for (const Described& item : value) array.call<void>("push", Plain(item));
          return array;
        } else if constexpr (std::is_same_v<Value, Described::Record>) {
          val object = val::object();
          for (const auto& [name, item] : value) object.set(name, Plain(item));
          return object;
        } else {
          return val(value);
        }
      },
      described.value);
}

// The window's table of controls and its menu, as plain objects.
val Controls() { return Plain(ControlDescription()); }

val Commented(const CommentedText& text) {
  val looked = val::object();
  looked.set("source", std::string(text.source));
  looked.set("comment", std::string(text.comment));
  return looked;
}

// How the page looks a control's text up in its catalogue.
val LookedUp(const CatalogueText& text) {
  val looked = val::object();
  looked.set("source", std::string(text.source));
  looked.set("comment", std::string(text.comment));
  looked.set("translated", text.translated);
  return looked;
}
val AnswerEntryOf(const std::string& text) { return LookedUp(AnswerEntry(text)); }

// The page's own texts, to look up in its catalogue: the about box's, the
// working pane's, the printed page's and the language choice's.
val Texts() {
  val texts = val::object();
  texts.set("aboutTitle", std::string(kAboutTitle));
  texts.set("aboutText", std::string(kAboutText));
  texts.set("home", std::string(kHome));
  texts.set("workingTitle", Commented(kWorkingTitle));
  texts.set("nextStep", std::string(kNextStepCaption));
  texts.set("allSteps", std::string(kAllStepsCaption));
  texts.set("hint", std::string(kHintCaption));
  texts.set("nameLine", std::string(kPrintedNameLine));
  texts.set("timesSign", Commented({TimesSignSourceText(), TimesSignComment()}));
  texts.set("asDesigned", std::string(kAsDesignedName));
  val levels = val::array();
  for (const char* name : kLevelNames) levels.call<void>("push", std::string(name));
  texts.set("levels", levels);
  texts.set("levelChoice", std::string(kLevelChoiceName));
  texts.set("worksheetTitle", std::string(kWorksheetTitle));
  texts.set("answersTitle", std::string(kAnswersTitle));
  return texts;
}

std::string FilledAboutText(const std::string& text, const std::string& home) { return AboutText(text, home); }

// The languages Numlark has, each {code, name}, and the code of the texts as
// designed.
val Languages() {
  val languages = val::array();
  for (const Language& language : kLanguages) {
    val entry = val::object();
    entry.set("code", std::string(language.code));
    entry.set("name", std::string(language.name));
    languages.call<void>("push", entry);
  }
  return languages;
}

// The page's language from its ?lang= and the browser's languages.
val ChosenLanguage(const std::string& asked, const val& browser) {
  const PageLanguage chosen = LanguageOfPage(asked, emscripten::vecFromJSArray<std::string>(browser));
  val language = val::object();
  language.set("code", chosen.code);
  language.set("tag", chosen.tag);
  return language;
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
    Watch(controls::kOperationChoice.name);
    form_.SetStartFlags();
  }

  void Tick() { form_.Tick(); }

  // What the pupil typed or pasted; the input element keeps the length limit.
  // In practice the pupil also types the answers that are labels otherwise.
  void Type(const std::string& name, const std::string& text) {
    Control* control = form_.FindControl(name);
    if (auto* edit = dynamic_cast<EditControl*>(control))
      edit->SetText(text);
    else if (auto* label = dynamic_cast<LabelControl*>(control); label && form_.Practising() && form_.AnswersInPractice(*label))
      label->SetText(text);
  }

  void SetPractising(bool on) { form_.SetPractising(on); }
  bool Practising() const { return form_.Practising(); }
  bool AnswersInPractice(const std::string& name) { return form_.AnswersInPractice(Named(name)); }
  // The verdict a message line says, as {verdict, misconception} (an empty
  // misconception where none is named); null for any other message.
  val Verdict(const std::string& name) {
    const auto* line = dynamic_cast<const MessageLineControl*>(&Named(name));
    const auto* shown = line && line->Message() ? std::get_if<PracticeVerdict>(&*line->Message()) : nullptr;
    if (!shown) return val::null();
    val verdict = val::object();
    verdict.set("verdict", std::string(practice::IdOf(shown->verdict.kind)));
    verdict.set("misconception", shown->verdict.misconception ? std::string(practice::IdOf(*shown->verdict.misconception)) : std::string());
    return verdict;
  }
  // After a check that found where the pupil's way parts, the hints open.
  bool OpensHint() {
    const std::optional<PracticeHint> hint = form_.CurrentPracticeHint();
    return hint && hint->openAt;
  }

  void Choose(int item) { form_.operationChoice.Choose(item); }

  // A click on an "=" button; the error box's message when it fails.
  val Click(const std::string& name) {
    for (const auto& entry : controls::kEqualsButtons)
      if (entry.name == name && entry.click) form_.Click(entry.click);
    return Said(reporter_.Take());
  }

  // "new exercise": the question of the section last used, or the set's
  // next exercise.
  void NewExercise() { form_.Exercises().NewExercise(); }
  int Level() const { return static_cast<int>(form_.Exercises().Level()); }
  void SetLevel(int level) {
    for (const practice::Level known : practice::kLevels)
      if (static_cast<int>(known) == level) form_.Exercises().SetLevel(known);
  }
  // The seed of the page's address; false, and no change, for a text that
  // is no whole number from 0 to 2^64 - 1.
  bool Reseed(const std::string& text) {
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return false;
    form_.Exercises().Reseed(seed);
    return true;
  }
  // A teacher's set: the sentences of its errors, none when it opened.
  val OpenSet(const std::string& text) {
    val errors = val::array();
    for (const practice::SetError& error : form_.Exercises().OpenSet(text)) errors.call<void>("push", Described(practice::SentenceOf(error)));
    return errors;
  }
  // Where the pupil stands in the set and the tally; null without a set.
  val Progress() const {
    const std::optional<ExerciseRound::SetProgress> progress = form_.Exercises().Progress();
    return progress ? Described(ProgressSentence(*progress)) : val::null();
  }

  // The open set on paper, kept for FillSheetStep: each exercise's number,
  // question, answer and the sentence forms of its working's steps.
  val Worksheet() {
    sheet_ = SetWorksheet(form_.Exercises().SetExercises(), form_.DecimalSeparator());
    val entries = val::array();
    for (const WorksheetEntry& entry : sheet_) {
      val described = val::object();
      described.set("number", static_cast<int>(entry.number));
      described.set("question", Described(entry.question));
      described.set("answer", entry.answer);
      val steps = val::array();
      for (const Step& step : entry.working) steps.call<void>("push", std::string(WorkingTemplate(step)));
      described.set("steps", steps);
      entries.call<void>("push", described);
    }
    return entries;
  }
  std::string FillSheetStep(int entry, int step, const std::string& pattern, const std::string& times) const {
    const Working& working = sheet_.at(static_cast<std::size_t>(entry)).working;
    return FillWorkingTemplate(pattern, working.at(static_cast<std::size_t>(step)), form_.DecimalSeparator(), times);
  }

  // The controls whose text, hint, mark or activity changed since the last
  // call, each named once.
  val TakeShown() { return Array(std::exchange(shown_, {})); }

  std::string Text(const std::string& name) { return Find(name).Text(); }
  // The hint as its sentence, said in the page's language; null for none.
  val Hint(const std::string& name) {
    const auto* edit = dynamic_cast<const EditControl*>(form_.FindControl(name));
    return edit && edit->Hint() ? Described(*edit->Hint()) : val::null();
  }
  // The source text of the worded answer a field holds, to look up in the
  // page's catalogue; null for any other text, which is shown as it stands.
  val WordedAnswer(const std::string& name) {
    const Control& control = Named(name);
    std::optional<WordedAnswerId> special;
    if (const auto* edit = dynamic_cast<const EditControl*>(&control)) special = edit->WordedAnswer();
    if (const auto* label = dynamic_cast<const LabelControl*>(&control)) special = label->WordedAnswer();
    return special ? val(std::string(SourceText(*special))) : val::null();
  }
  // Why the control's answer is out of date, as a whole sentence; null
  // while it is current.
  val OutOfDate(const std::string& name) {
    const std::optional<Reason>& reason = Named(name).OutOfDateReason();
    return reason ? Described(OutOfDateSentence(*reason)) : val::null();
  }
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
  // Takes the form's working as it stands; whether the pane shows anew,
  // because the working changed or the pane has just opened (from its first
  // step then).
  bool FollowWorking(bool opened) {
    const bool changed = pane_.Follow(form_.ShownWorking());
    if (opened) pane_.FromFirstStep();
    const bool hinted = pane_.FollowHint(form_.CurrentPracticeHint());
    return changed || opened || hinted;
  }
  bool Hinting() const { return pane_.Hinting(); }
  void NextStep() { pane_.NextStep(); }
  void ShowAllSteps(bool all) { pane_.ShowAllSteps(all); }
  bool AllSteps() const { return pane_.AllSteps(); }
  bool MoreSteps() const { return pane_.MoreToUncover(); }
  // The sentence forms of the steps shown, to look up in the page's
  // catalogue.
  val ShownStepTemplates() const {
    val templates = val::array();
    for (std::size_t i = 0; i < pane_.Shown(); ++i)
      templates.call<void>("push", std::string(WorkingTemplate(pane_.Steps()[i])));
    return templates;
  }
  // A message's template from the page's catalogue, its arguments said.
  std::string FillMessage(const std::string& pattern, const val& arguments) const {
    return FillTemplate(pattern, emscripten::vecFromJSArray<std::string>(arguments));
  }
  // A fraction or mixed number of numberGroups, as a pupil of the language
  // says its value now.
  val SpokenNumberGroup(int group, const std::string& language) {
    return Described(SpokenGroup(form_, NumberGroups().at(static_cast<std::size_t>(group)), SpokenRulesOf(language)));
  }
  // The step's translated sentence as HTML, its numbers written with the
  // language's separator and times sign and its mathematics as MathML.
  std::string StepMarkupOf(int step, const std::string& pattern, const std::string& times) const {
    return StepMarkup(pattern, ShownStep(step), form_.DecimalSeparator(), times);
  }
  // The step as a pupil says it; translate(source, comment) gives the
  // catalogue's words.
  std::string SpokenStepOf(int step, const std::string& pattern, const std::string& times, const std::string& language,
                           const val& translate) const {
    return SpokenStep(pattern, ShownStep(step), form_.DecimalSeparator(), times, SpokenRulesOf(language),
                      [&translate](const char* source, const char* comment) {
                        return translate(std::string(source), std::string(comment)).as<std::string>();
                      });
  }

 private:
  void Watch(const char* name) {
    form_.FindControl(name)->OnShow = [this, name] {
      for (const std::string& shown : shown_)
        if (shown == name) return;
      shown_.emplace_back(name);
    };
  }

  const Step& ShownStep(int step) const { return pane_.Steps().at(static_cast<std::size_t>(step)); }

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
  WorkingPaneState pane_;
  std::vector<WorksheetEntry> sheet_;
};

}  // namespace
}  // namespace numlark

EMSCRIPTEN_BINDINGS(numlark_page) {
  using namespace emscripten;
  using numlark::Page;
  function("controls", &numlark::Controls);
  function("texts", &numlark::Texts);
  function("aboutText", &numlark::FilledAboutText);
  function("languages", &numlark::Languages);
  function("chosenLanguage", &numlark::ChosenLanguage);
  function("answerEntry", &numlark::AnswerEntryOf);
  class_<Page>("Page")
      .constructor<std::string>()
      .function("tick", &Page::Tick)
      .function("type", &Page::Type)
      .function("choose", &Page::Choose)
      .function("click", &Page::Click)
      .function("takeShown", &Page::TakeShown)
      .function("text", &Page::Text)
      .function("hint", &Page::Hint)
      .function("wordedAnswer", &Page::WordedAnswer)
      .function("outOfDate", &Page::OutOfDate)
      .function("message", &Page::Message)
      .function("busy", &Page::Busy)
      .function("operation", &Page::Operation)
      .function("caption", &Page::Caption)
      .function("items", &Page::Items)
      .function("setDecimalSeparator", &Page::SetDecimalSeparator)
      .function("followWorkingOf", &Page::FollowWorkingOf)
      .function("followWorking", &Page::FollowWorking)
      .function("nextStep", &Page::NextStep)
      .function("showAllSteps", &Page::ShowAllSteps)
      .function("allSteps", &Page::AllSteps)
      .function("moreSteps", &Page::MoreSteps)
      .function("shownStepTemplates", &Page::ShownStepTemplates)
      .function("fillMessage", &Page::FillMessage)
      .function("setPractising", &Page::SetPractising)
      .function("practising", &Page::Practising)
      .function("answersInPractice", &Page::AnswersInPractice)
      .function("verdict", &Page::Verdict)
      .function("opensHint", &Page::OpensHint)
      .function("hinting", &Page::Hinting)
      .function("spokenNumberGroup", &Page::SpokenNumberGroup)
      .function("stepMarkup", &Page::StepMarkupOf)
      .function("spokenStep", &Page::SpokenStepOf)
      .function("newExercise", &Page::NewExercise)
      .function("level", &Page::Level)
      .function("setLevel", &Page::SetLevel)
      .function("reseed", &Page::Reseed)
      .function("openSet", &Page::OpenSet)
      .function("progress", &Page::Progress)
      .function("worksheet", &Page::Worksheet)
      .function("fillSheetStep", &Page::FillSheetStep);
}
