// The page of each edition in a real browser: it loads with no console error and shows the
// title screen the tape player shows at the same moment; a function key goes to the program and
// not to the browser; nothing is drawn while nothing changes; a first visit stays light; and where
// WebAssembly or the browser's storage is missing the page says so.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import {test} from "node:test";

import * as t from "./support.mjs";

let server, browser;
t.shareSiteAndBrowser((s, b) => ([server, browser] = [s, b]));

for (const edition of t.editions) {
  test(`TINT${edition}: the page loads with no console error and shows the tape player's title screen`, async () => {
    const page = await t.newPage(browser);
    await t.openEdition(page, server.url, edition);
    assert.equal(await page.title(), `Tintwell ${edition}`);
    await t.expectNativeScreen(page, edition, "wait 3\n", "title.png");
    assert.deepEqual(page.consoleErrors, []);
    await page.context().close();
  });
}

for (const edition of ["13", "12"]) {
  test(`TINT${edition}: F5 reaches the program, which shows the tape player's screen, and the page stays`, async () => {
    const page = await t.newPage(browser);
    await t.openEdition(page, server.url, edition);
    await page.evaluate(() => (window.stillTheSamePage = true));
    const steps = [...t.newPicture(edition, "pic"), {key: "F5"}, {key: "Backspace"}];
    await t.playInPage(page, edition, steps);
    await t.expectNativeScreen(page, edition, t.tapeOf(steps), "spray.png");
    assert.equal(await page.evaluate(() => window.stillTheSamePage), true);
    assert.deepEqual(page.consoleErrors, []);
    await page.context().close();
  });
}

test("idle in the editor the page draws no frame until something changes", async () => {
  const page = await t.newPage(browser);
  await t.openEdition(page, server.url, "12");
  await t.playInPage(page, "12", t.newPicture("12", "pic"));
  await t.moveTo(page, "12", 300, 300);
  await t.afterTicks(page, 50);
  const frames = await page.evaluate(() => window.tintwell.framesShown);
  await t.afterTicks(page, 500);
  assert.equal(await page.evaluate(() => window.tintwell.framesShown), frames);
  // The pointer moves: the next look shows it.
  await t.moveTo(page, "12", 310, 300);
  await t.afterTicks(page, 50);
  assert.ok((await page.evaluate(() => window.tintwell.framesShown)) > frames);
  await page.context().close();
});

test("the program of each edition weighs at most 1 MB of WebAssembly", () => {
  for (const edition of t.editions) {
    const bytes = fs.statSync(path.join(t.site, `tint${edition}.wasm`)).size;
    assert.ok(bytes <= 1024 * 1024, `tint${edition}.wasm has ${bytes} bytes`);
  }
});

// Everything a first visit fetches up to the first screen, in bytes as they come over the
// connection (headers too) from make serve, which sends the build's compressed files.
test("a first visit of each edition fetches at most 300 KB before its first screen", async () => {
  for (const edition of t.editions) {
    const context = await browser.newContext();
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send("Network.enable");
    await cdp.send("Network.setCacheDisabled", {cacheDisabled: true});
    let bytes = 0;
    cdp.on("Network.loadingFinished", (event) => (bytes += event.encodedDataLength));
    await page.goto(`${server.url}tint${edition}.html`);
    await page.evaluate(() => window.tintwell.ready);
    assert.ok(bytes <= 300000, `a first visit of TINT${edition} fetched ${bytes} bytes`);
    await context.close();
  }
});

// The program file missing or damaged: the page says so in plain words, not in the build's.
const programFileFaults = [
  {what: "cannot be fetched", answer: {status: 404, body: "not here"}, says: /tint12\.wasm could not be fetched: the server answered 404/},
  {what: "is damaged", answer: {status: 200, contentType: "application/wasm", body: "not a program"}, says: /a tint12\.wasm of another build, or a damaged one/},
];
for (const fault of programFileFaults) {
  test(`when the program file ${fault.what} the page says so in plain words instead of staying blank`, async () => {
    const page = await t.newPage(browser);
    await page.route("**/tint12.wasm", (route) => route.fulfill(fault.answer));
    await page.goto(`${server.url}tint12.html`);
    await page.locator("#failure").waitFor({state: "visible"});
    const text = await page.locator("#failure").innerText();
    assert.match(text, /Tintwell could not be started/);
    assert.match(text, fault.says);
    assert.doesNotMatch(text, /ASSERTIONS|Aborted\(|Failed to fetch/);
    assert.equal(await page.locator("#loading").count(), 0, "the loading screen is gone");
    await page.context().close();
  });
}

const failures = [
  {what: "without WebAssembly", setUp: () => delete window.WebAssembly, says: /WebAssembly/},
  {what: "without IndexedDB", setUp: () => Object.defineProperty(window, "indexedDB", {value: undefined}), says: /IndexedDB/},
  {
    what: "where the storage is refused",
    setUp: () => (IDBFactory.prototype.open = () => {
      throw new DOMException("The user denied permission to access the database.", "SecurityError");
    }),
    says: /keep pictures/,
  },
];
for (const failure of failures) {
  test(`${failure.what} the page says why Tintwell cannot run instead of staying blank`, async () => {
    const page = await t.newPage(browser);
    await page.context().addInitScript(failure.setUp);
    await page.goto(`${server.url}tint12.html`);
    await page.locator("#failure").waitFor({state: "visible"});
    assert.match(await page.locator("#failure").innerText(), failure.says);
    assert.equal(await page.locator("#stage").isVisible(), false);
    assert.deepEqual(page.consoleErrors, []);
    await page.context().close();
  });
}

test("the screen follows the size of the window and of full screen, and the mouse follows it", async () => {
  const page = await t.newPage(browser);
  await t.openEdition(page, server.url, "12");
  const box = async () => page.locator("#screen").boundingBox();
  // Centred on the stage, at the largest whole factor that fills it, otherwise filling it at 4:3.
  const centred = async (canvas) => {
    const stage = await page.locator("#stage").boundingBox();
    assert.ok(Math.abs(canvas.x - stage.x - (stage.x + stage.width - canvas.x - canvas.width)) <= 1);
    assert.ok(Math.abs(canvas.y - stage.y - (stage.y + stage.height - canvas.y - canvas.height)) <= 1);
    return stage;
  };
  const large = await box();
  assert.deepEqual([large.width, large.height], [1280, 960]);
  await centred(large);
  assert.equal(await page.evaluate(() => document.getElementById("screen").width), 1280);

  // No whole factor fills 900 x 700: the frame is made at twice the screen and smoothed down to
  // the 4:3 room.
  await page.setViewportSize({width: 900, height: 700});
  await page.waitForFunction(() => document.getElementById("screen").getBoundingClientRect().width < 1000);
  const filled = await box();
  const stage = await centred(filled);
  const fits = Math.min(stage.width, (stage.height * 4) / 3);
  assert.ok(Math.abs(filled.width - fits) <= 1 && Math.abs(filled.height - (fits * 3) / 4) <= 1, JSON.stringify({filled, stage}));
  assert.equal(await page.evaluate(() => document.getElementById("screen").width), 1280);
  // A dot where the pointer is, at the new scale.
  await t.playInPage(page, "12", [...t.newPicture("12", "pic"), {click: [321, 222]}]);
  const inside = (screen) => screen.pixels.filter((c, i) => c !== 0 && Math.floor(i / 640) > 18 && Math.floor(i / 640) < 479 && i % 640 > 0 && i % 640 < 639).length;
  let screen = await t.screenOf(page);
  assert.equal(screen.pixels[222 * 640 + 321], 1);
  assert.equal(inside(screen), 1);

  // Whole pixels only: the largest whole factor that fits, and the mouse follows it.
  await t.menuItem(page, "#show-help");
  await page.check("#whole-pixels");
  await page.keyboard.press("Escape");
  await page.waitForFunction(() => document.getElementById("screen").width === 640);
  const small = await box();
  assert.deepEqual([small.width, small.height], [640, 480]);
  await centred(small);
  await t.click(page, "12", 401, 302);
  screen = await t.screenOf(page);
  assert.equal(screen.pixels[302 * 640 + 401], 1);
  assert.equal(inside(screen), 2);
  await t.menuItem(page, "#show-help");
  await page.uncheck("#whole-pixels");
  await page.keyboard.press("Escape");

  await t.menuItem(page, "#fullscreen");
  await page.waitForFunction(() => document.fullscreenElement === document.getElementById("stage"));
  const screenSize = await page.evaluate(() => [window.innerWidth, window.innerHeight]);
  await page.waitForFunction(([w, h]) => {
    const shown = document.getElementById("screen").getBoundingClientRect();
    return Math.abs(shown.width - Math.min(w, (h * 4) / 3)) <= 1 || shown.width === 640 * Math.min(Math.floor(w / 640), Math.floor(h / 480));
  }, screenSize);
  assert.deepEqual(page.consoleErrors, []);
  await page.context().close();
});

test("the host's keys as in the window: Ctrl+F5 and Print Screen download the screen, Alt+Enter goes full screen", async () => {
  const page = await t.newPage(browser);
  await t.openEdition(page, server.url, "12");
  await page.click("#screen");
  assert.equal((await t.downloaded(page, () => page.keyboard.press("Control+F5"))).name, "TINT12-0001.png");
  assert.equal((await t.downloaded(page, () => page.keyboard.press("PrintScreen"))).name, "TINT12-0002.png");
  await page.keyboard.press("Alt+Enter");
  await page.waitForFunction(() => document.fullscreenElement === document.getElementById("stage"));
  await page.keyboard.press("Alt+Enter");
  await page.waitForFunction(() => document.fullscreenElement === null);
  // The program saw none of them: the title screen is as the tape player shows it.
  await t.afterTicks(page, 10);
  await t.expectNativeScreen(page, "12", "wait 3\n", "title.png");
  assert.deepEqual(page.consoleErrors, []);
  await page.context().close();
});
