// The page on a phone, a tablet and a laptop: a finger draws and the browser keeps its gestures
// to itself, the on-screen keys reach the program as the keyboard's do (with the right-button
// toggle for the second point of a Line), a line is typed in a real text field, a tap leaves a
// "press any key" screen, the screen fills the room, and keys reach the program wherever the
// focus is. Phones are chromium's touch emulation at three device pixels a CSS pixel.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import {test} from "node:test";

import * as t from "./support.mjs";

let server, browser;
t.shareSiteAndBrowser((s, b) => ([server, browser] = [s, b]));

const kPhone = {viewport: {width: 390, height: 844}, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
const kLandscapePhone = {...kPhone, viewport: {width: 844, height: 390}};
const kTablet = {...kPhone, viewport: {width: 810, height: 1080}, deviceScaleFactor: 2};
const kLaptop = {viewport: {width: 1366, height: 768}};

// The edition's page on the device, after the page `first` of the site where one is named.
async function openOn(device, edition, first = null, keys = null) {
  const page = await t.newPage(browser, {...device, acceptDownloads: true}, keys);
  if (first) await page.goto(`${server.url}${first}`);
  await t.openEdition(page, server.url, edition);
  return page;
}

// A finger through chromium's own touch input: touchstart, touchmove, touchend. Each returns
// once the host has been given the page's pointer event (the browser sends moves at its frames).
async function fingerOf(page) {
  const cdp = await page.context().newCDPSession(page);
  const send = async (type, points) => {
    const before = await page.evaluate(() => window.tintwell.pointerEvents);
    await cdp.send("Input.dispatchTouchEvent", {type, touchPoints: points});
    await page.waitForFunction((n) => window.tintwell.pointerEvents > n, before);
  };
  return {
    down: (x, y) => send("touchStart", [{x, y}]),
    move: (x, y) => send("touchMove", [{x, y}]),
    up: () => send("touchEnd", []),
  };
}

async function tap(page, edition, x, y) {
  const finger = await fingerOf(page);
  await finger.down(...(await t.middleOf(page, edition, x, y)));
  await t.afterTicks(page, 2);
  await finger.up();
  await t.afterTicks(page, 3);
}

// A tape's press and release of a button at a screen pixel (1 left, 2 right).
const clickOnTape = (x, y, button) => `mouse ${x} ${y} ${button}\nwait 1\nmouse ${x} ${y} 0\nwait 3\n`;

async function stripKey(page, label) {
  await page.locator("#key-strip button", {hasText: new RegExp(`^(F\\d+|[A-Za-z])?${label}$`)}).first().tap();
  await t.afterTicks(page, 3);
}

// New on the title screen with a tap, the name typed as a phone's keyboard gives it (text
// into the field, no key-downs), then Enter.
async function newByTouch(page, edition, name) {
  await tap(page, edition, ...t.screens[edition].newItem);
  await page.waitForFunction(() => document.activeElement?.id === "line-text");
  await page.keyboard.insertText(name);
  await t.afterTicks(page, 3);
  await page.keyboard.press("Enter");
  await t.afterTicks(page, 3);
}

test("on a phone, tapping New opens a text field; a name typed there and Enter reach the editor, and the field lets go", async () => {
  const page = await openOn(kPhone, "12");
  assert.equal(await page.locator("#key-strip").isVisible(), true, "the strip is shown on a touch screen");
  await newByTouch(page, "12", "cat");
  await page.waitForFunction(() => document.title === "Tintwell 12 - cat");
  assert.equal(await page.evaluate(() => document.activeElement?.id), "screen");
  assert.equal(await page.locator("#line-entry").isVisible(), false);
  await t.expectNativeScreen(page, "12", t.tapeOf(t.newPicture("12", "cat")), "editor.png");
  assert.deepEqual(page.consoleErrors, []);
  await page.context().close();
});

test("on a phone, a line typed with corrections and Backspace gives the program the line the field shows", async () => {
  const page = await openOn(kPhone, "13");
  await tap(page, "13", ...t.screens["13"].newItem);
  await page.waitForFunction(() => document.activeElement?.id === "line-text");
  await page.keyboard.insertText("dgo");
  await page.keyboard.press("Backspace");
  await page.keyboard.press("Backspace");
  await page.keyboard.insertText("og\u00e9");  // what the program cannot type is left out
  await page.evaluate(() => {
    // a phone's autocorrection: the whole word replaced at once
    const field = document.getElementById("line-text");
    field.value = "dog\u00e9s";
    field.dispatchEvent(new InputEvent("input", {inputType: "insertReplacementText"}));
  });
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => document.title === "Tintwell 13 - dogs");
  assert.deepEqual(page.consoleErrors, []);
  await page.context().close();
});

test("on a phone, a finger stroke paints the pixels under its path, and the page neither scrolls nor zooms", async () => {
  const page = await openOn(kPhone, "12");
  await newByTouch(page, "12", "pic");
  const finger = await fingerOf(page);
  const stroke = [];
  for (let i = 0; i <= 40; ++i) stroke.push([200 + i * 5, 150 + i * 4]);
  await finger.down(...(await t.middleOf(page, "12", ...stroke[0])));
  await t.afterTicks(page, 3);
  for (const [x, y] of stroke.slice(1)) {
    await finger.move(...(await t.middleOf(page, "12", x, y)));
    await t.afterTicks(page, 3);
  }
  await finger.up();
  await t.afterTicks(page, 3);
  const screen = await t.screenOf(page);
  const unpainted = stroke.filter(([x, y]) => screen.pixels[y * 640 + x] !== 1);
  assert.deepEqual(unpainted, [], "every pixel the finger went over is painted");
  assert.deepEqual(await page.evaluate(() => [window.scrollX, window.scrollY, visualViewport.scale]), [0, 0, 1]);
  assert.deepEqual(page.consoleErrors, []);
  await page.context().close();
});

for (const [what, device] of [["a phone", kPhone], ["a landscape phone", kLandscapePhone], ["a tablet", kTablet]]) {
  test(`on ${what}, a fast sideways swipe across the canvas leaves the page where it was`, async () => {
    const page = await openOn(device, "12", "index.html");
    const url = page.url();
    const box = await page.locator("#screen").boundingBox();
    const finger = await fingerOf(page);
    const navigated = new Promise((resolve) => page.once("framenavigated", () => resolve("went to another page")));
    const y = box.y + box.height / 2;
    for (const [from, to] of [[box.x + 2, box.x + box.width - 2], [box.x + box.width - 2, box.x + 2]]) {
      await finger.down(from, y);
      for (let i = 1; i <= 8; ++i) await finger.move(from + ((to - from) * i) / 8, y);
      await finger.up();
    }
    assert.equal(await Promise.race([t.afterTicks(page, 30).then(() => "stayed"), navigated]), "stayed");
    assert.equal(page.url(), url);
    assert.equal(await page.evaluate(() => window.tintwell.ended), false);
    assert.deepEqual(await page.evaluate(() => [window.scrollX, window.scrollY]), [0, 0]);
    await page.context().close();
  });
}

test("on a phone, the strip picks Line, and with the right-button toggle two taps draw the tape player's line", async () => {
  const page = await openOn(kPhone, "12");
  await newByTouch(page, "12", "pic");
  await stripKey(page, "Line");
  await tap(page, "12", 150, 120);
  await page.locator("#right-button").tap();
  assert.equal(await page.locator("#right-button").getAttribute("aria-pressed"), "true");
  await tap(page, "12", 420, 330);
  assert.equal(await page.locator("#right-button").getAttribute("aria-pressed"), "false", "the toggle held for one touch");
  // A third tap is the left button again: the next line's first point.
  await tap(page, "12", 500, 200);
  const tape = t.tapeOf([...t.newPicture("12", "pic"), {key: "F2"}, {click: [150, 120]}]) +
    clickOnTape(420, 330, 2) + clickOnTape(500, 200, 1);
  await t.expectNativeScreen(page, "12", tape, "line.png");
  assert.deepEqual(page.consoleErrors, []);
  await page.context().close();
});

test("on a phone, S from the strip stores the picture the native program saves", async () => {
  const page = await openOn(kPhone, "12");
  await newByTouch(page, "12", "cat");
  await stripKey(page, "Circle");
  await tap(page, "12", 300, 250);
  await stripKey(page, "Save");
  await page.waitForFunction(() => document.title === "Tintwell 12 - cat");
  await page.evaluate(() => window.tintwell.folder.idle());
  const steps = [...t.newPicture("12", "cat"), {key: "F3"}, {click: [300, 250]}, {key: "S"}];
  const folder = t.playNative("12", t.tapeOf(steps));
  const name = fs.readdirSync(folder).find((file) => /^cat\.ssf$/i.test(file));
  assert.ok(name, "the native program saved the picture");
  assert.deepEqual(await t.storedPicture(page, name), fs.readFileSync(path.join(folder, name)));
  await page.context().close();
});

test("a tap or a strip key leaves a press-any-key screen, and the tap chooses nothing on the title screen", async () => {
  const page = await openOn(kPhone, "12");
  await tap(page, "12", ...t.screens["12"].listItem);
  await t.afterTicks(page, 5);
  // The listing: a tap where New is on the title screen only leaves it.
  await tap(page, "12", ...t.screens["12"].newItem);
  await t.afterTicks(page, 5);
  await t.expectNativeScreen(page, "12", t.tapeOf([{click: t.screens["12"].listItem}, {key: "Space"}]), "title.png");
  assert.notEqual(await page.evaluate(() => document.activeElement?.id), "line-text");
  // Again, left with Enter from the strip.
  await tap(page, "12", ...t.screens["12"].listItem);
  await stripKey(page, "Enter");
  await t.expectNativeScreen(page, "12", t.tapeOf([{click: t.screens["12"].listItem}, {key: "Enter"}]), "title2.png");
  await page.context().close();
});

test("a pen's tip is the left button and its barrel button the right one: Fill takes its border from a barrel tap", async () => {
  const page = await openOn(kTablet, "12");
  await newByTouch(page, "12", "pic");
  const cdp = await page.context().newCDPSession(page);
  const pen = async (x, y, button) => {
    const [px, py] = await t.middleOf(page, "12", x, y);
    const common = {x: px, y: py, pointerType: "pen", button, clickCount: 1};
    await cdp.send("Input.dispatchMouseEvent", {type: "mouseMoved", x: px, y: py, pointerType: "pen"});
    await cdp.send("Input.dispatchMouseEvent", {type: "mousePressed", ...common, buttons: button === "right" ? 2 : 1});
    await t.afterTicks(page, 2);
    await cdp.send("Input.dispatchMouseEvent", {type: "mouseReleased", ...common, buttons: 0});
    await t.afterTicks(page, 3);
  };
  // A box, its border colour taken with the barrel, then a fill inside it.
  await stripKey(page, "Box");
  await pen(200, 150, "left");
  await pen(400, 300, "right");
  await stripKey(page, "Fill");
  await pen(200, 150, "right");
  await pen(300, 220, "left");
  const steps = [...t.newPicture("12", "pic"), {key: "F11"}, {click: [200, 150]}];
  const tape = t.tapeOf(steps) + clickOnTape(400, 300, 2) + "key F4\nwait 3\n" + clickOnTape(200, 150, 2) +
    clickOnTape(300, 220, 1);
  await t.expectNativeScreen(page, "12", tape, "filled.png");
  const screen = await t.screenOf(page);
  assert.equal(screen.pixels[220 * 640 + 300], 1, "the box is filled");
  assert.equal(screen.pixels[100 * 640 + 100], 0, "and only the box");
  assert.deepEqual(page.consoleErrors, []);
  await page.context().close();
});

// The screen's share of the room, and the strip's keys a finger can hit.
const sizes = [
  {what: "a portrait phone", device: kPhone, share: (box, v) => box.width / v.width},
  {what: "a landscape phone", device: kLandscapePhone, share: (box, v) => box.height / v.height},
  {what: "a tablet", device: kTablet, share: (box, v) => box.width / v.width},
  {what: "a 1366 x 768 laptop", device: kLaptop, share: (box, v) => box.height / v.height},
  {what: "a 1366 x 768 laptop with the keys shown", device: kLaptop, keys: true, share: (box, v) => box.height / v.height},
  {what: "a landscape phone with the keys hidden", device: kLandscapePhone, keys: false, share: (box, v) => box.height / v.height},
];
for (const size of sizes) {
  test(`on ${size.what}, every edition fills at least 90% of the room at 4:3, clear of the bar and the keys`, async () => {
    for (const edition of t.editions) {
      const page = await openOn(size.device, edition, null, size.keys ?? null);
      const viewport = size.device.viewport;
      if (size.keys !== undefined) assert.equal(await page.locator("#key-strip").isVisible(), size.keys);
      const box = await page.locator("#screen").boundingBox();
      assert.ok(size.share(box, viewport) >= 0.9, `TINT${edition}: ${JSON.stringify(box)} in ${JSON.stringify(viewport)}`);
      assert.ok(Math.abs(box.width * 3 - box.height * 4) <= 4, `4:3: ${box.width} x ${box.height}`);
      assert.ok(box.x >= 0 && box.y >= 0 && box.x + box.width <= viewport.width + 0.5 && box.y + box.height <= viewport.height + 0.5);
      const boxes = [await page.locator("#bar").boundingBox()];
      if (await page.locator("#key-strip").isVisible()) boxes.push(await page.locator("#key-strip").boundingBox());
      for (const other of boxes) {
        const apart = box.x + box.width <= other.x + 0.5 || other.x + other.width <= box.x + 0.5 ||
          box.y + box.height <= other.y + 0.5 || other.y + other.height <= box.y + 0.5;
        assert.ok(apart, `TINT${edition}: the screen ${JSON.stringify(box)} covers ${JSON.stringify(other)}`);
      }
      const small = await page.$$eval("#key-strip button, #bar button", (buttons) => buttons
        .filter((b) => b.offsetParent !== null)
        .map((b) => b.getBoundingClientRect())
        .filter((r) => r.width < 40 || r.height < 40)
        .map((r) => `${r.width}x${r.height}`));
      if (size.device.hasTouch) assert.deepEqual(small, [], "every target is at least 40 CSS pixels");
      const outside = await page.$$eval("#key-strip button, #bar button", (buttons, [w, h]) => buttons
        .filter((b) => b.offsetParent !== null)
        .map((b) => [b.textContent, b.getBoundingClientRect()])
        .filter(([, r]) => r.left < 0 || r.top < 0 || r.right > w + 0.5 || r.bottom > h + 0.5)
        .map(([text]) => text), [viewport.width, viewport.height]);
      assert.deepEqual(outside, [], "every button is on the screen");
      // Each screen pixel's edge is blurred over one device pixel at most: the frame is at most
      // one whole factor above the shown size.
      const [frameW, shownW] = await page.evaluate(() => [document.getElementById("screen").width,
        document.getElementById("screen").getBoundingClientRect().width * devicePixelRatio]);
      const perPixel = frameW / t.screens[edition].width;
      assert.ok(Number.isInteger(perPixel) && frameW >= shownW - 1 && shownW > ((perPixel - 1) * frameW) / perPixel,
        `TINT${edition}: frame ${frameW} shown ${shownW}`);
      assert.deepEqual(page.consoleErrors, []);
      await page.context().close();
    }
  });
}

test("after a click beside the canvas or on a button, keys reach the program; Tab still reaches the buttons", async () => {
  const page = await t.newPage(browser);
  await t.openEdition(page, server.url, "12");
  await page.evaluate(() => (window.stillTheSamePage = true));
  await t.playInPage(page, "12", t.newPicture("12", "pic"));
  const stage = await page.locator("#stage").boundingBox();
  await page.mouse.click(stage.x + 5, stage.y + stage.height - 5);  // beside the canvas
  await t.press(page, "F5");
  assert.equal(await page.evaluate(() => document.activeElement?.id), "screen");
  await page.locator("#bar .home").focus();  // a link has the focus: Backspace is still the program's
  await t.press(page, "Backspace");
  // The pointer went to the screen's nearest corner, which the status bar shows.
  const tape = `${t.tapeOf(t.newPicture("12", "pic"))}mouse 0 479\nwait 3\nkey F5\nwait 3\nkey Backspace\nwait 3\n`;
  await t.expectNativeScreen(page, "12", tape, "spray.png");
  assert.equal(await page.evaluate(() => window.stillTheSamePage), true);
  // Tab from the screen goes to the page's controls, and the program saw no Tab.
  await page.focus("#screen");
  await page.keyboard.press("Tab");
  assert.notEqual(await page.evaluate(() => document.activeElement?.id), "screen");
  assert.deepEqual(page.consoleErrors, []);
  await page.context().close();
});

test("while the program comes a loading screen shows its progress and leaves the bar's buttons free", async () => {
  const page = await t.newPage(browser);
  let release;
  const held = new Promise((resolve) => (release = resolve));
  await page.route("**/tint12.wasm", async (route) => {
    await held;
    await route.continue();
  });
  await page.goto(`${server.url}tint12.html`);
  await page.locator("#loading").waitFor({state: "visible"});
  assert.match(await page.locator("#loading").innerText(), /Loading Tintwell 12/);
  const help = await page.locator("#show-help").boundingBox();
  const onTop = await page.evaluate(([x, y]) => document.elementFromPoint(x, y)?.id, [help.x + help.width / 2, help.y + help.height / 2]);
  assert.equal(onTop, "show-help");
  release();
  await page.evaluate(() => window.tintwell.ready);
  assert.equal(await page.locator("#loading").count(), 0);
  await page.context().close();
});

test("Help opens at its top and names the tools on the keys, Fill's border and the touch use", async () => {
  const page = await openOn({viewport: {width: 700, height: 500}}, "12");
  await t.menuItem(page, "#show-help");
  assert.equal(await page.evaluate(() => document.getElementById("help").scrollTop), 0);
  assert.equal(await page.evaluate(() => document.activeElement?.id), "help-top");
  const text = await page.locator("#help").innerText();
  for (const words of [/Pencil, Line, Circle, Fill, Spray, Eraser, Numpad, Brush, Text, starfield, Box, Copy/, /right click takes the border colour/, /Right button/, /finger/]) {
    assert.match(text, words);
  }
  // A key pressed in Help is Help's own: Escape closes it and the program stays on its title.
  await page.keyboard.press("Escape");
  await t.afterTicks(page, 5);
  assert.equal(await page.evaluate(() => window.tintwell.ended), false);
  await page.context().close();
});
