// The browser's storage saying no: a picture it refuses (the site's quota reached, set low through
// the developer tools' protocol) stays unsaved, with its mark, the question before leaving and a
// notice of what to do; and of two tabs saving one name, the later asks before it replaces the
// other's picture.
import assert from "node:assert/strict";
import {test} from "node:test";

import * as t from "./support.mjs";

let server, browser;
t.shareSiteAndBrowser((s, b) => ([server, browser] = [s, b]));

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
  assert.deepEqual(await page.evaluate(async () => (await (await import("./picture-storage.js")).open()).all()), []);

  const asked = answering(page, false);
  await page.close({runBeforeUnload: true});
  await t.afterTicks(page, 5);
  assert.deepEqual(asked, ["leave"]);

  // With room again, the next S is kept and the mark goes.
  await cdp.send("Storage.overrideQuotaForOrigin", {origin});
  await t.press(page, "S");
  await page.evaluate(() => window.tintwell.folder.idle());
  await page.waitForFunction(() => document.title === "Tintwell 12 - full");
  assert.deepEqual((await page.evaluate(async () => (await (await import("./picture-storage.js")).open()).all())).map((r) => r.name), ["full.SSF"]);
  await page.context().close();
});

// The stored bytes of a picture, or null.
async function stored(page, name) {
  const record = (await page.evaluate(async () => (await (await import("./picture-storage.js")).open()).all())).find((r) => r.name === name);
  return record ? Buffer.from(Object.values(record.bytes)) : null;
}

// Waits until the tab's folder holds the stored copy of a picture (a refresh has taken it in).
async function folderCaughtUp(page, name) {
  for (;;) {
    const [local, kept] = [await t.storedPicture(page, name).catch(() => null), await stored(page, name)];
    if (local && kept && local.equals(kept)) return;
    await t.afterTicks(page, 20);
  }
}

test("of two tabs saving one name, the later asks before it replaces the picture the other stored since it read it", async () => {
  const [first, second] = await t.twoTabs(browser, server.url, ["12", "12"]);
  await t.savedDot(first, "12", "cat", [100, 100]);
  const firstCat = await stored(first, "cat.SSF");

  // The second tab never read the first's cat: it asks, and Cancel keeps the first's picture.
  await t.playInPage(second, "12", [...t.newPicture("12", "cat"), {click: [300, 300]}, {key: "S"}]);
  assert.match(await t.answerQuestion(second, "Cancel"), /Another tab saved cat\.SSF after this tab read it/);
  await second.evaluate(() => window.tintwell.folder.idle());
  await t.afterTicks(second, 300);
  assert.equal(await second.title(), "Tintwell 12 - cat *");
  assert.ok((await stored(second, "cat.SSF")).equals(firstCat), "the first tab's picture stays");

  // Asked again at the next S; Replace replaces it, and the mark goes.
  await t.press(second, "S");
  await t.answerQuestion(second, "Replace");
  await second.evaluate(() => window.tintwell.folder.idle());
  await second.waitForFunction(() => document.title === "Tintwell 12 - cat");
  assert.ok(!(await stored(second, "cat.SSF")).equals(firstCat), "the second tab's picture replaced it");
  // A tab that has saved the picture saves it again without a question.
  await t.press(second, "S");
  await second.evaluate(() => window.tintwell.folder.idle());
  assert.equal(await second.locator("#unsaved-question[open]").count(), 0);
  await first.context().close();
});

test("switching back to a tab never counts the other tab's picture as read: the save asks, and Save as keeps both", async () => {
  const [a, b] = await t.twoTabs(browser, server.url, ["12", "12"]);
  // Tab A: New duo, draw, S.
  await t.savedDot(a, "12", "duo", [100, 100]);
  // Tab B: Load duo, draw, S; no question, for B has loaded A's picture.
  await t.switchTab(a, b);
  await folderCaughtUp(b, "duo.SSF");
  await t.playInPage(b, "12", [{click: t.screens["12"].loadItem}, {type: "duo"}, {key: "Enter"}, {click: [300, 300]}, {key: "S"}]);
  await b.evaluate(() => window.tintwell.folder.idle());
  assert.equal(await b.locator("#unsaved-question[open]").count(), 0);
  await b.waitForFunction(() => document.title === "Tintwell 12 - duo");
  const ofB = await stored(b, "duo.SSF");
  assert.ok(ofB.includes(" 300  300 "), "B's stroke is stored");

  // Back to A, which takes B's copy into its list, then draws on its own duo and saves.
  await t.switchTab(b, a);
  await folderCaughtUp(a, "duo.SSF");
  await t.playInPage(a, "12", [{click: [200, 200]}, {key: "S"}]);
  assert.match(await t.answerQuestion(a, "Cancel"), /Another tab saved duo\.SSF after this tab read it/);
  await a.evaluate(() => window.tintwell.folder.idle());
  assert.ok((await stored(a, "duo.SSF")).equals(ofB), "B's strokes are still there");
  await t.afterTicks(a, 300);
  assert.equal(await a.title(), "Tintwell 12 - duo *");

  // Save as: the program asks for a name, and A's picture is kept beside B's.
  await t.press(a, "S");
  await t.answerQuestion(a, "Save as\u2026");
  await t.afterTicks(a, 10);
  await t.playInPage(a, "12", [{type: "duo2"}, {key: "Enter"}]);
  await a.evaluate(() => window.tintwell.folder.idle());
  await a.waitForFunction(() => document.title === "Tintwell 12 - duo2");
  const ofA = await stored(a, "duo2.SSF");
  assert.ok(ofA.includes(" 100  100 ") && ofA.includes(" 200  200 ") && !ofA.includes(" 300  300 "), "A's picture as A drew it");
  assert.ok((await stored(a, "duo.SSF")).equals(ofB));
  assert.deepEqual(a.consoleErrors, []);
  await a.context().close();
});

// Records put into one of the page's databases as another program (or an old build) might have
// left them, then the page opened again.
async function withRecords(page, database, store, records) {
  await page.evaluate(async ([name, storeName, entries]) => {
    const PictureStorage = await import("./picture-storage.js");
    const db = await PictureStorage.database(name, storeName);
    const transaction = db.transaction(storeName, "readwrite");
    for (const [key, value] of entries) {
      const bytes = value && value.text !== undefined ? new TextEncoder().encode(value.text) : value && value.bytes;
      transaction.objectStore(storeName).put(value === null ? null : {...value, bytes, text: undefined}, key);
    }
    await PictureStorage.finished(transaction);
    db.close();
  }, [database, store, records]);
  await page.reload();
  await page.evaluate(() => window.tintwell.ready);
}

test("a stored record that is not a picture is named with Download and Remove, and every other picture stays", async () => {
  const page = await t.newPage(browser);
  await t.openEdition(page, server.url, "12");
  const time = Date.now();
  await withRecords(page, "tintwell", "pictures", [
    ["good.SSF", {text: " 100  100  4 \r\n", time}],
    ["a/b.SSF", {text: " 101  100  4 \r\n", time}],
    ["", {text: " 102  100  4 \r\n", time}],
    ["text.SSF", {bytes: " 103  100  4 \r\n", time}],
    ["null.SSF", null],
  ]);
  const notice = page.locator("#unreadable-pictures");
  await notice.waitFor({state: "visible"});
  const said = await notice.innerText();
  assert.match(said, /^4 stored pictures could not be read:/);
  for (const part of [/a\/b\.SSF \(its name holds a \//, /\(no name\) \(its name is empty\)/, /text\.SSF \(its bytes are not a file's\)/,
                      /null\.SSF \(it holds no picture\)/])
    assert.match(said, part);
  assert.deepEqual(await page.evaluate(() => window.tintwell.folder.names()), ["good.SSF"]);
  // The program runs, and Load takes the good picture.
  await t.playInPage(page, "12", [{click: t.screens["12"].loadItem}, {type: "good"}, {key: "Enter"}]);
  await page.waitForFunction(() => document.title === "Tintwell 12 - good");
  const screen = await t.screenOf(page);
  assert.equal(screen.pixels[100 * 640 + 100], 4);

  // Download it gives the bytes under a plain file name; Remove it takes the record away.
  const item = (name) => notice.locator("li", {hasText: name});
  const file = await t.downloaded(page, () => item("a/b.SSF").getByRole("button", {name: "Download it"}).click());
  assert.equal(file.name, "a_b.SSF");
  assert.equal(file.bytes.toString("latin1"), " 101  100  4 \r\n");
  assert.equal(await item("null.SSF").getByRole("button", {name: "Download it"}).count(), 0, "nothing to download");
  await item("null.SSF").getByRole("button", {name: "Remove it"}).click();
  await page.waitForFunction(() => document.querySelector("#unreadable-pictures span").textContent.startsWith("3 stored pictures"));
  const keys = await page.evaluate(async () => {
    const PictureStorage = await import("./picture-storage.js");
    const db = await PictureStorage.database("tintwell", "pictures");
    return new Promise((resolve) => (db.transaction("pictures").objectStore("pictures").getAllKeys().onsuccess = (e) => resolve(e.target.result)));
  });
  assert.deepEqual(keys.sort(), ["", "a/b.SSF", "good.SSF", "text.SSF"]);
  assert.deepEqual(page.consoleErrors, []);
  await page.context().close();
});

test("a recovery copy with a name the program cannot be given is restored under one it can, and kept while it cannot be stored", async () => {
  const page = await t.newPage(browser);
  await t.openEdition(page, server.url, "12");
  await withRecords(page, "tintwell-recovery", "copies", [
    ["gone", {owner: "gone", edition: "12", name: "my/cat", time: Date.now(), text: " 100  100  4 \r\n"}],
  ]);
  const offer = page.locator("#recovery-offer");
  await offer.waitFor({state: "visible"});
  assert.match(await offer.innerText(), /^An unsaved picture my_cat from \d\d:\d\d was kept/);
  // The storage does not keep it: the copy stays, and is offered again.
  await page.evaluate(() => {
    const folder = window.tintwell.folder;
    folder.keptWrite = folder.write;
    folder.write = async () => false;
  });
  await offer.getByRole("button", {name: "Restore"}).click();
  await page.locator("#notice").waitFor({state: "visible"});
  assert.match(await page.locator("#notice").innerText(), /could not be restored: it is still kept/);
  await offer.waitFor({state: "visible"});
  await page.evaluate(() => (window.tintwell.folder.write = window.tintwell.folder.keptWrite));
  await offer.getByRole("button", {name: "Restore"}).click();
  await page.waitForFunction(() => document.title === "Tintwell 12 - my_cat");
  assert.equal((await stored(page, "my_cat.SSF")).toString("latin1"), " 100  100  4 \r\n");
  const copies = await page.evaluate(async () => {
    const PictureStorage = await import("./picture-storage.js");
    const db = await PictureStorage.database("tintwell-recovery", "copies");
    return new Promise((resolve) => (db.transaction("copies").objectStore("copies").getAllKeys().onsuccess = (e) => resolve(e.target.result)));
  });
  assert.deepEqual(copies.filter((key) => key === "gone"), []);
  await page.context().close();
});
