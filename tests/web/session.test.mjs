// The host session on the page: undo and redo from the page's buttons and from the keys, the
// unsaved mark in the page's title, and the browser's own question before a page with unsaved
// changes is left.
import assert from "node:assert/strict";
import {test} from "node:test";

import * as t from "./support.mjs";

let server, browser;
t.shareSiteAndBrowser((s, b) => ([server, browser] = [s, b]));

async function picture(page) {
  return t.pictureArea(await t.screenOf(page));
}

async function expectPicture(page, expected, what) {
  await t.afterTicks(page, 5);
  assert.deepEqual(t.differences(638, await picture(page), expected), [], what);
}

test("Undo and Redo, from the buttons and from Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z, step the picture back and forth", async () => {
  const page = await t.newPage(browser);
  await t.openEdition(page, server.url, "12");
  await t.playInPage(page, "12", t.newPicture("12", "pic"));
  const empty = await picture(page);
  await t.click(page, "12", 200, 200);
  await t.playInPage(page, "12", [{key: "F3"}, {click: [300, 250]}]);
  const drawn = await picture(page);
  assert.ok(drawn.filter((c) => c !== 0).length > 20);

  await page.click("#undo");
  await t.afterTicks(page, 5);
  const dotOnly = await picture(page);
  assert.ok(dotOnly.filter((c) => c !== 0).length === 1, "the circle is undone, the dot stays");
  await page.click("#undo");
  await expectPicture(page, empty, "both undone");
  await page.click("#redo");
  await expectPicture(page, dotOnly, "the dot redone");
  await page.keyboard.press("Control+y");
  await expectPicture(page, drawn, "the circle redone with Ctrl+Y");
  await page.keyboard.press("Control+z");
  await expectPicture(page, dotOnly, "the circle undone with Ctrl+Z");
  await page.keyboard.press("Control+Shift+Z");
  await expectPicture(page, drawn, "the circle redone with Ctrl+Shift+Z");
  assert.deepEqual(page.consoleErrors, []);
  await page.context().close();
});

test("the title shows the picture with the unsaved mark, and leaving with unsaved changes asks first", async () => {
  const page = await t.newPage(browser);
  await t.openEdition(page, server.url, "13");
  await t.playInPage(page, "13", t.newPicture("13", "cat"));
  await page.waitForFunction(() => document.title === "Tintwell 13 - cat");
  await t.click(page, "13", 100, 100);
  await page.waitForFunction(() => document.title === "Tintwell 13 - cat *");

  // The browser asks; staying keeps the page.
  const asked = [];
  page.on("dialog", async (dialog) => {
    asked.push(dialog.type());
    await dialog.dismiss();
  });
  await page.close({runBeforeUnload: true});
  await t.afterTicks(page, 5);
  assert.deepEqual(asked, ["beforeunload"]);
  assert.equal(page.isClosed(), false);

  // Saved: the mark goes, and the page closes without a question.
  await t.press(page, "S");
  await page.waitForFunction(() => document.title === "Tintwell 13 - cat");
  await page.evaluate(() => window.tintwell.folder.idle());
  const closed = new Promise((resolve) => page.once("close", resolve));
  await page.close({runBeforeUnload: true});
  await closed;
  assert.deepEqual(asked, ["beforeunload"]);
  assert.deepEqual(page.consoleErrors, []);
  await page.context().close();
});
