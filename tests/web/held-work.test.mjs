// The work the session holds, on the page: a picture opened from outside (Open..., a dropped file,
// a file the system gives the installed app) goes straight into the editor, asking first when
// unsaved work would leave the screen; the recovery copy kept in the page's storage and offered
// on the next visit; the page's question before the program ends with unsaved work; and the
// question before leaving while the history holds unsaved work.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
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

// A picture the native program drew and saved, with its picture area as the native program
// shows it.
function nativePicture() {
  const steps = [...t.newPicture("12", "disk"), {click: [100, 100]}, {key: "F3"}, {click: [300, 200]}, {key: "S"}];
  const folder = t.playNative("12", `${t.tapeOf(steps)}shot drawn.png\n`);
  const shot = t.readShot(folder, "drawn.png");
  return {bytes: fs.readFileSync(path.join(folder, "disk.SSF")), area: t.pictureArea({width: 640, height: 480, pixels: Array.from(shot.indexes)})};
}

async function expectArea(page, expected) {
  let area = null;
  for (let tries = 0; tries < 20; ++tries) {
    await t.afterTicks(page, 25);
    area = t.pictureArea(await t.screenOf(page));
    if (t.differences(1, area, expected, 1).length === 0) return;
  }
  assert.deepEqual(t.differences(638, area, expected), []);
}

// The page's question about unsaved work, answered.
async function answer(page, question, button) {
  const dialog = page.locator("#unsaved-question");
  await dialog.waitFor({state: "visible"});
  assert.match(await dialog.locator("p").innerText(), question);
  await dialog.getByRole("button", {name: button, exact: true}).click();
}

// A file dropped on the page, as a browser gives it.
async function drop(page, name, bytes) {
  await page.evaluate(([n, b]) => {
    const transfer = new DataTransfer();
    transfer.items.add(new File([new Uint8Array(b)], n));
    document.getElementById("screen").dispatchEvent(new DragEvent("drop", {dataTransfer: transfer, bubbles: true, cancelable: true}));
  }, [name, Array.from(bytes)]);
}

test("Open... and a dropped file show the picture in the editor, asking first while unsaved work is on the screen", async () => {
  const {bytes, area} = nativePicture();
  const page = await t.newPage(browser);
  await t.openEdition(page, server.url, "12");
  await t.playInPage(page, "12", [...t.newPicture("12", "mine"), {click: [200, 300]}]);
  await page.waitForFunction(() => document.title === "Tintwell 12 - mine *");
  const mine = t.pictureArea(await t.screenOf(page));

  // Cancel keeps the work where it is, and the file is not taken.
  await page.setInputFiles("#open-file", {name: "castle.ssf", mimeType: "application/octet-stream", buffer: bytes});
  await answer(page, /^mine has changes that are not saved/, "Cancel");
  await t.afterTicks(page, 300);
  assert.equal(await page.title(), "Tintwell 12 - mine *");
  assert.deepEqual(t.differences(638, t.pictureArea(await t.screenOf(page)), mine), []);
  assert.deepEqual(await page.evaluate(() => window.tintwell.folder.names()), []);

  // Don't Save opens the dropped file; its long name is cut to the eight characters Load takes,
  // its spaces made "_".
  await drop(page, "the tower at dusk.ssf", bytes);
  await answer(page, /^mine has changes/, "Don't Save");
  await expectArea(page, area);
  await page.waitForFunction(() => document.title === "Tintwell 12 - the_towe");
  assert.ok((await t.storedPicture(page, "the_towe.SSF")).equals(bytes));

  // With nothing unsaved, Open... asks nothing.
  await page.setInputFiles("#open-file", {name: "castle.ssf", mimeType: "application/octet-stream", buffer: bytes});
  await page.waitForFunction(() => document.title === "Tintwell 12 - castle");
  assert.equal(await page.locator("#unsaved-question").isVisible(), false);
  assert.deepEqual(page.consoleErrors, []);
  await page.context().close();
});

// The index page launched by the system with a file, as the installed app is.
async function launchedWith(page, bytes) {
  await page.context().addInitScript((b) => {
    if (!window.location.pathname.endsWith("/index.html")) return;
    // The browser's own launch queue, which is empty when the page is not launched with files.
    const queue = {
      setConsumer: (consume) => setTimeout(() => consume({files: [{getFile: async () => new File([new Uint8Array(b)], "castle.ssf")}]})),
    };
    Object.defineProperty(window, "launchQueue", {value: queue, configurable: true});
  }, Array.from(bytes));
}

test("a file the system gives the installed app opens in the edition last used, or the one chosen the first time", async () => {
  const {bytes, area} = nativePicture();
  const page = await t.newPage(browser);
  await launchedWith(page, bytes);
  await t.openEdition(page, server.url, "12");
  await page.goto(`${server.url}index.html`);
  await page.waitForURL(/tint12\.html\?open$/);
  await page.evaluate(() => window.tintwell.ready);
  await page.waitForFunction(() => document.title === "Tintwell 12 - castle");
  await expectArea(page, area);
  assert.deepEqual(page.consoleErrors, []);
  await page.context().close();

  const first = await t.newPage(browser);
  await launchedWith(first, bytes);
  await first.goto(`${server.url}index.html`);
  await first.locator("#launched").waitFor({state: "visible"});
  assert.equal(await first.locator("#launched").innerText(), "Choose the edition to open castle.ssf in:");
  await first.click("text=Tintwell 9");
  await first.waitForURL(/tint9\.html\?open$/);
  await first.evaluate(() => window.tintwell.ready);
  await first.waitForFunction(() => document.title === "Tintwell 9 - castle");
  await first.context().close();
});

// The recovery copies the page's storage holds.
async function recoveryCopies(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const request = indexedDB.open("tintwell-recovery", 1);
    request.onupgradeneeded = () => request.result.createObjectStore("copies");
    request.onsuccess = () => {
      const all = request.result.transaction("copies").objectStore("copies").getAll();
      all.onsuccess = () => resolve(all.result.map((copy) => copy.name));
    };
    request.onerror = () => reject(request.error);
  }));
}

test("after Escape with unsaved work leaving asks, the next visit offers the recovery copy, and Restore gives the same pixels", async () => {
  const page = await t.newPage(browser);
  await t.openEdition(page, server.url, "13");
  await t.playInPage(page, "13", [...t.newPicture("13", "cat"), {click: [60, 60]}, {key: "F3"}, {click: [150, 100]}]);
  const drawn = t.pictureArea(await t.screenOf(page));
  await t.press(page, "Escape");
  // The copy comes once the picture rests, a second after the last input at most.
  for (let tries = 0; tries < 40 && (await recoveryCopies(page)).length === 0; ++tries) await t.afterTicks(page, 100);
  assert.deepEqual(await recoveryCopies(page), ["cat"]);

  const asked = [];
  page.on("dialog", async (dialog) => {
    asked.push(dialog.type());
    await (asked.length === 1 ? dialog.dismiss() : dialog.accept());
  });
  await page.close({runBeforeUnload: true});
  await t.afterTicks(page, 5);
  assert.deepEqual(asked, ["beforeunload"], "the title screen shows, and leaving asks");

  await page.reload();
  await page.evaluate(() => window.tintwell.ready);
  const offer = page.locator("#recovery-offer");
  await offer.waitFor({state: "visible"});
  assert.match(await offer.innerText(), /^An unsaved picture cat from \d\d:\d\d was kept: Restore or Discard$/);
  await offer.getByRole("button", {name: "Restore"}).click();
  await page.waitForFunction(() => document.title === "Tintwell 13 - cat");
  await expectArea(page, drawn);
  assert.deepEqual(await recoveryCopies(page), []);
  assert.deepEqual(page.consoleErrors, []);
  await page.context().close();
});

test("the program about to end with unsaved work asks on the page: Cancel stays on the title screen, Save keeps the picture, Don't Save ends", async () => {
  const page = await t.newPage(browser);
  await t.openEdition(page, server.url, "12");
  // Escape on the title screen once it shows (the title screen takes no key before).
  const leave = async () => {
    await t.press(page, "Escape");
    await t.afterTicks(page, 50);
    await t.press(page, "Escape");
  };
  await t.playInPage(page, "12", [...t.newPicture("12", "cat"), {click: [200, 200]}]);
  await leave();
  await answer(page, /^Save cat before quitting\?$/, "Cancel");
  await t.afterTicks(page, 100);
  assert.equal(await page.evaluate(() => window.tintwell.ended), false);
  await t.expectNativeScreen(page, "12", "wait 3\n", "title.png");

  await t.press(page, "Escape");
  await answer(page, /^Save cat before quitting\?$/, "Save");
  await page.locator("#ended").waitFor({state: "visible"});
  await page.evaluate(() => window.tintwell.folder.idle());
  const saved = await t.storedPicture(page, "cat.SSF");
  assert.ok(saved.length > 0);

  // Started again (nothing to ask about now), a picture left unsaved by choice.
  await Promise.all([page.waitForEvent("load"), page.click("#start-again")]);
  await page.evaluate(() => window.tintwell.ready);
  await t.playInPage(page, "12", [...t.newPicture("12", "dog"), {click: [300, 300]}]);
  await leave();
  await answer(page, /^Save dog before quitting\?$/, "Don't Save");
  await page.locator("#ended").waitFor({state: "visible"});
  assert.deepEqual(await page.evaluate(() => window.tintwell.folder.names()), ["cat.SSF"]);
  assert.deepEqual(await recoveryCopies(page), []);
  assert.deepEqual(page.consoleErrors, []);
  await page.context().close();
});
