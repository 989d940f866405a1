"use strict";
// The Numlark window in a web page: the form, compiled from the program's
// own sources, behind elements laid out from its table of controls. What the
// pupil types goes to the form at once; every 200 ms the form's tick
// recalculates and the page mirrors each control it names as changed. The
// form keeps the texts as designed; only what the page shows is translated.

const kTickMilliseconds = 200;
const kAsDesigned = "C";
const kCommentMark = "\u0004";

// ---- The words of the language in use ------------------------------------

let catalogue = {};

// As Qt looks a text up: with its comment first, then without; a text the
// catalogue lacks is shown as it stands.
function translate(context, source, comment) {
  const texts = catalogue[context] || {};
  if (comment && texts[source + kCommentMark + comment] !== undefined) return texts[source + kCommentMark + comment];
  return texts[source] !== undefined ? texts[source] : source;
}

const Shown = (text) => translate("Numlark", text);
// A field's text: a worded answer said by its identifier; anything else (a
// number, a typed text, a field's "-" or "x") as it stands. An answer
// label's operator sign is looked up as the presenter says: the signs have
// entries of their own.
function ShownText(name) {
  const special = form.wordedAnswer(name);
  return special === null ? form.text(name) : Shown(special);
}
const LookedUp = (text) => (text.translated ? translate("Numlark", text.source, text.comment) : text.source);
const ShownAnswer = (text) => LookedUp(core.answerEntry(text));
const WithoutAccessKey = (caption) => caption.replace(/&(.)/g, "$1");

// A message of the form, in the page's language: its template from the
// catalogue, filled by the form as the program fills it, each argument a
// text kept exactly as it stands or a sentence said the same way.
const Say = (sentence) =>
  form.fillMessage(
    Shown(sentence.source),
    sentence.arguments.map((argument) => (typeof argument === "string" ? argument : Say(argument))),
  );

// ---- The language and the decimal separator ------------------------------

// The language ?lang= or the browser asks for, as the presenter chooses it.
const ChosenLanguage = () =>
  core.chosenLanguage(new URLSearchParams(location.search).get("lang") ?? "", [...navigator.languages]);

function DecimalSeparatorOf(tag) {
  if (tag === kAsDesigned) return ".";
  const decimal = new Intl.NumberFormat(tag).formatToParts(1.5).find((part) => part.type === "decimal");
  return decimal ? decimal.value : ".";
}

async function LoadCatalogue(code) {
  if (code === kAsDesigned) return {};
  const response = await fetch(`lang/${code}.json`);
  if (!response.ok) throw new Error(`no catalogue for ${code}`);
  return response.json();
}

// ---- The window ------------------------------------------------------------

const $ = (id) => document.getElementById(id);
const windowElement = $("window");
const pane = $("working-pane");
const errorBox = $("error-box");

let core = null;   // the compiled form and presenter (web/page_binding.cpp)
let texts = null;  // the page's own texts, to look up in the catalogue
let form = null;   // the form, by object names
let table = null;  // the window's controls, places and menu
let language = { code: kAsDesigned, tag: kAsDesigned };
// Each control's element and how it is shown, by object name.
const shows = new Map();
// The sections' bands, top to bottom, for fitting them to a narrow screen.
const bands = [];

function SetPlace(element, place) {
  element.style.left = `${place.left}px`;
  element.style.top = `${place.top}px`;
  if (place.width !== undefined) {
    element.style.width = `${place.width}px`;
    element.style.height = `${place.height}px`;
  }
}

// Sets or takes away an attribute; a change only where it differs, so that
// screen readers are told of real changes only.
function SetAttribute(element, name, value) {
  if (value) {
    if (element.getAttribute(name) !== value) element.setAttribute(name, value);
  } else if (element.hasAttribute(name)) {
    element.removeAttribute(name);
  }
}

// Whether the text changed.
function SetText(element, text) {
  if (element.textContent === text) return false;
  element.textContent = text;
  return true;
}

// Faded with its reason on hover and for screen readers, or current.
function ShowWhetherCurrent(element, name, description, hint) {
  const outOfDate = form.outOfDate(name);
  element.classList.toggle("out-of-date", outOfDate !== null);
  const why = outOfDate ? Say(outOfDate) : "";
  SetAttribute(element, "aria-description", [description, why].filter(Boolean).join(", "));
  SetAttribute(element, "title", [hint, why].filter(Boolean).join("\n"));
}

function ShowEdit(name, input) {
  const text = ShownText(name);
  if (input.value !== text) {
    // Where the pupil is typing, the cursor stays where it was; elsewhere
    // the start of the text shows, as the browser shows a field it writes
    // without the focus (moving the cursor there would cost a layout).
    if (document.activeElement === input) {
      const cursor = Math.min(input.selectionStart ?? text.length, text.length);
      input.value = text;
      input.setSelectionRange(cursor, cursor);
    } else {
      input.value = text;
    }
  }
  const hint = form.hint(name);
  ShowWhetherCurrent(input, name, "", hint ? Say(hint) : "");
}

// The band of the section a control stands in, from the separators' tops.
function BandAt(top) {
  let band = bands[0];
  for (const candidate of bands) if (candidate.top <= top) band = candidate;
  return band;
}

function Place(element, place) {
  const band = BandAt(place.top);
  const inBand = { ...place, top: place.top - band.top };
  SetPlace(element, inBand);
  band.places.set(element, inBand);
  band.element.append(element);
  return element;
}

function CreateBands() {
  const tops = table.panels.filter((panel) => panel.look === "separator").map((panel) => panel.place.top).sort((a, b) => a - b);
  tops.forEach((top, i) => {
    const element = document.createElement("div");
    element.className = "band";
    element.style.width = `${table.clientArea.width}px`;
    const height = (tops[i + 1] ?? table.clientArea.height) - top;
    element.style.height = `${height}px`;
    windowElement.append(element);
    // Its controls in the order of the keys, each one's place and style in
    // the window's layout (set in CreateWindow).
    bands.push({ top, height, element, places: new Map(), members: [], styles: new Map() });
  });
}

function CreatePanels() {
  for (const panel of table.panels) {
    const element = document.createElement("div");
    element.id = panel.name;
    element.className = panel.look === "separator" ? "panel-separator" : "panel-bar";
    element.setAttribute("aria-hidden", "true");
    Place(element, panel.place);
  }
}

function CreateLabels() {
  for (const label of table.labels) {
    const look = label.look;
    const element = document.createElement(look === "result" || look === "sign" ? "output" : "div");
    element.id = label.name;
    Place(element, label.place);
    if (look === "caption") {
      element.className = "caption";
      // A caption holds one of the program's own texts.
      shows.set(label.name, () => SetText(element, Shown(form.text(label.name))));
    } else {
      // An answer, read by its text; a long one wraps within the window.
      element.className = look === "sign" ? "answer sign" : "answer";
      answerNames.add(label.name);
      element.tabIndex = 0;
      element.style.maxWidth = `${table.answersRightEdge - label.place.left}px`;
      element.addEventListener("focus", () => getSelection().selectAllChildren(element));
      shows.set(label.name, () => {
        SetText(element, form.wordedAnswer(label.name) === null ? ShownAnswer(form.text(label.name)) : ShownText(label.name));
        ShowWhetherCurrent(element, label.name, Shown(label.role), "");
        const input = practiceInputs.get(label.name);
        if (input && input.value !== form.text(label.name)) input.value = form.text(label.name);
        if (input) SetAttribute(input, "aria-label", Shown(label.role));
      });
      if (form.answersInPractice(label.name)) practiceInputs.set(label.name, PracticeInput(label, element));
    }
  }
}

// In practice the pupil types the answers that are labels otherwise, into
// an input of the same id that takes the label's place.
const practiceInputs = new Map();

function PracticeInput(label, output) {
  const input = document.createElement("input");
  input.type = "text";
  input.className = "field";
  input.autocomplete = "off";
  input.spellcheck = false;
  input.setAttribute("autocapitalize", "off");
  input.style.width = output.style.maxWidth;
  input.addEventListener("input", () => {
    form.type(label.name, input.value);
    Mirror();
  });
  // Placed in the label's band, and kept out of the page until practice.
  Place(input, { ...label.place, width: table.answersRightEdge - label.place.left, height: 21 });
  input.remove();
  return input;
}

function SetPractising(on) {
  form.setPractising(on);
  $("PracticeMode").setAttribute("aria-pressed", String(on));
  for (const edit of table.edits) $(edit.name).readOnly = edit.readOnly && !(on && form.answersInPractice(edit.name));
  for (const label of table.labels) {
    const input = practiceInputs.get(label.name);
    if (!input) continue;
    const shown = $(label.name);
    const wanted = on ? input : outputs.get(label.name) ?? shown;
    if (!on && !outputs.has(label.name)) continue;
    if (on && shown !== input) outputs.set(label.name, shown);
    if (shown !== wanted) {
      shown.id = "";
      wanted.id = label.name;
      shown.replaceWith(wanted);
    }
  }
  Mirror();
  ShowEverything();
  FollowWorking();
  FitToScreen(true);
}

// The answer labels while their inputs stand in for them.
const outputs = new Map();

// A section's failure, or why its answers wait: said at once, without taking
// the focus, so typing goes on.
function CreateMessageLines() {
  for (const line of table.messageLines) {
    const element = document.createElement("div");
    element.id = line.name;
    element.className = "message";
    element.setAttribute("role", "alert");
    Place(element, line.place);
    element.style.width = `${table.answersRightEdge - line.place.left}px`;
    shows.set(line.name, () => {
      const message = form.message(line.name);
      SetText(element, message ? Say(message) : "");
      SetAttribute(element, "title", element.textContent);
      SetAttribute(element, "aria-description", Shown(line.role));
      // A check's verdict, as data too.
      const verdict = form.verdict(line.name);
      if (verdict) {
        element.dataset.verdict = verdict.verdict;
        element.dataset.misconception = verdict.misconception;
      } else {
        delete element.dataset.verdict;
        delete element.dataset.misconception;
      }
    });
  }
}

function CreateEdit(edit) {
  const input = document.createElement("input");
  input.type = "text";
  input.id = edit.name;
  input.className = "field";
  input.autocomplete = "off";
  input.spellcheck = false;
  input.setAttribute("autocapitalize", "off");
  if (edit.maxLength > 0) input.maxLength = edit.maxLength;
  input.readOnly = edit.readOnly;
  input.addEventListener("input", () => {
    form.type(edit.name, input.value);
    Mirror();
  });
  shows.set(edit.name, () => {
    SetAttribute(input, "aria-label", Shown(edit.role));
    ShowEdit(edit.name, input);
  });
  return Place(input, edit.place);
}

function CreateButton(entry) {
  const button = document.createElement("button");
  button.type = "button";
  button.id = entry.name;
  button.className = "equals";
  button.textContent = "=";
  button.addEventListener("click", () => Click(entry.name));
  shows.set(entry.name, () => button.setAttribute("aria-label", Shown(entry.role)));
  return Place(button, entry.place);
}

// An "=" that does nothing is a sign between two columns: it looks like the
// buttons, but takes no focus and is read as the sign it is.
function CreateColumnSign(entry) {
  const sign = document.createElement("span");
  sign.id = entry.name;
  sign.className = "equals column-sign";
  sign.setAttribute("role", "img");
  sign.textContent = "=";
  shows.set(entry.name, () => sign.setAttribute("aria-label", Shown(entry.role)));
  return Place(sign, entry.place);
}

function CreateOutButton() {
  const out = table.outButton;
  const button = document.createElement("button");
  button.type = "button";
  button.id = out.name;
  // A page cannot end its tab; an installed app's window closes.
  button.addEventListener("click", () => window.close());
  shows.set(out.name, () => {
    button.textContent = Shown(out.text);
    button.setAttribute("aria-label", Shown(out.role));
  });
  return Place(button, out.place);
}

function CreateOperationChoice() {
  const choice = table.operationChoice;
  const group = document.createElement("fieldset");
  group.id = choice.name;
  group.className = "choice";
  const legend = document.createElement("legend");
  group.append(legend);
  const radios = [];
  form.items().forEach((_, i) => {
    const label = document.createElement("label");
    const radio = document.createElement("input");
    radio.type = "radio";
    radio.name = "operation";
    radio.value = String(i);
    radio.checked = i === form.operation();
    radio.addEventListener("change", () => {
      form.choose(i);
      Mirror();
    });
    label.append(radio, document.createElement("span"));
    group.append(label);
    radios.push(label);
  });
  shows.set(choice.name, () => {
    radios.forEach((label, i) => { label.firstChild.checked = i === form.operation(); });
    legend.textContent = Shown(form.caption());
    group.setAttribute("aria-label", Shown(choice.role));
    form.items().forEach((item, i) => { radios[i].lastChild.textContent = Shown(item); });
  });
  return Place(group, choice.place);
}

function CreateActivity() {
  const activity = table.activity;
  const bar = document.createElement("progress");
  bar.id = activity.name;
  bar.className = "activity";
  shows.set(activity.name, () => {
    bar.hidden = !form.busy();
    bar.setAttribute("aria-label", Shown(activity.role));
  });
  Place(bar, activity.place);
}

// The focusable controls in the window's keyboard order; the rest before.
function CreateWindow() {
  CreateBands();
  CreatePanels();
  CreateLabels();
  CreateMessageLines();
  CreateActivity();
  for (const button of table.buttons) if (!button.clicks) CreateColumnSign(button);
  const creators = new Map();
  for (const edit of table.edits) creators.set(edit.name, () => CreateEdit(edit));
  for (const button of table.buttons) if (button.clicks) creators.set(button.name, () => CreateButton(button));
  creators.set(table.outButton.name, CreateOutButton);
  creators.set(table.operationChoice.name, CreateOperationChoice);
  for (const name of table.tabOrder) {
    if (creators.has(name)) creators.get(name)();
    else $(name)?.parentElement.append($(name));  // an answer, moved to its place in the order
  }
  for (const band of bands) {
    band.members = [...band.element.children];
    band.styles = new Map(band.members.map((element) => [element, element.style.cssText]));
  }
}

// ---- Mirroring ---------------------------------------------------------

// Shows every control the form changed since the last time.
function Mirror() {
  const names = form.takeShown();
  for (const name of names) shows.get(name)?.();
  if (names.some((name) => answerNames.has(name))) MakeRoom();
  ShowNumberGroups(names);
}

function ShowEverything() {
  for (const show of shows.values()) show();
  ShowSections();
  ShowNumberGroups();
}

// The ticks run so far (tests wait for them).
let ticks = 0;

function Tick() {
  // While a click's error box is open the window waits, as the desktop's does.
  if (errorBox.open) return;
  ++ticks;
  form.tick();
  Mirror();
  FollowWorking();
}

function Click(name) {
  if (errorBox.open) return;
  const failure = form.click(name);
  Mirror();
  // A check that found where the pupil's way parts opens the hints there.
  if (form.opensHint() && pane.hidden) ToggleWorking();
  FollowWorking();
  ShowProgress();  // a check may count in the set's tally
  if (!failure) return;
  $("error-text").textContent = Say(failure);
  const back = document.activeElement;
  errorBox.showModal();
  errorBox.addEventListener("close", () => back?.focus(), { once: true });
}

// ---- New exercises and the teacher's set ----------------------------------

// The question of the section last used, or the set's next exercise.
function NewExercise() {
  form.newExercise();
  Mirror();
  FollowWorking();
  ShowProgress();
}

function ShowProgress() {
  const progress = form.progress();
  SetText($("SetProgress"), progress === null ? "" : Say(progress));
  $("printset1").disabled = progress === null;
}

// A set's errors, one a line, in the error box.
function ShowSetErrors(errors) {
  if (errors.length === 0) return;
  $("error-text").textContent = errors.map(Say).join("\n");
  errorBox.showModal();
}

// A teacher's set from the page's address (?set=) or from a file the pupil
// picks; it is read in the page and sent nowhere.
function OpenSet(text) {
  ShowSetErrors(form.openSet(text));
  Mirror();
  FollowWorking();
  ShowProgress();
}

// The open set on paper: the worksheet, then the answers with their working.
function FillSetSheet() {
  const times = translate("Working", texts.timesSign.source, texts.timesSign.comment);
  $("set-sheet-title").textContent = Shown(texts.worksheetTitle);
  $("set-answers-title").textContent = Shown(texts.answersTitle);
  const sheet = form.worksheet();
  $("set-exercises").replaceChildren(...sheet.map((entry) => Object.assign(document.createElement("li"), { textContent: Say(entry.question) })));
  $("set-answers").replaceChildren(...sheet.map((entry, i) => {
    const item = document.createElement("li");
    const answer = document.createElement("strong");
    answer.textContent = entry.answer;
    const steps = document.createElement("div");
    steps.className = "steps";
    steps.textContent = entry.steps.map((pattern, step) => form.fillSheetStep(i, step, translate("Working", pattern), times)).join("\n");
    item.append(`${Say(entry.question)} `, answer, steps);
    return item;
  }));
}

function PrintSet() {
  if (form.progress() === null) return;
  FillSetSheet();
  $("set-sheet").hidden = false;
  document.body.classList.add("set-printing");
  addEventListener("afterprint", () => {
    $("set-sheet").hidden = true;
    document.body.classList.remove("set-printing");
  }, { once: true });
  window.print();
}

function CreateExerciseBar() {
  const level = $("Level");
  texts.levels.forEach((_, i) => level.add(new Option("", String(i + 1))));
  level.value = String(form.level());
  level.addEventListener("change", () => form.setLevel(Number(level.value)));
  $("NewExercise").addEventListener("click", NewExercise);
  $("set-file").addEventListener("change", async (event) => {
    const file = event.target.files[0];
    event.target.value = "";
    if (file) OpenSet(await file.text());
  });
}

function ShowExerciseTexts() {
  $("NewExercise").textContent = WithoutAccessKey(Shown(table.menu.find((entry) => entry.command === "newExercise").caption));
  const level = $("Level");
  level.setAttribute("aria-label", Shown(texts.levelChoice));
  texts.levels.forEach((name, i) => { level.options[i].text = WithoutAccessKey(Shown(name)); });
  ShowProgress();
}

// ---- The working pane ----------------------------------------------------

// The steps the presenter uncovers, one item each: its sentence with its
// mathematics as MathML, described by the step as a pupil says it.
function ShowWorking() {
  const times = translate("Working", texts.timesSign.source, texts.timesSign.comment);
  const said = (source, comment) => translate("Numlark", source, comment);
  const steps = form.shownStepTemplates().map((pattern, i) => {
    const step = document.createElement("li");
    step.innerHTML = form.stepMarkup(i, translate("Working", pattern), times);
    step.setAttribute("aria-description", form.spokenStep(i, translate("Working", pattern), times, language.code, said));
    return step;
  });
  $("working").replaceChildren(...steps);
  $("NextStep").disabled = !form.moreSteps();
  $("NextStep").textContent = WithoutAccessKey(Shown(form.hinting() ? texts.hint : texts.nextStep));
  $("AllSteps").hidden = form.hinting();
}

// Copying from the working gives its plain text: each piece of
// mathematics as the step writes it, a step a paragraph.
function CopyWorking(event) {
  const selection = getSelection();
  if (selection.isCollapsed || !$("working").contains(selection.getRangeAt(0).commonAncestorContainer)) return;
  const copied = document.createElement("div");
  copied.append(selection.getRangeAt(0).cloneContents());
  for (const maths of copied.querySelectorAll("math")) maths.replaceWith(maths.dataset.plain ?? maths.textContent);
  const steps = copied.querySelectorAll("li");
  const text = steps.length ? [...steps].map((step) => step.textContent).join("\n\n") : copied.textContent;
  event.clipboardData.setData("text/plain", text);
  event.preventDefault();
}

// Shows the form's working as it stands, while the pane is open.
function FollowWorking(opened = false) {
  if (!pane.hidden && form.followWorking(opened)) ShowWorking();
}

function ToggleWorking() {
  pane.hidden = !pane.hidden;
  $("WorkingButton").setAttribute("aria-pressed", String(!pane.hidden));
  FollowWorking(true);
  FitToScreen();
}

function ObjectNameOf(element) {
  for (; element && element !== windowElement; element = element.parentElement)
    if (element.id && shows.has(element.id)) return element.id;
  return null;
}

// ---- The menu ----------------------------------------------------------

function ShowAbout() {
  $("about-title").textContent = Shown(texts.aboutTitle);
  // The catalogue's own markup, from the program's translations.
  $("about-text").innerHTML = core.aboutText(Shown(texts.aboutText), Shown(texts.home));
  $("about-box").showModal();
}

function OpenGuide() {
  window.open(language.code === kAsDesigned ? "help/index.html" : `help/index_${language.code}.html`, "_blank", "noopener");
}

const commands = {
  newExercise: NewExercise,
  openSet: () => $("set-file").click(),
  printSet: PrintSet,
  about: ShowAbout,
  guide: OpenGuide,
  working: ToggleWorking,
  practice: () => SetPractising(!form.practising()),
  printOptions: () => window.print(),
  print: () => window.print(),
  exit: () => window.close(),
};

function CreateMenu() {
  const bar = $("menubar");
  let list = null;
  for (const entry of table.menu) {
    if (entry.command === "menu") {
      const menu = document.createElement("details");
      const summary = document.createElement("summary");
      summary.dataset.caption = entry.caption;
      list = document.createElement("div");
      list.setAttribute("role", "menu");
      menu.append(summary, list);
      bar.append(menu);
      continue;
    }
    // The level is chosen beside "new exercise", on the bar.
    if (entry.command === "level") continue;
    if (entry.command === "language") {
      const select = document.createElement("select");
      select.id = entry.name;
      for (const { code, name } of [...core.languages(), { code: kAsDesigned, name: "" }]) select.add(new Option(name, code));
      select.addEventListener("change", () => UseLanguage({ code: select.value, tag: select.value }));
      const label = document.createElement("label");
      label.dataset.caption = entry.caption;
      list.append(label, select);
      continue;
    }
    const button = document.createElement("button");
    button.type = "button";
    button.id = entry.name;
    button.dataset.caption = entry.caption;
    button.addEventListener("click", () => {
      button.closest("details")?.removeAttribute("open");
      commands[entry.command]();
    });
    if (entry.command === "exit") {
      bar.append(button);
    } else {
      button.setAttribute("role", "menuitem");
      if (entry.command === "guide") list.append(document.createElement("hr"));
      list.append(button);
    }
  }
}

// The menus and "exit" on the bar take the access key their caption marks:
// Alt with the letter, as on the desktop (see BindKeys).
function ShowMenuTexts() {
  for (const element of document.querySelectorAll("#menubar [data-caption]")) {
    const caption = Shown(element.dataset.caption);
    element.textContent = WithoutAccessKey(caption);
    if (element.matches("summary, #menubar > button")) {
      element.dataset.key = caption.match(/&(.)/)?.[1].toLowerCase() ?? "";
      element.setAttribute("aria-keyshortcuts", `Alt+${element.dataset.key.toUpperCase()}`);
    }
  }
  const select = document.querySelector("#menubar select");
  select.value = language.code;
  select.options[select.options.length - 1].text = Shown(texts.asDesigned);
  select.setAttribute("aria-label", WithoutAccessKey(Shown("&language")));
  const title = translate("Numlark", texts.workingTitle.source, texts.workingTitle.comment);
  $("working-title").textContent = title;
  $("WorkingButton").textContent = `${title} (F2)`;
  $("worksheet-name").textContent = Shown(texts.nameLine);
  ShowDate();
  $("NextStep").textContent = WithoutAccessKey(Shown(form.hinting() ? texts.hint : texts.nextStep));
  $("PracticeMode").textContent = `${WithoutAccessKey(Shown("&practice"))} (F3)`;
  $("AllSteps").textContent = WithoutAccessKey(Shown(texts.allSteps));
  ShowExerciseTexts();
}

// The printed page's date, in the language in use.
function ShowDate() {
  const tag = language.tag === kAsDesigned ? "en" : language.tag;
  $("worksheet-date").textContent = new Intl.DateTimeFormat(tag, { dateStyle: "long" }).format(new Date());
}

// Every text in the language, and numbers with its separator from the next
// tick on.
async function UseLanguage(chosen) {
  catalogue = await LoadCatalogue(chosen.code);
  language = chosen;
  document.documentElement.lang = chosen.code === kAsDesigned ? "en" : chosen.code;
  form.setDecimalSeparator(DecimalSeparatorOf(chosen.tag));
  ShowEverything();
  ShowMenuTexts();
  FitToScreen(true);
  if (!pane.hidden) ShowWorking();
}

// ---- Reading aids ------------------------------------------------------

// Each band a region a screen reader jumps to by its section's name; each
// fraction and mixed number one group, named by its role and described by
// its value as a pupil says it. A group owns its fields rather than holding
// them, so the layout keeps them where they stand; it stands right before
// its first field, so it is read in the window's order.
const numberGroups = [];
const groupOutline = document.createElement("div");

function CreateReadingAids() {
  bands.forEach((band) => band.element.setAttribute("role", "region"));
  table.numberGroups.forEach((entry, index) => {
    const element = document.createElement("div");
    element.id = entry.name;
    element.className = "number-group";
    element.setAttribute("role", "group");
    element.setAttribute("aria-owns", entry.fields.join(" "));
    numberGroups.push({ entry, index, element, fields: entry.fields.map($) });
  });
  PlaceNumberGroups();
  groupOutline.id = "group-outline";
  groupOutline.hidden = true;
  groupOutline.setAttribute("aria-hidden", "true");
  document.body.append(groupOutline);
  for (const type of ["focusin", "focusout"]) document.addEventListener(type, () => requestAnimationFrame(OutlineFocusedGroup));
  addEventListener("resize", OutlineFocusedGroup);
  document.addEventListener("copy", CopyWorking);
}

function ShowSections() {
  bands.forEach((band, i) => SetAttribute(band.element, "aria-label", Shown(table.sections[i])));
}

// The groups of the fields named (all without names), as they stand now.
function ShowNumberGroups(names) {
  for (const group of numberGroups) {
    if (names && !group.entry.fields.some((field) => names.includes(field))) continue;
    SetAttribute(group.element, "aria-label", Shown(group.entry.role));
    SetAttribute(group.element, "aria-description", Say(form.spokenNumberGroup(group.index, language.code)));
  }
  OutlineFocusedGroup();
}

function PlaceNumberGroups() {
  for (const group of numberGroups) group.fields[0].before(group.element);
}

function DetachNumberGroups() {
  for (const group of numberGroups) group.element.remove();
}

// The group the focus is in, outlined around all its fields.
function OutlineFocusedGroup() {
  const group = numberGroups.find((candidate) => candidate.fields.includes(document.activeElement));
  groupOutline.hidden = !group;
  if (!group) return;
  const boxes = group.fields.map((field) => field.getBoundingClientRect());
  const left = Math.min(...boxes.map((box) => box.left));
  const top = Math.min(...boxes.map((box) => box.top));
  groupOutline.style.left = `${left + scrollX}px`;
  groupOutline.style.top = `${top + scrollY}px`;
  groupOutline.style.width = `${Math.max(...boxes.map((box) => box.right)) - left}px`;
  groupOutline.style.height = `${Math.max(...boxes.map((box) => box.bottom)) - top}px`;
}

// ---- Fitting the screen -----------------------------------------------

// The answer labels' names, whose texts may need more room.
const answerNames = new Set();

// In the window's layout a long answer wraps within the window's width, and
// what stands below it in its band moves down as far as it grew.
function MakeRoom() {
  if (flowing) return;
  for (const band of bands) {
    const grown = band.members
      .filter((element) => element.matches(".answer"))
      .map((answer) => ({ top: band.places.get(answer).top, by: answer.offsetHeight - parseFloat(getComputedStyle(answer).lineHeight) }))
      .filter((answer) => answer.by > 0);
    const below = (top) => grown.filter((answer) => answer.top < top).reduce((sum, answer) => sum + answer.by, 0);
    for (const [element, place] of band.places) element.style.top = `${place.top + below(place.top)}px`;
    band.element.style.height = `${band.height + below(Infinity)}px`;
  }
}

// As wide as the window or wider, the page keeps the window's layout.
// Narrower, each band reflows instead of shrinking: its controls in the
// order they are read, wrapped onto as many lines as the screen needs, a
// section's inputs first and its answers after them, each fraction's
// numerator, bar and denominator kept one above the other, and the long
// answers and the messages wrapped within the screen. Nothing scrolls
// sideways, and the controls grow to take a finger (page.css).

// Whether the bands flow; null before the first fit.
let flowing = null;

// Where a control stands in its band's window layout: its place, and a
// label's size as shown.
function BoxIn(band, element) {
  const place = band.places.get(element);
  return {
    elements: [element],
    left: place.left,
    right: place.left + (place.width ?? element.offsetWidth),
    top: place.top,
    bottom: place.top + (place.height ?? element.offsetHeight),
  };
}

function Joined(boxes) {
  return {
    elements: boxes.flatMap((box) => box.elements).sort((a, b) => a.offsetTop - b.offsetTop),
    left: Math.min(...boxes.map((box) => box.left)),
    right: Math.max(...boxes.map((box) => box.right)),
    top: Math.min(...boxes.map((box) => box.top)),
    bottom: Math.max(...boxes.map((box) => box.bottom)),
  };
}

// Sets of boxes, each joined with every other that `together` holds it to,
// directly or through others.
function Clusters(boxes, together) {
  const clusters = [];
  for (const box of boxes) {
    const near = clusters.filter((cluster) => cluster.some((other) => together(box, other)));
    clusters.splice(0, clusters.length, ...clusters.filter((cluster) => !near.includes(cluster)), [box, ...near.flat()]);
  }
  return clusters;
}

// A fraction bar holds its numerator and denominator, the activity bar the
// answer above it: the fields as wide as the bar, right above and below it.
function Stacks(boxes) {
  const stacked = (a, b) =>
    a.left === b.left && a.right === b.right && [a, b].some((box) => box.elements[0].matches(".panel-bar, progress")) &&
    Math.max(a.top, b.top) - Math.min(a.bottom, b.bottom) < 16;
  return Clusters(boxes, stacked).map(Joined);
}

// The parts of a header caption that the runs of spaces set apart, each
// with where it stands in the band.
function CaptionParts(caption) {
  const text = caption.firstChild;
  if (!text) return [];
  const band = caption.parentElement.getBoundingClientRect();
  return [...text.data.matchAll(/\S+(?: \S+)*/g)].map((match) => {
    const range = document.createRange();
    range.setStart(text, match.index);
    range.setEnd(text, match.index + match[0].length);
    const place = range.getBoundingClientRect();
    return { text: match[0], left: place.left - band.left, right: place.right - band.left };
  });
}

// The lines of a band from its window layout: each a row of groups, a
// group being what is read together (an "=", a sign or the operation
// starts the next), under the parts of the header caption above them.
function LinesOf(band) {
  const members = [...band.element.children].filter((element) => !element.matches(".panel-separator, .message"));
  const captions = members.filter((element) => element.matches(".caption"));
  const stacks = Stacks(members.filter((element) => !captions.includes(element)).map((element) => BoxIn(band, element)));
  const overlapping = (a, b) => a.top < b.bottom && b.top < a.bottom;
  const lines = Clusters(stacks, overlapping).map(Joined).sort((a, b) => a.top - b.top).map((line) => ({
    ...line,
    stacks: stacks.filter((stack) => stack.elements.every((element) => line.elements.includes(element))),
    headers: [],
  }));
  for (const caption of captions.map((element) => BoxIn(band, element))) {
    const beside = lines.find((line) => overlapping(line, caption));
    if (beside) beside.stacks.push(caption);
    else (lines.find((line) => line.top >= caption.bottom) ?? lines.at(-1)).headers.push(caption);
  }
  return lines.map((line) => {
    const groups = [];
    for (const stack of line.stacks.sort((a, b) => a.left - b.left)) {
      const starts = stack.elements[0].matches(".equals, .sign, fieldset");
      if (!groups.length || starts || groups.at(-1).closed) groups.push({ stacks: [], left: stack.left, right: stack.right, header: [] });
      const group = groups.at(-1);
      group.stacks.push(stack);
      group.right = Math.max(group.right, stack.right);
      group.closed = stack.elements[0].matches("fieldset");
    }
    for (const part of line.headers.flatMap((header) => CaptionParts(header.elements[0]))) {
      const overlap = (group) => Math.min(group.right, part.right) - Math.max(group.left, part.left);
      groups.reduce((best, group) => (overlap(group) > overlap(best) ? group : best)).header.push(part.text);
    }
    return { groups, top: line.top, headers: line.headers.map((header) => header.elements[0]) };
  });
}

function Container(className, children) {
  const element = document.createElement("div");
  element.className = className;
  element.append(...children);
  return element;
}

// A caption and the field it names stay together on a line.
const Row = (stacks) =>
  stacks.flatMap((stack, i) => {
    const element = stack.elements.length === 1 ? stack.elements[0] : Container("flow-stack", stack.elements);
    if (i > 0 && stacks[i - 1].elements[0].matches(".caption")) return [];
    return element.matches(".caption") && i + 1 < stacks.length ? [Container("flow-pair", [element, ...Row([stacks[i + 1]])])] : [element];
  });

function Flow(band, lines) {
  band.element.classList.add("flow");
  for (const element of band.members) {
    element.style.cssText = element.matches(".panel-bar") ? `height: ${element.style.height}` : "";
    // A field keeps at least its width in the window.
    if (element.matches("input.field")) element.style.minWidth = `${band.places.get(element).width}px`;
  }
  // The message line stays below the lines above it in the window ("out"
  // stands below the last one).
  const message = band.members.find((element) => element.matches(".message"));
  const messageTop = band.places.get(message).top;
  for (const line of lines) {
    for (const header of line.headers) header.hidden = true;
    const rows = [];
    const groups = line.groups.map((group) => {
      const row = Container("flow-row", Row(group.stacks));
      rows.push(row);
      // The header's parts say what the group is (an "=" of the header
      // stands above an "=" of the row already); the caption they come
      // from, hidden, still holds the whole text.
      const words = group.header.join(" ").split(" ").filter((word) => word !== "=");
      const header = words.length ? [Container("flow-header", [words.join(" ")])] : [];
      header.forEach((element) => element.setAttribute("aria-hidden", "true"));
      return Container("flow-group", [...header, row]);
    });
    const container = Container("flow-line", groups);
    if (line.top < messageTop) band.element.insertBefore(container, message);
    else band.element.append(container);
    // The rows of a line as high as its fractions, so that a single field
    // stands level with the bars of the fractions beside it.
    const highest = Math.max(0, ...rows.map((row) => (row.querySelector(".flow-stack") ? row.offsetHeight : 0)));
    for (const row of rows) row.style.minHeight = `${highest}px`;
  }
}

// Back to the window's layout, each control at its place, in the order of
// the keys.
function Unflow(band) {
  band.element.classList.remove("flow");
  for (const element of band.members) {
    element.style.cssText = band.styles.get(element);
    if (element.matches(".caption")) element.hidden = false;
    band.element.append(element);
  }
  for (const container of band.element.querySelectorAll(".flow-line")) container.remove();
}

function LayOut(narrow, again) {
  if (narrow === flowing && !again) return;
  const focused = document.activeElement;
  DetachNumberGroups();
  if (flowing) for (const band of bands) Unflow(band);
  flowing = narrow;
  // Read from the window's layout, before the narrow screen's larger text.
  const lines = narrow ? bands.map(LinesOf) : [];
  document.documentElement.classList.toggle("narrow", narrow);
  if (narrow) bands.forEach((band, i) => Flow(band, lines[i]));
  else MakeRoom();
  PlaceNumberGroups();
  if (document.activeElement !== focused) focused?.focus({ preventScroll: true });
}

// `again`: the captions changed, so their parts are found anew.
const FitToScreen = (again = false) => LayOut(windowElement.parentElement.clientWidth - 16 < table.clientArea.width, again);

// ---- Start ---------------------------------------------------------------

function BindKeys() {
  document.addEventListener("keydown", (event) => {
    if (event.key === "F2") {
      event.preventDefault();
      ToggleWorking();
    } else if (event.key === "F3") {
      event.preventDefault();
      SetPractising(!form.practising());
    } else if (event.key === "F1") {
      event.preventDefault();
      OpenGuide();
    } else if (event.altKey && !event.ctrlKey && event.code.startsWith("Key")) {
      const key = event.code.slice(3).toLowerCase();
      const target = [...document.querySelectorAll("#menubar [data-key]")].find((element) => element.dataset.key === key);
      if (!target) return;
      event.preventDefault();
      if (target.matches("summary")) {
        target.parentElement.open = true;
        target.parentElement.querySelector("[role=menuitem], select")?.focus();
      } else {
        target.click();
      }
    } else if (event.key === "Escape") {
      for (const menu of document.querySelectorAll("#menubar details[open]")) {
        menu.removeAttribute("open");
        menu.querySelector("summary").focus();
      }
    }
  });
  windowElement.addEventListener("focusin", (event) => {
    const name = ObjectNameOf(event.target);
    if (!name) return;
    form.followWorkingOf(name);
    FollowWorking();
  });
  $("WorkingButton").addEventListener("click", ToggleWorking);
  $("PracticeMode").addEventListener("click", () => SetPractising(!form.practising()));
  $("NextStep").addEventListener("click", () => {
    form.nextStep();
    ShowWorking();
  });
  $("AllSteps").addEventListener("click", () => {
    form.showAllSteps(!form.allSteps());
    $("AllSteps").setAttribute("aria-pressed", String(form.allSteps()));
    ShowWorking();
  });
  addEventListener("resize", () => FitToScreen());
  // Paper takes the window's layout (page.css).
  addEventListener("beforeprint", () => {
    LayOut(false);
    ShowDate();
  });
  addEventListener("afterprint", () => FitToScreen());
}

async function Start() {
  core = await NumlarkCore();
  language = ChosenLanguage();
  catalogue = await LoadCatalogue(language.code);
  texts = core.texts();
  table = core.controls();
  form = new core.Page(DecimalSeparatorOf(language.tag));
  document.documentElement.lang = language.code === kAsDesigned ? "en" : language.code;
  CreateWindow();
  CreateReadingAids();
  CreateMenu();
  CreateExerciseBar();
  BindKeys();
  // The address may choose the exercises' seed and open a teacher's set.
  const query = new URLSearchParams(location.search);
  if (query.has("seed")) form.reseed(query.get("seed"));
  ShowEverything();
  ShowMenuTexts();
  if (new URLSearchParams(location.search).get("practice") === "1") SetPractising(true);
  if (query.has("set")) OpenSet(query.get("set"));
  Tick();
  FitToScreen();
  windowElement.setAttribute("aria-busy", "false");
  $(table.tabOrder[0]).focus();
  performance.mark("numlark-first-answer");
  document.documentElement.dataset.ready = "true";
  setInterval(Tick, kTickMilliseconds);
  if ("serviceWorker" in navigator) navigator.serviceWorker.register("sw.js");
}

Start();
