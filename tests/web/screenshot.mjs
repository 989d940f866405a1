// Takes the README's picture of the web page in headless Chromium: the
// window as it starts, with the working of the arithmetic row beside it.
// Usage: node screenshot.mjs OUTPUT.png [query, default ?lang=en]
import { OpenPage, StartBrowser, WaitForTicks } from "./browser.mjs";

const [output, query = "?lang=en"] = process.argv.slice(2);
if (!output) throw new Error("usage: node screenshot.mjs OUTPUT.png [?lang=xx]");
const session = await StartBrowser();
try {
  const { page, close } = await OpenPage(session, query, { viewport: { width: 1320, height: 740 } });
  await page.focus("#Edit21");
  await page.keyboard.press("F2");
  await page.click("#AllSteps");
  await page.focus("#Edit21");
  await WaitForTicks(page, 2);
  await page.screenshot({ path: output });
  await close();
  console.log(`saved ${output}`);
} finally {
  await session.close();
}
