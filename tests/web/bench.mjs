// The web page's speed in headless Chromium, on the built site:
//   - the first answer: from the start of navigation until the first tick's
//     answers are on the page, from an empty cache and then from the
//     service worker's;
//   - each section's typical and worst known inputs: what one entry costs,
//     the form taking the texts, its tick and the page's mirror of the
//     changes (two inputs alternate, so every tick calculates);
//   - the steady tick: a tick with nothing changed, and its mirror.
// The browser compiles the form quickly first and well once it has run for
// a while, as it has within a second or two of use: every figure but the
// first answer is taken after the same work has run untimed first.
// Prints a Markdown table. Usage: node bench.mjs [runs of the first answer, default 5]
import { OpenPage, StartBrowser } from "./browser.mjs";

const runs = Number(process.argv[2] ?? 5);
const kMegabyteOfDigits = "7".repeat(1 << 20);

const Arithmetic = (d1, d2) => [["Edit21", "3"], ["Edit22", "3"], ["Edit23", d1], ["Edit24", "2"], ["Edit25", "2"], ["Edit26", d2]];

// Each input is one or more alternatives of entries.
const kInputs = [
  ["mixed number", "typical", [[["Edit1", "5"], ["Edit2", "1"], ["Edit3", "4"]], [["Edit1", "7"], ["Edit2", "2"], ["Edit3", "3"]]]],
  ["mixed number", "9999 9999/9999", [[["Edit1", "9999"], ["Edit2", "9999"], ["Edit3", "9999"]], [["Edit1", "9998"], ["Edit2", "9999"], ["Edit3", "9999"]]]],
  ["improper fraction", "typical", [[["Edit4", "22"], ["Edit5", "7"]], [["Edit4", "45"], ["Edit5", "12"]]]],
  ["improper fraction", "1/2147483647", [[["Edit5", "2147483647"], ["Edit4", "1"]], [["Edit5", "2147483647"], ["Edit4", "3"]]]],
  ["decimal number", "typical", [[["Edit9", "0.75"]], [["Edit9", "2.5"]]]],
  ["decimal number", ".5586971", [[["Edit9", ".5586971"]], [["Edit9", ".2575027"]]]],
  ["decimal number", "1e-9 and 1e-300", [[["Edit9", "1e-9"]], [["Edit9", "1e-300"]]]],
  ["factors", "typical", [[["Edit15", "360"]], [["Edit15", "48"]]]],
  ["factors", "99999999 and 73513440", [[["Edit15", "99999999"]], [["Edit15", "73513440"]]]],
  ["prime factors", "typical", [[["Edit16", "360"]], [["Edit16", "97"]]]],
  ["prime factors", "18446743979220271189", [[["Edit16", "18446743979220271189"]], [["Edit16", "18446743979220271187"]]]],
  ["common multiple", "typical", [[["Edit17", "12"], ["Edit18", "15"]], [["Edit17", "8"], ["Edit18", "6"]]]],
  ["common multiple", "12345678 87654321", [[["Edit17", "12345678"], ["Edit18", "87654321"]], [["Edit17", "12345679"], ["Edit18", "87654321"]]]],
  ["common divisor", "typical", [[["Edit19", "12"], ["Edit20", "15"]], [["Edit19", "8"], ["Edit20", "6"]]]],
  ["common divisor", "12345678 87654321", [[["Edit19", "12345678"], ["Edit20", "87654321"]], [["Edit19", "12345679"], ["Edit20", "87654321"]]]],
  ["arithmetic", "typical", [Arithmetic("4", "3"), Arithmetic("5", "3")]],
  ["arithmetic", "12345.1 and 54321.7", [Arithmetic("12345.1", "54321.7"), Arithmetic("12345.3", "54321.7")]],
  ["arithmetic", "100000.1 and 100000.3", [Arithmetic("100000.1", "100000.3"), Arithmetic("100000.3", "100000.1")]],
  ["hostile", "a megabyte of digits as a fraction's denominator", [[["Edit5", kMegabyteOfDigits]], [["Edit5", `${kMegabyteOfDigits}1`]]]],
];

const Median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const Fixed = (ms) => (ms >= 10 ? ms.toFixed(0) : ms.toFixed(ms >= 1 ? 1 : 3));
const Micro = (ms) => `${(ms * 1000).toFixed(ms >= 0.01 ? 0 : 1)} µs`;

const session = await StartBrowser();
try {
  // The first answer, from an empty cache, then with the page's files kept.
  const cold = [];
  const warm = [];
  for (let run = 0; run < runs; ++run) {
    const opened = await OpenPage(session, "?lang=C");
    const firstAnswer = () => opened.page.evaluate(() => performance.getEntriesByName("numlark-first-answer")[0].startTime);
    cold.push(await firstAnswer());
    await opened.page.evaluate(() => navigator.serviceWorker.ready);
    await opened.page.reload();
    await opened.page.waitForSelector("html[data-ready]");
    warm.push(await firstAnswer());
    await opened.close();
  }

  const opened = await OpenPage(session, "?lang=C");
  // In the page, with its own form and mirror (page.js).
  const timed = await opened.page.evaluate(async (inputs) => {
    const Mean = (iterations, once) => {
      for (let i = 0; i < iterations; ++i) once(i);
      // The browser's timer is coarse (0.1 ms) in a page that is not
      // isolated from other origins: many short runs add up to a true mean.
      let total = 0;
      for (let i = 0; i < iterations; ++i) {
        const start = performance.now();
        once(i);
        total += performance.now() - start;
      }
      return total / iterations;
    };
    // At rest on the start values, ticks with nothing to do.
    const steady = Mean(20000, () => {
      form.tick();
      Mirror();
    });
    const results = [];
    for (const [section, input, alternatives] of inputs) {
      const ms = Mean(section === "hostile" ? 10 : 500, (i) => {
        const entries = alternatives[i % alternatives.length];
        for (const [name, text] of entries) form.type(name, text);
        form.tick();
        Mirror();
      });
      results.push([section, input, ms]);
    }
    return { results, steady };
  }, kInputs);
  await opened.close();

  console.log(`Chromium ${(await session.browser.version()).replace(/^.*\//, "")}, headless, ${runs} runs of the first answer\n`);
  console.log("| what | time |");
  console.log("| --- | --- |");
  console.log(`| first answer after navigation, empty cache (median, worst) | ${Fixed(Median(cold))} ms, ${Fixed(Math.max(...cold))} ms |`);
  console.log(`| first answer after navigation, from the service worker (median, worst) | ${Fixed(Median(warm))} ms, ${Fixed(Math.max(...warm))} ms |`);
  console.log(`| steady tick | ${Micro(timed.steady)} |`);
  for (const [section, input, ms] of timed.results) console.log(`| ${section}: ${input} | ${Micro(ms)} |`);
} finally {
  await session.close();
}
