// The page's faults: a call of the program into the page that throws shows the failure page with
// the reason and Download SSF of the picture as it stands, and the program waits for good.
import assert from "node:assert/strict";
import {test} from "node:test";

import * as t from "./support.mjs";

let server, browser;
t.shareSiteAndBrowser((s, b) => ([server, browser] = [s, b]));

test("a page call that throws shows the failure page with its reason, and Download SSF gives the picture as it stands", async () => {
  const page = await t.newPage(browser);
  await t.openEdition(page, server.url, "12");
  await t.playInPage(page, "12", [...t.newPicture("12", "cat"), {click: [100, 100]}, {click: [120, 110]}]);
  // The browser refuses the title: showTitle, told at every look at the title, throws inside
  // the program's tick.
  await page.evaluate(() => Object.defineProperty(document, "title", {set() {
    throw new Error("the title is locked");
  }, get: () => "locked", configurable: true}));
  await page.locator("#failure").waitFor({state: "visible"});
  assert.equal(await page.locator("#failure-reason").innerText(), "Tintwell stopped: a part of the page failed.");
  assert.match(await page.locator("#failure-detail").innerText(), /^The page's showTitle gave an error \(the title is locked\)\. Download SSF keeps/);
  // The program waits for good: no tick goes by.
  const ticks = await page.evaluate(() => window.tintwell.ticks());
  await page.waitForTimeout(100);
  assert.equal(await page.evaluate(() => window.tintwell.ticks()), ticks);

  const file = await t.downloaded(page, () => page.locator("#failure-download").click());
  assert.equal(file.name, "cat.SSF");
  const text = file.bytes.toString("latin1");
  assert.ok(text.includes(" 100  100 ") && text.includes(" 120  110 "), text);
  assert.deepEqual(page.consoleErrors, []);
  await page.context().close();
});
