// The web page in headless Chromium: its contract (object names, limits,
// roles), what a pupil does with it, its languages, offline use, privacy,
// and its answers against the desktop's form on the same inputs.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, it } from "node:test";

import { DesktopAnswers, Enter, OpenPage, Shown, ShownAll, StartBrowser, WaitForText, WaitForTicks, kSite } from "./browser.mjs";

let session;
before(async () => { session = await StartBrowser(); });
after(async () => { await session?.close(); });

const range = (prefix, count) => Array.from({ length: count }, (_, i) => `${prefix}${i + 1}`);
const kEdits = range("Edit", 35);
const kLabels = range("Label", 13);
const kMessageLines = ["MixedNumberMessage", "FactorsMessage", "DecimalNumberMessage", "MultipleDivisorMessage", "ArithmeticMessage"];

// Opens the page, runs the test on it, and checks that it raised no error.
async function WithPage(query, test, options) {
  const opened = await OpenPage(session, query, options);
  try {
    await test(opened.page, opened);
    assert.deepEqual(opened.errors, []);
  } finally {
    await opened.close();
  }
}

// The working's steps as plain text, a paragraph each: its mathematics as
// the step writes it.
function ShownWorking(page) {
  return page.$$eval("#working li", (steps) => steps.map((step) => {
    const copy = step.cloneNode(true);
    for (const maths of copy.querySelectorAll("math")) maths.replaceWith(maths.dataset.plain);
    return copy.textContent;
  }).join("\n\n"));
}

// Selects a field's text and types over it, a key at a time.
async function TypeInto(page, id, text, delay = 0) {
  await page.click(`#${id}`, { clickCount: 3 });
  await page.keyboard.press("End");
  await page.keyboard.down("Shift");
  await page.keyboard.press("Home");
  await page.keyboard.up("Shift");
  await page.keyboard.type(text, { delay });
}

describe("the page's contract", () => {
  it("has every control of the window's table under its object name, with the fields' limits", () =>
    WithPage("?lang=C", async (page) => {
      const found = await page.evaluate((ids) => ids.filter((id) => !document.getElementById(id)),
        [...kEdits, ...kLabels, ...range("Button", 14), "RadioGroup1", "working", ...kMessageLines]);
      assert.deepEqual(found, []);
      assert.equal(await page.$eval("meta[charset]", (meta) => meta.getAttribute("charset").toLowerCase()), "utf-8");
      assert.deepEqual(await page.$$eval(kEdits.map((id) => `input#${id}`).join(","), (inputs) => inputs.length), 35);
      const limits = await page.evaluate(() => Object.fromEntries(
        [...document.querySelectorAll("input.field")].filter((input) => input.maxLength > 0).map((input) => [input.id, input.maxLength])));
      assert.deepEqual(limits, { Edit1: 4, Edit2: 4, Edit3: 4, Edit9: 8, Edit15: 8 });
      assert.equal(await page.$eval("#Edit6", (input) => input.readOnly), true);
      // The four operations in their order, plus first.
      const radios = await page.$$eval("#RadioGroup1 input[type=radio]", (inputs) => inputs.map((input) => [input.parentElement.textContent, input.checked]));
      assert.deepEqual(radios, [["plus", true], ["minus", false], ["multiply", false], ["divide", false]]);
      // The message lines are the page's alerts.
      const alerts = await page.$$eval('[role="alert"]', (elements) => elements.map((element) => element.id));
      assert.deepEqual(alerts.sort(), [...kMessageLines].sort());
    }));

  it("has the signs between the arithmetic row's columns as signs, not buttons: no focus, not announced as buttons", () =>
    WithPage("?lang=C", async (page) => {
      for (const id of ["Button12", "Button13", "Button14"]) {
        const sign = await page.$(`#${id}`);
        const read = await page.accessibility.snapshot({ root: sign, interestingOnly: false });
        assert.notEqual(read.role, "button", id);
        assert.equal(read.name, "equals", id);
        assert.equal(await sign.evaluate((element) => element.tabIndex), -1, id);
      }
      // Tab goes from one column's field to the next column's.
      await page.focus("#Edit30");
      await page.keyboard.press("Tab");
      assert.equal(await page.evaluate(() => document.activeElement.id), "Edit31");
      // The "=" that calculates stays a button.
      assert.equal((await page.accessibility.snapshot({ root: await page.$("#Button11") })).role, "button");
    }));

  it("starts with the window's start values and answers", () =>
    WithPage("?lang=C", async (page) => {
      assert.deepEqual(await ShownAll(page, ["Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9", "Label4", "Label9", "Label12", "Edit31", "Edit32", "Edit35"]), {
        Edit1: "2", Edit2: "3", Edit3: "9", Edit4: "21", Edit5: "9", Edit6: "7", Edit7: "3", Edit8: "2.33333333333333",
        Edit9: "9.876", Label4: "1 , 2 , 5 , 10", Label9: "60", Label12: "3", Edit31: "54", Edit32: "9", Edit35: "6",
      });
    }));
});

describe("what a pupil does", () => {
  it("keeps every key typed at a pupil's pace while the form ticks", () =>
    WithPage("?lang=C", async (page) => {
      await TypeInto(page, "Edit15", "73513440", 130);
      assert.equal(await Shown(page, "Edit15"), "73513440");
      await page.waitForFunction(() => document.getElementById("Label4").textContent.split(" , ").length === 768);
      await TypeInto(page, "Edit9", "-0.5", 130);
      assert.equal(await Shown(page, "Edit9"), "-0.5");
      await WaitForText(page, "Edit10", "-1");
      await WaitForText(page, "Edit11", "2");
      // More keys than the field takes: the last are refused.
      await TypeInto(page, "Edit1", "123456", 60);
      assert.equal(await Shown(page, "Edit1"), "1234");
    }));

  it("keeps every key of the decimal row typed at 300 ms a key, a lone \"0\" included, and answers as the desktop", () =>
    WithPage("?lang=C", async (page) => {
      const typed = ["0.14", "0", "0.5", "-0.5", "-0.14", "0.07", "0.0", "-0", "00.5", "9.876", "2.5e2", "1e-9"];
      const answers = ["Edit9", "Edit10", "Edit11", "Edit12", "Edit13", "Edit14", "DecimalNumberMessage"];
      const desktop = DesktopAnswers(typed.map((text) => [["Edit9", text]]));
      for (const [i, text] of typed.entries()) {
        await TypeInto(page, "Edit9", text, 300);
        assert.equal(await Shown(page, "Edit9"), text, "as typed");
        await WaitForTicks(page, 2);
        assert.deepEqual(await ShownAll(page, answers), Object.fromEntries(answers.map((name) => [name, desktop[i][name]])), text);
      }
      // A text that is no number keeps every key too, and says why. (Its
      // faded answers are those of the last number on the way to it, which
      // the keys typed decide.)
      await TypeInto(page, "Edit9", "0.1x", 300);
      assert.equal(await Shown(page, "Edit9"), "0.1x");
      await WaitForText(page, "DecimalNumberMessage", DesktopAnswers([[["Edit9", "0.1x"]]])[0].DecimalNumberMessage);
    }));

  it("takes a paste as one edit, cut to the field's limit", () =>
    WithPage("?lang=C", async (page, { context }) => {
      await context.overridePermissions(session.site.origin, ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);
      const paste = async (id, text) => {
        await page.evaluate((clip) => navigator.clipboard.writeText(clip), text);
        await page.click(`#${id}`, { clickCount: 3 });
        await page.keyboard.down("Control");
        await page.keyboard.press("KeyA");
        await page.keyboard.press("KeyV", { commands: ["Paste"] });
        await page.keyboard.up("Control");
      };
      await paste("Edit17", "12345678");
      await paste("Edit18", "87654321");
      await WaitForText(page, "Label9", "120239113597182");
      await paste("Edit15", "1234567890");
      assert.equal(await Shown(page, "Edit15"), "12345678");
      // 2 x 3^2 x 47 x 14593
      await page.waitForFunction(() => document.getElementById("Label4").textContent.split(" , ").length === 24);
      assert.match(await Shown(page, "Label4"), /^1 , 2 , 3 , 6 , 9 , 18 , 47 , .* , 12345678$/);
    }));

  it("does the four operations as the desktop does", () =>
    WithPage("?lang=C", async (page) => {
      const row = [["Edit21", "1"], ["Edit22", "1"], ["Edit23", "2"], ["Edit24", "2"], ["Edit25", "3"], ["Edit26", "4"]];
      const cases = [0, 1, 2, 3].map((operation) => operation === 0 ? [...row, ["RadioGroup1", "0"]] : [["RadioGroup1", String(operation)]]);
      const desktop = DesktopAnswers(cases);
      const answers = ["Label13", ...range("Edit", 35).slice(26)];
      const signs = [];
      for (const [i, entries] of cases.entries()) {
        await Enter(page, entries);
        const expected = Object.fromEntries(answers.map((name) => [name, desktop[i][name]]));
        assert.deepEqual(await ShownAll(page, answers), expected, `operation ${i}`);
        signs.push(expected.Label13);
      }
      assert.deepEqual(signs, ["+", "-", "x", "x"]);
    }));

  it("says a tick's failure in its section's message line and keeps the typing", () =>
    WithPage("?lang=C", async (page) => {
      await TypeInto(page, "Edit9", "1a2", 150);
      assert.equal(await Shown(page, "Edit9"), "1a2");
      await WaitForText(page, "DecimalNumberMessage", "'1a2' is not a valid floating point value.");
      assert.equal(await page.$eval("#DecimalNumberMessage", (line) => line.getAttribute("role")), "alert");
      assert.equal(await page.evaluate(() => document.activeElement.id), "Edit9");
      assert.equal(await page.$eval("#error-box", (box) => box.open), false);
      // Put right, the line is empty again.
      await page.keyboard.press("ArrowLeft");
      await page.keyboard.press("Backspace");
      await page.keyboard.type(".", { delay: 150 });
      await WaitForText(page, "DecimalNumberMessage", "");
      await WaitForText(page, "Edit10", "6");
      await WaitForText(page, "Edit11", "5");
    }));

  it("tells an \"=\" click's failure in a dialog, and goes on once it is closed", () =>
    WithPage("?lang=C", async (page) => {
      await Enter(page, [["Edit5", "00"]]);
      await page.click("#Button1");
      await page.waitForSelector("#error-box[open]");
      // The same failure the section's line says since the last tick.
      assert.equal(await Shown(page, "error-text"), "Floating point division by zero.");
      assert.equal(await Shown(page, "MixedNumberMessage"), "Floating point division by zero.");
      await page.keyboard.press("Enter");
      await page.waitForSelector("#error-box:not([open])");
      assert.equal(await page.evaluate(() => document.activeElement.id), "Button1");
      await Enter(page, [["Edit5", "4"]]);
      assert.equal(await Shown(page, "Edit1"), "5");
    }));

  it("fades an answer that waits, with the reason on hover and for screen readers", () =>
    WithPage("?lang=C", async (page) => {
      await TypeInto(page, "Edit3", "x", 50);
      await WaitForTicks(page, 2);
      const marks = await page.evaluate(() => ["Edit4", "Edit5", "Edit6", "Edit8"].map((id) => {
        const element = document.getElementById(id);
        return [id, element.classList.contains("out-of-date"), element.title, element.getAttribute("aria-description")];
      }));
      for (const [id, faded, title, description] of marks) {
        assert.equal(faded, true, id);
        // The improper numerator's hint stays above the reason.
        assert.equal(title, `${id === "Edit4" ? "3 + ( 2 x 9 )\n" : ""}out of date: waiting for whole numbers`, id);
        assert.equal(description, "out of date: waiting for whole numbers", id);
      }
      assert.equal(await Shown(page, "MixedNumberMessage"), "waiting for whole numbers");
      // A result label says its role first.
      await TypeInto(page, "Edit15", "-", 0);
      await page.waitForFunction(() => document.getElementById("Label4").classList.contains("out-of-date"));
      assert.equal(await page.$eval("#Label4", (label) => label.getAttribute("aria-description")), "list of factors, out of date: waiting for a whole number");
      await TypeInto(page, "Edit3", "9", 0);
      await page.waitForFunction(() => !document.querySelector("#Edit4.out-of-date, #Edit8.out-of-date"));
      assert.equal(await page.$eval("#Edit4", (input) => input.hasAttribute("aria-description")), false);
    }));

  it("shows the working of the section in use, step by step or all, with F2 and its button", () =>
    WithPage("?lang=C", async (page) => {
      assert.equal(await page.$eval("#working-pane", (pane) => pane.hidden), true);
      await page.focus("#Edit15");
      await page.keyboard.press("F2");
      await page.waitForSelector("#working-pane:not([hidden])");
      const paragraphs = async () => (await ShownWorking(page)).split("\n\n");
      const first = await paragraphs();
      assert.equal(first.length, 1);
      assert.match(first[0], /10/);
      await page.click("#NextStep");
      assert.equal((await paragraphs()).length, 2);
      await page.click("#AllSteps");
      const all = await paragraphs();
      assert.ok(all.length >= 2);
      assert.equal(await page.$eval("#NextStep", (button) => button.disabled), true);
      // It follows the focus, and the typing.
      await TypeInto(page, "Edit17", "4", 0);
      await WaitForTicks(page, 2);
      assert.notDeepEqual(await paragraphs(), all);
      assert.match(await ShownWorking(page), /4/);
      await page.click("#WorkingButton");
      assert.equal(await page.$eval("#working-pane", (pane) => pane.hidden), true);
      await page.click("#WorkingButton");
      assert.equal(await page.$eval("#working-pane", (pane) => pane.hidden), false);
    }));
});

describe("reading aloud", () => {
  // What a screen reader is told of each group: its role and its value.
  async function Groups(page, ids) {
    const read = {};
    for (const id of ids) {
      const node = await page.accessibility.snapshot({ root: await page.$(`#${id}`), interestingOnly: false });
      read[id] = [node.role, node.name, node.description, node.children.map((child) => child.name)];
    }
    return read;
  }

  it("reads each fraction and mixed number as one group, named by its role and described as a pupil says it, in English and German", async () => {
    const cases = [
      {
        language: "en",
        entries: [["Edit21", "-1"], ["Edit22", "2"], ["Edit23", "3"], ["Edit24", "0"], ["Edit25", "1"], ["Edit26", "2"], ["Edit9", "0.02"]],
        groups: {
          Edit1Group: ["mixed number", "2 and 3 ninths", "whole number part of the mixed number"],
          Edit4Group: ["improper fraction", "21 ninths", "numerator of the improper fraction"],
          Edit6Group: ["simplified fraction", "7 thirds", "numerator of the simplified fraction"],
          Edit10Group: ["decimal as a fraction", "1 over 50", "numerator of the decimal as a fraction"],
          Edit12Group: ["decimal as a mixed number", "1 over 50", "whole number part of the decimal as a mixed number"],
          Edit21Group: ["first number", "minus 1 and 2 thirds", "whole number part of the first number"],
          Edit24Group: ["second number", "0 and 1 half", "whole number part of the second number"],
          Edit27Group: ["first number as a fraction", "minus 10 sixths", "numerator of the first number as a fraction"],
          Edit29Group: ["second number as a fraction", "3 sixths", "numerator of the second number as a fraction"],
          Edit31Group: ["answer before simplifying", "minus 7 sixths", "numerator of the answer before simplifying"],
          Edit33Group: ["simplified answer", "minus 7 sixths", "numerator of the simplified answer"],
        },
      },
      {
        language: "de",
        entries: [["Edit1", "1"], ["Edit2", "3"], ["Edit3", "4"], ["Edit9", "2,5"], ["Edit21", "0"], ["Edit22", "1"], ["Edit23", "2"],
          ["RadioGroup1", "2"], ["Edit24", "3"], ["Edit25", "1"], ["Edit26", "12"]],
        groups: {
          Edit1Group: ["gemischte Zahl", "1 und 3 Viertel", "ganze Zahl der gemischten Zahl"],
          Edit4Group: ["unechter Bruch", "7 Viertel", "Zähler des unechten Bruchs"],
          Edit6Group: ["gekürzter Bruch", "7 Viertel", "Zähler des gekürzten Bruchs"],
          Edit10Group: ["Dezimalzahl als Bruch", "5 Halbe", "Zähler der Dezimalzahl als Bruch"],
          Edit12Group: ["Dezimalzahl als gemischte Zahl", "2 und 1 Halbes", "ganze Zahl der Dezimalzahl als gemischte Zahl"],
          Edit21Group: ["erste Zahl", "0 und 1 Halbes", "ganze Zahl der ersten Zahl"],
          Edit24Group: ["zweite Zahl", "3 und 1 Zwölftel", "ganze Zahl der zweiten Zahl"],
          Edit31Group: ["ungekürztes Ergebnis", "37 durch 24", "Zähler des ungekürzten Ergebnisses"],
        },
      },
    ];
    for (const { language, entries, groups } of cases) {
      await WithPage(`?lang=${language}`, async (page) => {
        await Enter(page, entries);
        const read = await Groups(page, Object.keys(groups));
        for (const [id, [name, description, first]] of Object.entries(groups)) {
          assert.deepEqual(read[id].slice(0, 3), ["group", name, description], `${language} ${id}`);
          // The fields stay inside, each with its own name.
          assert.equal(read[id][3][0], first, `${language} ${id}`);
        }
      });
    }
  });

  it("follows each change of a group's value while the pupil types, without moving the focus", () =>
    WithPage("?lang=en", async (page) => {
      await TypeInto(page, "Edit3", "4", 0);
      await page.waitForFunction(() => document.getElementById("Edit1Group").getAttribute("aria-description") === "2 and 3 quarters");
      await TypeInto(page, "Edit1", "-", 0);
      await page.waitForFunction(() => document.getElementById("Edit1Group").getAttribute("aria-description") === "- and 3 quarters");
      await page.keyboard.type("5");
      await page.waitForFunction(() => document.getElementById("Edit1Group").getAttribute("aria-description") === "minus 5 and 3 quarters");
      assert.equal(await page.evaluate(() => document.activeElement.id), "Edit1");
      // The answer groups follow the tick.
      await page.waitForFunction(() => document.getElementById("Edit4Group").getAttribute("aria-description") === "minus 23 quarters");
    }));

  it("has each section and the working as a landmark, the groups in the window's reading order, and keeps them on a phone", async () => {
    for (const viewport of [{ width: 1280, height: 800 }, { width: 360, height: 740 }]) {
      await WithPage("?lang=en", async (page) => {
        await page.keyboard.press("F2");
        const landmarks = await page.$$eval("main [role=region], aside", (elements) => elements.map((element) => element.getAttribute("aria-label") ?? element.id));
        assert.deepEqual(landmarks, ["mixed number row", "factors and prime factors", "decimal number row", "lowest common multiple and highest common factor",
          "calculation row", "working-pane"]);
        const tree = await page.accessibility.snapshot({ interestingOnly: false });
        const order = [];
        const walk = (node) => {
          if (node.role === "group" && node.description) order.push(node.name);
          if (node.role === "complementary") order.push(node.name);
          node.children?.forEach(walk);
        };
        walk(tree);
        assert.deepEqual(order, ["mixed number", "improper fraction", "simplified fraction", "decimal as a fraction", "decimal as a mixed number",
          "first number", "second number", "first number as a fraction", "second number as a fraction", "answer before simplifying",
          "simplified answer", "Working"], `${viewport.width}`);
      }, { viewport });
    }
  });

  it("writes the working's mathematics as MathML in its sentences, says each step, and copies a step as plain text", () =>
    WithPage("?lang=C", async (page) => {
      await Enter(page, [["Edit21", "-1"], ["Edit22", "2"], ["Edit23", "3"], ["Edit24", "2"], ["Edit25", "1"], ["Edit26", "4"]]);
      await page.focus("#Edit21");
      await page.keyboard.press("F2");
      await page.click("#AllSteps");
      await page.waitForSelector("#working math mfrac");
      const mixed = await page.$$eval("#working math mrow", (rows) => rows.filter((row) => row.querySelector(":scope > mo")?.textContent === "\u2064").length);
      assert.ok(mixed > 0);
      const first = await page.$eval("#working li", (step) => [step.getAttribute("aria-description"), step.querySelector("math").dataset.plain]);
      assert.deepEqual(first, [
        "The minus sign of the whole part makes the whole mixed number negative: minus 1 and 2 thirds equals minus open bracket 1 times 3 plus 2 close bracket over 3 equals minus 5 thirds.",
        "-1 2/3 = -(1 × 3 + 2)/3 = -5/3",
      ]);
      const math = await page.accessibility.snapshot({ root: await page.$("#working math"), interestingOnly: false });
      assert.equal(math.role, "MathMLMath");
      // Copying the first step whole.
      const copied = await page.evaluate(() => {
        getSelection().selectAllChildren(document.querySelector("#working li"));
        const data = new DataTransfer();
        document.querySelector("#working li").dispatchEvent(new ClipboardEvent("copy", { clipboardData: data, bubbles: true, cancelable: true }));
        return data.getData("text/plain");
      });
      assert.equal(copied, "The minus sign of the whole part makes the whole mixed number negative: -1 2/3 = -(1 × 3 + 2)/3 = -5/3.");
    }));

  it("outlines the group the focus is in at 3:1 or more against the window, light and dark", () =>
    WithPage("?lang=C", async (page) => {
      for (const scheme of ["light", "dark"]) {
        await page.emulateMediaFeatures([{ name: "prefers-color-scheme", value: scheme }]);
        await page.focus("#Edit22");
        // Around the first number's three fields, once the focus is there.
        await page.waitForFunction(() => {
          const outline = document.getElementById("group-outline");
          const box = outline.getBoundingClientRect();
          return !outline.hidden && ["Edit21", "Edit23"].every((id) => {
            const field = document.getElementById(id).getBoundingClientRect();
            return field.left >= box.left && field.right <= box.right && field.top >= box.top && field.bottom <= box.bottom;
          });
        });
        const ratio = await page.evaluate(() => {
          const rgb = (color) => color.match(/[\d.]+/g).slice(0, 3).map(Number);
          const luminance = (c) => c.map((v) => v / 255).map((v) => (v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4))
            .reduce((sum, v, i) => sum + v * [0.2126, 0.7152, 0.0722][i], 0);
          const [a, b] = [luminance(rgb(getComputedStyle(document.getElementById("group-outline")).outlineColor)),
            luminance(rgb(getComputedStyle(document.getElementById("window")).backgroundColor))];
          return (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
        });
        assert.ok(ratio >= 3, `${scheme}: ${ratio}`);
        await page.focus("#Edit15");
        await page.waitForFunction(() => document.getElementById("group-outline").hidden);
      }
    }));
});

describe("the menu", () => {
  it("opens by its access key, shows the about box and switches the language at once", () =>
    WithPage("?lang=C", async (page) => {
      await page.keyboard.down("Alt");
      await page.keyboard.press("KeyA");
      await page.keyboard.up("Alt");
      await page.waitForSelector("#menubar details[open]");
      await page.click("#version701");
      await page.waitForSelector("#about-box[open]");
      assert.match(await Shown(page, "about-text"), /version 7\.0/);
      await page.keyboard.press("Escape");
      await page.waitForSelector("#about-box:not([open])");
      await page.select("#language1", "de");
      await WaitForText(page, "Label3", "Teiler von ");
      // Numbers are written with the language's separator from the next tick.
      await Enter(page, [["Edit9", "0,5"]]);
      assert.deepEqual(await ShownAll(page, ["Edit10", "Edit11"]), { Edit10: "1", Edit11: "2" });
    }));
});

describe("languages", () => {
  it("speaks German with the decimal comma under ?lang=de, as the desktop form does with ','", () =>
    WithPage("?lang=de", async (page) => {
      assert.equal(await page.evaluate(() => document.documentElement.lang), "de");
      assert.equal(await Shown(page, "Edit9"), "9,876");
      assert.equal(await Shown(page, "Edit8"), "2,33333333333333");
      assert.equal(await Shown(page, "Label3"), "Teiler von ");
      const cases = [[["Edit9", "0,75"]], [["Edit4", "7"], ["Edit5", "3"]], [["Edit22", "1,5"]], [["Edit9", "x"]]];
      const desktop = DesktopAnswers(cases, ",");
      const numbers = ["Edit1", "Edit2", "Edit3", "Edit6", "Edit7", "Edit8", "Edit10", "Edit11", "Edit12", "Edit13", "Edit14", "Edit31", "Edit32", "Edit35"];
      for (const [i, entries] of cases.entries()) {
        await Enter(page, entries);
        assert.deepEqual(await ShownAll(page, numbers), Object.fromEntries(numbers.map((name) => [name, desktop[i][name]])));
      }
      // The desktop's message, in German, quoting what was typed.
      const german = JSON.parse(readFileSync(`${kSite}/lang/de.json`, "utf8")).Numlark;
      assert.equal(desktop[3].DecimalNumberMessage, "'x' is not a valid floating point value.");
      assert.equal(await Shown(page, "DecimalNumberMessage"), german["'%1' is not a valid floating point value."].replace("%1", "x"));
      // The working writes its products with the German times sign.
      await page.focus("#Edit15");
      await page.keyboard.press("F2");
      await page.waitForSelector("#working-pane:not([hidden])");
      await page.click("#AllSteps");
      assert.match(await ShownWorking(page), /1 ⋅ 10, 2 ⋅ 5/);
    }));

  it("says the worded answers and a failed calculation's reason in French, from their identifiers", () =>
    WithPage("?lang=fr", async (page) => {
      const french = JSON.parse(readFileSync(`${kSite}/lang/fr.json`, "utf8")).Numlark;
      await Enter(page, [["Edit19", "0"], ["Edit20", "0"], ["RadioGroup1", "3"], ["Edit24", "0"], ["Edit25", "0"], ["Edit5", "00"]]);
      await WaitForText(page, "Label12", french["enigiets behalwe 0"]);
      await WaitForText(page, "Edit35", french["nee jy mag nie"]);
      // The failure's sentence stands in the reason's template.
      const failed = french["the calculation failed: %1"].replace("%1", french["Floating point division by zero."]);
      assert.equal(await page.$eval("#Edit1", (field) => field.title), french["out of date: %1"].replace("%1", failed));
    }));

  it("takes the browser's language, and ?lang=C gives the texts as designed", async () => {
    await WithPage("", async (page) => {
      assert.equal(await Shown(page, "Label7"), "Lowest common multiple of");  // en-US: the school English
    });
    await WithPage("?lang=C", async (page) => {
      assert.equal(await Shown(page, "Label7"), "Smallest common denominator");
      assert.equal(await Shown(page, "Label8"), "en");
    });
  });
});

describe("offline and private", () => {
  it("opens and calculates after a reload without a network", () =>
    WithPage("?lang=C", async (page) => {
      await page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        if (!navigator.serviceWorker.controller)
          await new Promise((done) => navigator.serviceWorker.addEventListener("controllerchange", done, { once: true }));
      });
      await page.setOfflineMode(true);
      await page.reload();
      await page.waitForSelector("html[data-ready]");
      await Enter(page, [["Edit15", "28"]]);
      await WaitForText(page, "Label4", "1 , 2 , 4 , 7 , 14 , 28");
      await page.goto(page.url().replace("?lang=C", "?lang=fr"));
      await page.waitForSelector("html[data-ready]");
      assert.equal(await Shown(page, "Edit9"), "9,876");
      await page.setOfflineMode(false);
    }));

  it("transfers at most 2.5 MB on a first visit, the offline copy included, even uncompressed", async () => {
    const before = session.site.sent.bytes;
    await WithPage("?lang=C", async (page) => {
      await page.evaluate(() => navigator.serviceWorker.ready);
    });
    const sent = session.site.sent.bytes - before;
    // The form's module alone is over 300 kB: the count is of this visit.
    assert.ok(sent > 300e3 && sent <= 2.5e6, `${sent} bytes`);
  });

  it("can be installed as an app", () =>
    WithPage("", async (page) => {
      const client = await page.createCDPSession();
      const { installabilityErrors } = await client.send("Page.getInstallabilityErrors");
      assert.deepEqual(installabilityErrors, []);
    }, { ownProfile: true }));  // a private window cannot install

  it("asks nothing of any other origin", () =>
    WithPage("?lang=es", async (page, { requests }) => {
      await page.keyboard.press("F2");
      await Enter(page, [["Edit16", "360"]]);
      await page.select("#language1", "nl");
      await WaitForText(page, "Label3", "Delers van ");
      const origin = session.site.origin;
      const elsewhere = requests.filter((url) => !url.startsWith(`${origin}/`) && !url.startsWith("data:"));
      assert.deepEqual(elsewhere, []);
      assert.ok(requests.some((url) => url.endsWith("/numlark.wasm")));
      const policy = await page.$eval('meta[http-equiv="Content-Security-Policy"]', (meta) => meta.content);
      assert.match(policy, /default-src 'self'/);
    }));
});

describe("the same answers as the desktop", () => {
  // Each case goes into the form after the ones before, as a pupil would
  // type it: every section, usual inputs and hard ones, failures too.
  const kCases = [
    [["Edit1", "5"], ["Edit2", "1"], ["Edit3", "4"]],
    [["Edit4", "22"], ["Edit5", "7"]],
    [["Edit4", "-7"], ["Edit5", "3"]],
    [["Edit4", "1"], ["Edit5", "2147483647"]],
    [["Edit1", "-0"], ["Edit2", "3"], ["Edit3", "0"]],
    [["Edit9", "0.75"]],
    [["Edit9", ".5586971"]],
    [["Edit9", "1e-9"]],
    [["Edit9", "-2.5"]],
    [["Edit9", "1e300"]],
    [["Edit9", "abc"]],
    [["Edit15", "360"], ["Edit16", "97"]],
    [["Edit15", "99999999"], ["Edit16", "18446743979220271189"]],
    [["Edit15", "0"], ["Edit16", "1"]],
    [["Edit15", "4.5"], ["Edit16", "-8"]],
    [["Edit17", "12345678"], ["Edit18", "87654321"], ["Edit19", "12345678"], ["Edit20", "87654321"]],
    [["Edit17", "0"], ["Edit18", "5"], ["Edit19", "0"], ["Edit20", "0"]],
    [["Edit17", "2.5"], ["Edit19", "1e20"]],
    [["Edit21", "1"], ["Edit22", "1"], ["Edit23", "2"], ["Edit24", "2"], ["Edit25", "3"], ["Edit26", "4"]],
    [["RadioGroup1", "1"]],
    [["RadioGroup1", "2"], ["Edit22", "0.5"]],
    [["RadioGroup1", "3"], ["Edit24", "0"], ["Edit25", "0"]],
    [["RadioGroup1", "0"], ["Edit23", "12345.1"], ["Edit24", "2"], ["Edit25", "2"], ["Edit26", "54321.7"]],
    [["Edit21", "0"], ["Edit22", "1000000000.5"], ["Edit23", "1000000000.25"], ["Edit24", "0"], ["Edit25", "1"], ["Edit26", "1"], ["RadioGroup1", "2"]],
  ];

  it("shows what the desktop's form shows, field by field, faded where it fades", () =>
    WithPage("?lang=C", async (page) => {
      const desktop = DesktopAnswers(kCases);
      const names = [...kEdits, ...kLabels, ...kMessageLines];
      for (const [i, entries] of kCases.entries()) {
        await Enter(page, entries);
        const shown = await ShownAll(page, names);
        shown["out of date"] = (await page.$$eval(".out-of-date", (elements) => elements.map((element) => element.id))).sort();
        const expected = Object.fromEntries([...names, "out of date"].map((name) => [name, desktop[i][name]]));
        expected["out of date"].sort();
        assert.deepEqual(shown, expected, `case ${i + 1}: ${JSON.stringify(entries)}`);
      }
    }));
});

describe("screens, schemes and paper", () => {
  // Long answers in every section, and a failure's message.
  const kLongAnswers = [
    ["Edit1", "1234"], ["Edit2", "5678"], ["Edit3", "9999"], ["Edit9", "0.1234567"], ["Edit15", "73513440"], ["Edit16", "99999999"],
    ["Edit17", "12345678"], ["Edit18", "87654321"], ["Edit19", "abc"], ["Edit21", "1234"], ["Edit22", "1000000000.5"], ["Edit23", "1000000000.25"],
  ];
  const kScreens = [
    { width: 360, height: 740, isMobile: true, hasTouch: true },
    { width: 390, height: 844, isMobile: true, hasTouch: true },
    { width: 768, height: 1024, isMobile: true, hasTouch: true },
    { width: 1280, height: 800 },
  ];
  for (const viewport of kScreens) {
    it(`shows every answer whole at ${viewport.width}x${viewport.height}, nothing scrolling sideways`, () =>
      WithPage("?lang=en", async (page) => {
        await Enter(page, kLongAnswers);
        await page.waitForFunction(() => document.getElementById("Label4").textContent.split(" , ").length === 768);
        await WaitForTicks(page, 2);
        const faults = await page.evaluate(() => {
          const answers = [...document.querySelectorAll("#window .answer, #window .message, #window input.field[readonly]")];
          return [
            ...(document.documentElement.scrollWidth > innerWidth ? [`the page is ${document.documentElement.scrollWidth} px wide`] : []),
            ...answers.flatMap((element) => {
              const box = element.getBoundingClientRect();
              return [
                ...(box.left < 0 || box.right > innerWidth ? [`${element.id} stands at ${box.left}..${box.right}`] : []),
                ...(element.scrollWidth > element.clientWidth ? [`${element.id} shows ${element.clientWidth} of ${element.scrollWidth} px`] : []),
              ];
            }),
          ];
        });
        assert.deepEqual(faults, []);
        assert.equal(await Shown(page, "MultipleDivisorMessage"), "waiting for whole numbers");
        if (viewport.width >= 1280) {
          // The window's layout: a fraction's fields one above the other, the row's answers beside its inputs.
          const [numerator, denominator, decimal] = await page.$$eval("#Edit2, #Edit3, #Edit8", (elements) => elements.map((element) => element.getBoundingClientRect().toJSON()));
          assert.equal(numerator.left, denominator.left);
          assert.equal(Math.round(decimal.top), Math.round((numerator.top + denominator.bottom) / 2 - decimal.height / 2));
          return;
        }
        await page.screenshot({ path: `${process.env.NUMLARK_SCREENSHOTS ?? "/tmp"}/numlark-${viewport.width}x${viewport.height}.png`, fullPage: true });
        // Every control a pupil taps takes a finger.
        const small = await page.evaluate(() =>
          [...document.querySelectorAll("input.field, button, summary, select, fieldset.choice label")]
            .filter((element) => element.offsetParent)
            .map((element) => [element.id || element.textContent, element.getBoundingClientRect()])
            .filter(([, box]) => box.width < 44 || box.height < 44)
            .map(([name, box]) => `${name}: ${box.width}x${box.height}`));
        assert.deepEqual(small, []);
        // Reflowed: each fraction still one field above its bar and the other; the row's inputs above its answers.
        const place = (id) => page.$eval(`#${id}`, (element) => element.getBoundingClientRect().toJSON());
        for (const [over, bar, under] of [["Edit2", "Panel1", "Edit3"], ["Edit10", "Panel4", "Edit11"], ["Edit33", "Panel16", "Edit34"]]) {
          const [a, b, c] = [await place(over), await place(bar), await place(under)];
          assert.ok(a.bottom <= b.top && b.bottom <= c.top && a.left === c.left && b.left === a.left, `${over}/${under}`);
        }
        assert.ok((await place("Edit21")).top < (await place("Edit35")).top);
      }, { viewport }));
  }

  it("keeps every field on a phone big enough to read and tap, and calculates there", () =>
    WithPage("?lang=C", async (page) => {
      for (const id of kEdits) {
        const box = await page.$eval(`#${id}`, (input) => {
          input.scrollIntoView({ block: "center", inline: "center" });
          const rect = input.getBoundingClientRect();
          const hit = document.elementFromPoint(rect.left + rect.width / 2, rect.top + rect.height / 2);
          return { height: rect.height, reached: hit === input };
        });
        assert.ok(box.height >= 15, `${id} is ${box.height} px high`);
        assert.ok(box.reached, `${id} cannot be reached`);
      }
      await page.tap("#Edit15");
      await page.keyboard.press("Backspace");
      await page.keyboard.press("Backspace");
      await page.keyboard.type("12", { delay: 100 });
      await WaitForText(page, "Label4", "1 , 2 , 3 , 4 , 6 , 12");
    }, { viewport: { width: 390, height: 844, isMobile: true, hasTouch: true } }));

  it("fits the user guide's pictures to its text on an 800 px screen, in every language", async () => {
    const page = await session.browser.newPage();
    try {
      await page.setViewport({ width: 800, height: 600 });
      for (const guide of ["index", "index_af", "index_de", "index_en", "index_es", "index_fr", "index_nl"]) {
        await page.goto(`${session.site.origin}/help/${guide}.html`, { waitUntil: "load" });
        const pictures = await page.$$eval("img", (images) => images.map((image) => ({
          name: image.getAttribute("src"),
          loaded: image.complete && image.naturalWidth > 0,
          fits: image.getBoundingClientRect().right <= document.body.getBoundingClientRect().right,
          scale: image.width / image.naturalWidth,
        })));
        assert.ok(pictures.length >= 7, guide);
        for (const picture of pictures) {
          assert.ok(picture.loaded && picture.fits, `${guide}: ${picture.name}`);
          // Still legible: the window's 11 px text no smaller than 9 px.
          assert.ok(picture.scale >= 0.8, `${guide}: ${picture.name} at ${picture.scale}`);
        }
        assert.equal(await page.evaluate(() => document.documentElement.scrollWidth <= innerWidth), true, guide);
      }
    } finally {
      await page.close();
    }
  });

  it("has every text at 4.5:1 or more against its background, light and dark", () =>
    WithPage("?lang=C", async (page) => {
      await Enter(page, [["Edit3", "x"], ["Edit15", "12a"], ["Edit9", "abc"]]);
      for (const scheme of ["light", "dark"]) {
        await page.emulateMediaFeatures([{ name: "prefers-color-scheme", value: scheme }]);
        const low = await page.evaluate(() => {
          const rgb = (colour) => colour.match(/[\d.]+/g).map(Number);
          const luminance = ([r, g, b]) => [r, g, b].map((v) => {
            const c = v / 255;
            return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
          }).reduce((sum, c, i) => sum + c * [0.2126, 0.7152, 0.0722][i], 0);
          const background = (element) => {
            for (; element; element = element.parentElement) {
              const colour = rgb(getComputedStyle(element).backgroundColor);
              if (colour.length < 4 || colour[3] > 0) return colour;
            }
            return [255, 255, 255];
          };
          const texts = [...document.querySelectorAll("#window input.field, #window .caption, #window .message, #window .answer, #window legend, #window label, #window button")];
          return texts.filter((element) => element.offsetParent && (element.value ?? element.textContent)).map((element) => {
            const [a, b] = [luminance(rgb(getComputedStyle(element).color)), luminance(background(element))];
            return [element.id || element.textContent, (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05)];
          }).filter(([, ratio]) => ratio < 4.5);
        });
        assert.deepEqual(low, [], scheme);
      }
    }));

  it("prints a worksheet on one page: title, date and name lines, the window with its \"=\" as signs, the working under its heading, without the menu and \"out\"", () =>
    WithPage("?lang=nl", async (page) => {
      await page.keyboard.press("F2");
      await page.click("#AllSteps");
      await page.emulateMediaType("print");
      const hidden = await page.evaluate(() => ["bar", "Button3"].map((id) => getComputedStyle(document.getElementById(id)).display));
      assert.deepEqual(hidden, ["none", "none"]);
      const boxes = await page.$$eval(".equals", (signs) => signs.filter((sign) => getComputedStyle(sign).borderTopStyle !== "none").map((sign) => sign.id));
      assert.deepEqual(boxes, []);
      const working = (await ShownWorking(page)).split("\n")[0];
      assert.ok(working.length > 0);
      const pdf = Buffer.from(await page.pdf({ format: "A4" }));
      assert.equal(pdf.toString("latin1").match(/\/Type\s*\/Page[^s]/g).length, 1);
      const file = join(mkdtempSync(join(tmpdir(), "numlark-")), "page.pdf");
      writeFileSync(file, pdf);
      const printed = spawnSync("pdftotext", ["-layout", file, "-"], { encoding: "utf8" }).stdout.replace(/\s+/g, " ");
      const date = new Intl.DateTimeFormat("nl", { dateStyle: "long" }).format(new Date());
      const heading = JSON.parse(readFileSync(`${kSite}/lang/nl.json`, "utf8")).Numlark["working\u0004the steps of a calculation"];
      for (const text of [`Numlark ${date}`, "Naam:", "9,876", "2469", "2,33333333333333", "1 , 2 , 5 , 10", `${heading} ${working.replace(/\s+/g, " ").slice(0, 30)}`])
        assert.ok(printed.includes(text), `${text} in: ${printed}`);
    }));
});

describe("practice", () => {
  const Verdict = (page, line) => page.$eval(`#${line}`, (element) => [element.dataset.verdict, element.dataset.misconception, element.textContent]);

  it("starts from the address, and its toggle button leaves the answers to the pupil and brings them back", () =>
    WithPage("?lang=C&practice=1", async (page) => {
      assert.equal(await page.$eval("#PracticeMode", (button) => button.getAttribute("aria-pressed")), "true");
      await WaitForTicks(page, 2);
      assert.equal(await page.$eval("#Edit4", (input) => input.value), "");
      assert.equal(await page.$eval("#Edit6", (input) => input.readOnly), false);
      for (const id of ["Label4", "Label6", "Label9", "Label12"])
        assert.equal(await page.$eval(`#${id}`, (element) => element.tagName), "INPUT", id);

      await page.click("#PracticeMode");
      assert.equal(await page.$eval("#PracticeMode", (button) => button.getAttribute("aria-pressed")), "false");
      await WaitForText(page, "Edit4", "21");
      assert.equal(await page.$eval("#Label4", (element) => element.tagName), "OUTPUT");
      assert.equal(await page.$eval("#Edit6", (input) => input.readOnly), true);
    }));

  it("says each check's verdict in the section's message line, with the verdict and the misconception as data", () =>
    WithPage("?lang=C&practice=1", async (page) => {
      await TypeInto(page, "Edit4", "5");
      await TypeInto(page, "Edit5", "9");
      await page.click("#Button1");
      assert.deepEqual(await Verdict(page, "MixedNumberMessage"), ["wrong", "whole-added-to-numerator",
        "Not right yet. The whole part was added to the numerator: multiply the whole part by the denominator first, then add the numerator."]);
      await TypeInto(page, "Edit4", "42");
      await TypeInto(page, "Edit5", "18");
      await page.click("#Button1");
      assert.deepEqual((await Verdict(page, "MixedNumberMessage")).slice(0, 2), ["right", ""]);
      await TypeInto(page, "Edit6", "42");
      await TypeInto(page, "Edit7", "18");
      await page.click("#Button2");
      assert.deepEqual((await Verdict(page, "MixedNumberMessage")).slice(0, 2), ["right-value", "not-lowest-terms"]);

      await TypeInto(page, "Label4", "1 2 10");
      await page.click("#Button7");
      assert.deepEqual(await Verdict(page, "FactorsMessage"), ["wrong", "missing-factor", "Not right yet. 5 is a factor too, and it is missing from the list."]);
      await TypeInto(page, "Label12", "1");
      await page.click("#Button10");
      assert.deepEqual((await Verdict(page, "MultipleDivisorMessage")).slice(0, 2), ["wrong", "common-not-highest"]);
      // 3 3/9 + 2 2/3 added across: 38/12.
      await TypeInto(page, "Edit33", "38");
      await page.click("#Button11");
      assert.deepEqual(await Verdict(page, "ArithmeticMessage"), ["incomplete", "", "Fill in the denominator of the reduced result with a number."]);
      await TypeInto(page, "Edit34", "12");
      await page.click("#Button11");
      assert.deepEqual((await Verdict(page, "ArithmeticMessage")).slice(0, 2), ["wrong", "added-across"]);
      // The line is an alert: screen readers announce each verdict.
      assert.equal(await page.$eval("#ArithmeticMessage", (element) => element.getAttribute("role")), "alert");
    }));

  it("gives the working as hints, the answer's step only after a check", () =>
    WithPage("?lang=C&practice=1", async (page) => {
      await page.focus("#Edit15");
      await page.keyboard.press("F2");
      await page.waitForFunction(() => document.querySelectorAll("#working li").length > 0);
      assert.ok((await ShownWorking(page)).includes("1 × 10, 2 × 5"), await ShownWorking(page));
      assert.equal(await page.$eval("#NextStep", (button) => button.textContent), "hint");
      assert.equal(await page.$eval("#AllSteps", (button) => button.hidden), true);
      const UncoverAll = async () => {
        while (!(await page.$eval("#NextStep", (button) => button.disabled))) await page.click("#NextStep");
        return ShownWorking(page);
      };
      const before = await UncoverAll();
      assert.ok(!before.includes("So the factors of 10 are"), before);
      await TypeInto(page, "Label4", "1 2 10");
      await page.click("#Button7");
      // Opened again at the factor pairs, where 5 shows.
      await page.waitForFunction(() => !document.querySelector("#NextStep").disabled);
      assert.equal(await page.$$eval("#working li", (steps) => steps.length), 1);
      const after = await UncoverAll();
      assert.ok(after.includes("So the factors of 10 are 1, 2, 5, 10."), after);
    }));
});
