// The browser's storage saying no: a picture it refuses (the site's quota reached, set low through
// the developer tools' protocol) stays unsaved, with its mark, the question before leaving and a
// notice of what to do; and of two tabs saving one name, the later asks before it replaces the
// other's picture.
import assert from "node:assert/strict";
import {after, before, test} from "node:test";

import * as t from "./support.mjs";

let server, browser;
before(async () => {
  server = await t.serveSite();
  browser = await t.launchBrowser();
});
after(async () => {
  await browser?.close();
  server?.stop();
});

// Answers the page's questions (window.confirm and the leave question) and notes them.
function answering(page, accept) {
  const asked = [];
  page.on("dialog", async (dialog) => {
    asked.push(dialog.type() === "beforeunload" ? "leave" : dialog.message());
    if (accept.shift?.() ?? accept) await dialog.accept();
    else await dialog.dismiss();
  });
  return asked;
}

test("a picture the full storage refuses keeps its mark, the page asks before it is left, and the notice says what to do", async () => {
  const page = await t.newPage(browser);
  await t.openEdition(page, server.url, "12");
  // The site's worker has kept its files first, so the quota counts them.
  await page.evaluate(async () => {
    const worker = (await navigator.serviceWorker.ready).active;
    if (worker.state !== "activated") await new Promise((resolve) => worker.addEventListener("statechange", resolve));
  });
  const cdp = await page.context().newCDPSession(page);
  const origin = new URL(server.url).origin;
  const {usage} = await page.evaluate(() => navigator.storage.estimate());
  await cdp.send("Storage.overrideQuotaForOrigin", {origin, quotaSize: usage + 64});

  await t.playInPage(page, "12", [...t.newPicture("12", "full"), {click: [200, 200]}, {key: "F3"}, {click: [300, 250]}, {key: "S"}]);
  await page.locator("#notice").waitFor({state: "visible"});
  const said = await page.locator("#notice").innerText();
  assert.match(said, /full\.SSF could not be kept: the browser's storage for this site is full/);
  assert.match(said, /Download SSF/);
  assert.match(said, /free space/);
  await t.afterTicks(page, 300);  // a title look or more
  assert.equal(await page.title(), "Tintwell 12 - full *");
  assert.deepEqual(await page.evaluate(async () => (await PictureStorage.open()).all()), []);

  const asked = answering(page, false);
  await page.close({runBeforeUnload: true});
  await t.afterTicks(page, 5);
  assert.deepEqual(asked, ["leave"]);

  // With room again, the next S is kept and the mark goes.
  await cdp.send("Storage.overrideQuotaForOrigin", {origin});
  await t.press(page, "S");
  await page.evaluate(() => window.tintwell.folder.idle());
  await page.waitForFunction(() => document.title === "Tintwell 12 - full");
  assert.deepEqual((await page.evaluate(async () => (await PictureStorage.open()).all())).map((r) => r.name), ["full.SSF"]);
  await page.context().close();
});

test("of two tabs saving one name, the later asks before it replaces the picture the other stored since it read it", async () => {
  const first = await t.newPage(browser);
  await t.openEdition(first, server.url, "12");
  const second = await first.context().newPage();
  await t.openEdition(second, server.url, "12");
  await t.playInPage(first, "12", [...t.newPicture("12", "cat"), {click: [100, 100]}, {key: "S"}]);
  await first.evaluate(() => window.tintwell.folder.idle());
  const stored = await t.storedPicture(first, "cat.SSF");

  // The second tab never read the first's cat: it asks, and No keeps the first's picture.
  const answers = [false, true];
  const asked = answering(second, answers);
  await t.playInPage(second, "12", [...t.newPicture("12", "cat"), {click: [300, 300]}, {key: "S"}]);
  await second.evaluate(() => window.tintwell.folder.idle());
  assert.equal(asked.length, 1);
  assert.match(asked[0], /Another tab saved cat\.SSF after this tab read it/);
  await t.afterTicks(second, 300);
  assert.equal(await second.title(), "Tintwell 12 - cat *");
  const kept = await second.evaluate(async () => (await PictureStorage.open()).all());
  assert.ok(Buffer.from(kept[0].bytes).equals(stored), "the first tab's picture stays");

  // Asked again at the next S; Yes replaces it, and the mark goes.
  await t.press(second, "S");
  await second.evaluate(() => window.tintwell.folder.idle());
  assert.equal(asked.length, 2);
  await second.waitForFunction(() => document.title === "Tintwell 12 - cat");
  const replaced = await second.evaluate(async () => (await PictureStorage.open()).all());
  assert.ok(!Buffer.from(replaced[0].bytes).equals(stored), "the second tab's picture replaced it");
  // A tab that has read the picture saves it again without a question.
  await t.press(second, "S");
  await second.evaluate(() => window.tintwell.folder.idle());
  assert.equal(asked.length, 2);
  await first.context().close();
});
