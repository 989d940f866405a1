// Headless Chromium, the system's own (Debian's chromium), driven by
// puppeteer-core; and the site served on 127.0.0.1 as any static host would.
import { spawnSync } from "node:child_process";
import { existsSync } from "node:fs";
import { dirname, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import puppeteer from "puppeteer-core";

import { Serve } from "./server.mjs";

const kRepository = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
export const kSite = resolve(process.env.NUMLARK_SITE ?? `${kRepository}/build-web-page/site`);
export const kFormAnswers = resolve(process.env.NUMLARK_FORM_ANSWERS ?? `${kRepository}/build-test/tests/form_answers`);
const kChromium = process.env.NUMLARK_CHROMIUM ?? "/usr/bin/chromium";

export async function StartBrowser() {
  if (!existsSync(`${kSite}/index.html`)) throw new Error(`no site in ${kSite}: run scripts/web.sh build first`);
  const site = await Serve(kSite);
  const browser = await puppeteer.launch({
    executablePath: kChromium,
    headless: true,
    // As root in a container the browser's own sandbox cannot start.
    args: ["--no-sandbox", "--disable-dev-shm-usage", "--lang=en-US"],
  });
  return {
    site,
    browser,
    async close() {
      await browser.close();
      await site.close();
    },
  };
}

// A fresh private profile (no cache, no service worker), or the browser's
// own, and a page in it, opened on the site with the given query; every
// request the page makes is recorded.
export async function OpenPage(session, query = "", { viewport = { width: 1280, height: 800 }, ownProfile = false } = {}) {
  const context = ownProfile ? session.browser.defaultBrowserContext() : await session.browser.createBrowserContext();
  const page = await context.newPage();
  const requests = [];
  const errors = [];
  page.on("request", (request) => requests.push(request.url()));
  page.on("pageerror", (error) => errors.push(error.message));
  page.on("console", (message) => message.type() === "error" && errors.push(message.text()));
  await page.setViewport(viewport);
  await page.goto(`${session.site.origin}/${query}`);
  await page.waitForSelector("html[data-ready]");
  return { page, context, requests, errors, close: () => (ownProfile ? page.close() : context.close()) };
}

// The text a control shows: an input's value, any other element's text.
export function Shown(page, id) {
  return page.$eval(`#${id}`, (element) => ("value" in element && element.tagName === "INPUT" ? element.value : element.textContent));
}

export function ShownAll(page, ids) {
  return page.evaluate(
    (names) => Object.fromEntries(names.map((name) => {
      const element = document.getElementById(name);
      return [name, element.tagName === "INPUT" ? element.value : element.textContent];
    })),
    ids,
  );
}

// Waits until the control shows the text.
export async function WaitForText(page, id, text, timeout = 5000) {
  try {
    await page.waitForFunction(
      (name, expected) => {
        const element = document.getElementById(name);
        return (element.tagName === "INPUT" ? element.value : element.textContent) === expected;
      },
      { timeout },
      id,
      text,
    );
  } catch {
    throw new Error(`#${id} shows ${JSON.stringify(await Shown(page, id))}, not ${JSON.stringify(text)}`);
  }
}

// Waits until the page's form has ticked so many more times (page.js counts
// its ticks), however slowly the machine runs them.
export async function WaitForTicks(page, count) {
  const start = await page.evaluate(() => ticks);
  await page.waitForFunction((until) => ticks >= until, {}, start + count);
}

// Puts texts into fields as one edit each, as a paste does, and choices on
// the operation, in order; then lets the form tick three times.
export async function Enter(page, entries) {
  await page.evaluate((pairs) => {
    for (const [name, text] of pairs) {
      if (name === "RadioGroup1") {
        document.querySelectorAll("#RadioGroup1 input")[Number(text)].click();
      } else {
        const input = document.getElementById(name);
        input.value = text;
        input.dispatchEvent(new Event("input", { bubbles: true }));
      }
    }
  }, entries);
  await WaitForTicks(page, 3);
}

// What the desktop's form shows after each case, in order (tests/form_answers.cpp).
export function DesktopAnswers(cases, separator = ".") {
  const input = cases.map((entries) => entries.flat().join("\t")).join("\n") + "\n";
  const run = spawnSync(kFormAnswers, [separator], { input, encoding: "utf8" });
  if (run.status !== 0) throw new Error(`${kFormAnswers} failed: ${run.stderr}`);
  return run.stdout.trim().split("\n").map((line) => JSON.parse(line));
}
