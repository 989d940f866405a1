// New exercises and a teacher's set on the page, in headless Chromium: the
// NewExercise button and the Level choice, ?seed= drawing the same exercises
// as the desktop, ?set= worked through with its progress and tally, and a
// set's errors said in the page's language.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";

import { OpenPage, Shown, ShownAll, StartBrowser, WaitForText } from "./browser.mjs";

let session;
before(async () => { session = await StartBrowser(); });
after(async () => { await session?.close(); });

async function WithPage(query, test) {
  const opened = await OpenPage(session, query);
  try {
    await test(opened.page);
    assert.deepEqual(opened.errors, []);
  } finally {
    await opened.close();
  }
}

const kArithmetic = ["Edit21", "Edit22", "Edit23", "Edit24", "Edit25", "Edit26"];
const Operation = (page) => page.$$eval("#RadioGroup1 input", (inputs) => inputs.findIndex((input) => input.checked));
const Values = async (page, ids) => Object.values(await ShownAll(page, ids));

describe("new exercises", () => {
  // The same draws as the desktop's form from seed 42 (tests/exercise_test.cpp):
  // the page's standard library is another, its exercises are the same.
  it("fills the section last used, at the level chosen, the same from the same seed as the desktop", () =>
    WithPage("?lang=C&seed=42", async (page) => {
      assert.deepEqual(await page.$$eval("#Level option", (options) => options.map((option) => [option.value, option.textContent])), [
        ["1", "level 1: like denominators up to 10"],
        ["2", "level 2: unlike denominators up to 12, mixed numbers"],
        ["3", "level 3: negative and larger numbers"],
      ]);
      assert.equal(await page.$eval("#Level", (select) => select.getAttribute("aria-label")), "level of new exercises");
      assert.equal(await Shown(page, "NewExercise"), "new exercise");
      await page.focus("#Edit21");
      await page.click("#NewExercise");
      assert.deepEqual(await Values(page, kArithmetic), ["0", "3", "5", "0", "1", "5"]);
      assert.equal(await Operation(page), 0);
      await page.focus("#Edit9");
      await page.click("#NewExercise");
      assert.equal(await Shown(page, "Edit9"), "0.5");
      // The tick answers it, as anything typed.
      await WaitForText(page, "Edit10", "1");
      await page.select("#Level", "2");
      await page.focus("#Edit23");
      await page.click("#NewExercise");
      assert.deepEqual(await Values(page, kArithmetic), ["1", "1", "8", "0", "1", "2"]);
      assert.equal(await Operation(page), 1);
      assert.equal(await Shown(page, "SetProgress"), "");
    }));
});

describe("a teacher's set", () => {
  it("is worked through in order from the page's address, its progress and tally shown", () =>
    WithPage(`?lang=C&set=${encodeURIComponent("1/2 ÷ 1/3; 2 3/4 improper")}`, async (page) => {
      assert.deepEqual(await Values(page, kArithmetic), ["0", "1", "2", "0", "1", "3"]);
      assert.equal(await Operation(page), 3);
      assert.equal(await Shown(page, "SetProgress"), "exercise 1 of 2, right at the first try: 0");
      assert.equal(await page.$eval("#SetProgress", (element) => element.getAttribute("role")), "status");
      await page.click("#NewExercise");
      assert.deepEqual(await Values(page, ["Edit1", "Edit2", "Edit3"]), ["2", "3", "4"]);
      assert.equal(await Shown(page, "SetProgress"), "exercise 2 of 2, right at the first try: 0");
      await page.click("#NewExercise");
      assert.equal(await Shown(page, "SetProgress"), "set done: 0 of 2 right at the first try");
    }));

  it("that cannot be read says each part's error in the page's language and fills nothing", () =>
    WithPage(`?lang=de&set=${encodeURIComponent("lcm 8 12; 0.75 lowest; factors")}`, async (page) => {
      await page.waitForSelector("#error-box[open]");
      assert.equal(await Shown(page, "error-text"),
        "Aufgabe 2: '0.75' ist kein Bruch wie 3/4.\nAufgabe 3 ist nicht lesbar: 'factors'.");
      assert.deepEqual(await Values(page, ["Edit17", "Edit18"]), ["12", "15"]);
      assert.equal(await Shown(page, "SetProgress"), "");
    }));

  it("prints as a worksheet, and its answers with their working from a page of their own", () =>
    WithPage(`?lang=C&set=${encodeURIComponent("2 3/4 improper; 1/2 + 1/3")}`, async (page) => {
      await page.evaluate(() => {
        window.print = () => {};
        document.getElementById("printset1").click();
      });
      assert.deepEqual(await page.$$eval("#set-exercises li", (items) => items.map((item) => item.textContent)),
        ["Write 2 3/4 as an improper fraction.", "1/2 + 1/3 ="]);
      const answers = await page.$$eval("#set-answers li", (items) => items.map((item) => item.textContent));
      assert.equal(answers.length, 2);
      assert.match(answers[0], /^Write 2 3\/4 as an improper fraction\. 11\/4\S/);
      assert.match(answers[1], /^1\/2 \+ 1\/3 = 5\/6\S/);
      await page.emulateMediaType("print");
      const shown = await page.evaluate(() => ({
        window: getComputedStyle(document.getElementById("layout")).display,
        sheet: getComputedStyle(document.getElementById("set-sheet")).display,
        answersOnANewPage: getComputedStyle(document.getElementById("set-answers-title")).breakBefore,
      }));
      assert.deepEqual(shown, { window: "none", sheet: "block", answersOnANewPage: "page" });
    }));
});
