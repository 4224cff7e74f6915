// The page's faults: a call of the program into the page that throws shows the failure page with
// the reason and Download SSF of the picture as it stands, and the program waits for good; a
// program file that is not the one the page's build made is never run; storage that cannot be
// read is named as the cause.
import assert from "node:assert/strict";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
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

test("a program file of another build, or a changed one, is refused in plain words and never run", async () => {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), "tintwell-site-"));
  try {
    const twelve = fs.readFileSync(path.join(t.site, "tint12.wasm"));
    // A custom section at the end: still a program file the browser runs, but not the build's.
    const changed = Buffer.concat([twelve, Buffer.from([0, 5, 4, ...Buffer.from("note")])]);
    const wrong = [
      ["another edition's", fs.readFileSync(path.join(t.site, "tint13.wasm"))],
      ["one with a section more", changed],
    ];
    for (const [what, bytes] of wrong) {
      const folder = path.join(root, what.replace(/\W+/g, "-"));
      fs.cpSync(t.site, folder, {recursive: true});
      fs.writeFileSync(path.join(folder, "tint12.wasm"), bytes);
      const server = await t.serveSite(folder);
      try {
        const page = await t.newPage(browser);
        await page.goto(`${server.url}tint12.html`);
        await page.locator("#failure").waitFor({state: "visible"});
        assert.equal(await page.locator("#failure-reason").innerText(),
                     "Tintwell could not be started: its program file is not the one this page was made with.", what);
        assert.match(await page.locator("#failure-detail").innerText(), /another build, or a damaged one/, what);
        assert.equal(await page.evaluate(() => window.tintwell.firstScreenMs), null, `${what}: never run`);
        await page.context().close();
      } finally {
        server.stop();
      }
    }
  } finally {
    fs.rmSync(root, {recursive: true, force: true});
  }
});

test("storage that opens but cannot be read is named as such, not blamed on a missing IndexedDB", async () => {
  const page = await t.newPage(browser);
  await page.context().addInitScript(() => (IDBObjectStore.prototype.openCursor = () => {
    throw new DOMException("The database is damaged.", "UnknownError");
  }));
  await page.goto(`${server.url}tint12.html`);
  await page.locator("#failure").waitFor({state: "visible"});
  assert.equal(await page.locator("#failure-reason").innerText(), "The pictures kept in this browser could not be read.");
  assert.match(await page.locator("#failure-detail").innerText(), /gave an error: The database is damaged\./);
  assert.doesNotMatch(await page.locator("#failure").innerText(), /IndexedDB is not available/);
  await page.context().close();
});
