// The page's zoomed view: a pinch of two fingers over a dot (chromium's own touch input, two
// touch points) zooms around it and a finger's tap beside it paints the pixel shown there, with no
// stray stroke from the pinch; the status bar's rows stay above the zoomed picture; Ctrl+wheel
// zooms around the mouse with the browser's own zoom kept off and draws nothing while still;
// Ctrl+0, the strip's "Whole screen" key and a double tap of two fingers show the whole screen
// again.
import assert from "node:assert/strict";
import {test} from "node:test";

import * as t from "./support.mjs";

let server, browser;
t.shareSiteAndBrowser((s, b) => ([server, browser] = [s, b]));

const kPhone = {viewport: {width: 390, height: 844}, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
const kLaptop = {viewport: {width: 1366, height: 768}, deviceScaleFactor: 2};  // a high-DPI one
const kBlue = [0, 0, 170];  // colour 1, the Pencil's first

const boxOf = (page, selector) => page.locator(selector).boundingBox();

// A new picture on the device's page, and the screen's box while it is shown whole.
async function newPictureOn(device, edition, name) {
  const page = await t.newPage(browser, device);
  await t.openEdition(page, server.url, edition);
  await t.playInPage(page, edition, t.newPicture(edition, name));
  return {page, whole: await boxOf(page, "#screen")};
}

// Touch points through chromium's own input: each event returns once the host was given the
// page's pointer event for it.
async function touchOf(page) {
  const cdp = await page.context().newCDPSession(page);
  return async (type, points) => {
    const before = await page.evaluate(() => window.tintwell.pointerEvents);
    await cdp.send("Input.dispatchTouchEvent", {type, touchPoints: points});
    await page.waitForFunction((n) => window.tintwell.pointerEvents > n, before);
  };
}

// Waits for a frame shown after what `action` does.
async function aFrameAfter(page, action) {
  const frames = await page.evaluate(() => window.tintwell.framesShown);
  await action();
  await page.waitForFunction((n) => window.tintwell.framesShown > n, frames);
  await t.afterTicks(page, 3);
}

async function tap(page, touch, x, y) {
  await touch("touchStart", [{x, y, id: 1}]);
  await t.afterTicks(page, 2);
  await touch("touchEnd", []);
  await t.afterTicks(page, 3);
}

// Two fingers around (x, y), `from` CSS pixels apart, spread to `to` in steps; the middle moves
// by (dx, dy) meanwhile.
async function pinch(page, touch, x, y, from, to, dx = 0, dy = 0) {
  const at = (d, mx, my) => [{x: mx - d / 2, y: my, id: 1}, {x: mx + d / 2, y: my, id: 2}];
  await touch("touchStart", [at(from, x, y)[0]]);
  await touch("touchStart", at(from, x, y));
  for (let i = 1; i <= 8; ++i) await touch("touchMove", at(from + ((to - from) * i) / 8, x + (dx * i) / 8, y + (dy * i) / 8));
  await touch("touchEnd", []);
  await t.afterTicks(page, 5);
}

// The block of one colour the canvas shows at a CSS point, as a CSS rectangle, and its colour.
async function blockAt(page, x, y) {
  return page.evaluate(([x, y]) => {
    const canvas = document.getElementById("screen");
    const box = canvas.getBoundingClientRect();
    const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    const cx = Math.floor(((x - box.left) * canvas.width) / box.width);
    const cy = Math.floor(((y - box.top) * canvas.height) / box.height);
    const colour = (px, py) => data.slice((py * canvas.width + px) * 4, (py * canvas.width + px) * 4 + 3).join();
    const here = colour(cx, cy);
    let [left, right, top, bottom] = [cx, cx, cy, cy];
    while (left > 0 && colour(left - 1, cy) === here) --left;
    while (right + 1 < canvas.width && colour(right + 1, cy) === here) ++right;
    while (top > 0 && colour(cx, top - 1) === here) --top;
    while (bottom + 1 < canvas.height && colour(cx, bottom + 1) === here) ++bottom;
    const css = (v, size, whole) => (v * whole) / size;
    return {x: box.left + css(left, canvas.width, box.width), y: box.top + css(top, canvas.height, box.height),
            width: css(right - left + 1, canvas.width, box.width), height: css(bottom - top + 1, canvas.height, box.height),
            colour: here.split(",").map(Number)};
  }, [x, y]);
}

// The picture's painted pixels (below the status bar, inside the frame).
async function painted(page) {
  const screen = await t.screenOf(page);
  const out = [];
  for (let y = 19; y < screen.height - 1; ++y)
    for (let x = 1; x < screen.width - 1; ++x) if (screen.pixels[y * screen.width + x]) out.push([x, y]);
  return out;
}


test("on a phone, a pinch over a dot zooms around it, and a tap beside it paints the pixel shown there, with no stray stroke", async () => {
  const {page, whole} = await newPictureOn(kPhone, "12", "zoom");
  const touch = await touchOf(page);
  const [mx, my] = await t.middleOf(page, "12", 300, 250);
  await tap(page, touch, mx, my);
  assert.deepEqual(await painted(page), [[300, 250]]);
  // The first finger lands 20 CSS pixels left of the dot (a brush's first touch may paint),
  // then both spread to six times as far apart.
  await aFrameAfter(page, () => pinch(page, touch, mx, my, 40, 240));
  const zoomed = await boxOf(page, "#screen");
  assert.notDeepEqual(zoomed, whole, "the view zoomed");
  const dot = await blockAt(page, mx, my);
  assert.deepEqual(dot.colour, kBlue, `the dot is under the fingers' middle: ${JSON.stringify(dot)}`);
  // About six times the whole view's size, a square of whole device pixels.
  const pixelCss = whole.width / 640;
  assert.ok(dot.width > 5 * pixelCss && dot.width < 7 * pixelCss, `${dot.width} CSS pixels against ${pixelCss}`);
  assert.ok(Math.abs(dot.width - dot.height) < 0.01 && Math.abs(dot.width * 3 - Math.round(dot.width * 3)) < 0.01,
    `a square of whole device pixels: ${dot.width} x ${dot.height}`);
  // The band of the status bar's rows at the top of the stage, the zoomed picture below it.
  const band = await boxOf(page, "#status-band");
  const stage = await boxOf(page, "#stage");
  assert.ok(band && Math.abs(band.y - stage.y) < 0.5 && band.width > 0.95 * whole.width, JSON.stringify(band));
  assert.ok(Math.abs(zoomed.y - (band.y + band.height)) < 0.5, `${JSON.stringify(zoomed)} below ${JSON.stringify(band)}`);
  // A tap three shown pixels to the right of the dot paints (303, 250).
  await aFrameAfter(page, () => tap(page, touch, dot.x + 3.5 * dot.width, dot.y + dot.height / 2));
  const allowed = new Set(["300,250", "303,250"]);
  // What the first finger painted before the second came may stay: one pixel at most.
  const strays = (await painted(page)).filter(([x, y]) => !allowed.has(`${x},${y}`));
  assert.ok(strays.length <= 1, `the pinch left a stroke: ${JSON.stringify(strays)}`);
  assert.deepEqual((await painted(page)).filter(([x, y]) => allowed.has(`${x},${y}`)), [[300, 250], [303, 250]]);
  assert.deepEqual(await page.evaluate(() => [window.scrollX, window.scrollY, visualViewport.scale]), [0, 0, 1]);
  // A tap of two fingers, twice: the whole screen again.
  const two = [{x: mx - 30, y: my, id: 1}, {x: mx + 30, y: my, id: 2}];
  await aFrameAfter(page, async () => {
    for (let i = 0; i < 2; ++i) {
      await touch("touchStart", [two[0]]);
      await touch("touchStart", two);
      await touch("touchEnd", []);
    }
  });
  assert.deepEqual(await boxOf(page, "#screen"), whole);
  assert.equal(await page.locator("#status-band").isVisible(), false);
  assert.deepEqual(page.consoleErrors, []);
  await page.context().close();
});

test("a pinch that moves pans the zoomed picture with the fingers, and the strip's Whole screen key comes back", async () => {
  const {page, whole} = await newPictureOn(kPhone, "9", "pan");
  const touch = await touchOf(page);
  const [mx, my] = await t.middleOf(page, "9", 320, 200);
  await tap(page, touch, mx, my);
  // Spread and moved 60 CSS pixels right and 40 down: the dot goes with the fingers.
  await aFrameAfter(page, () => pinch(page, touch, mx, my, 40, 200, 60, 40));
  const dot = await blockAt(page, mx + 60, my + 40);
  assert.deepEqual(dot.colour, kBlue, `the dot moved with the fingers: ${JSON.stringify(dot)}`);
  await aFrameAfter(page, () => page.locator("#key-strip button", {hasText: "Whole screen"}).tap());
  assert.deepEqual(await boxOf(page, "#screen"), whole);
  // Nothing but the dot and the first finger's touch was painted.
  assert.ok((await painted(page)).length <= 2, JSON.stringify(await painted(page)));
  assert.deepEqual(page.consoleErrors, []);
  await page.context().close();
});

test("on a laptop, Ctrl+wheel zooms around the mouse with the browser's zoom kept off, a click paints the pixel shown, and Ctrl+0 comes back", async () => {
  const {page, whole} = await newPictureOn(kLaptop, "13", "wheel");
  const [mx, my] = await t.middleOf(page, "13", 160, 120);
  await page.mouse.click(mx, my);
  await t.afterTicks(page, 3);
  await aFrameAfter(page, async () => {
    await page.mouse.move(mx, my);
    await page.keyboard.down("Control");
    for (let i = 0; i < 4; ++i) await page.mouse.wheel(0, -100);
    await page.keyboard.up("Control");
  });
  assert.deepEqual(await page.evaluate(() => visualViewport.scale), 1);
  // The pointer away, then the dot under where it was, four notches bigger.
  await aFrameAfter(page, () => page.mouse.move(5, 300));
  const dot = await blockAt(page, mx, my);
  assert.deepEqual(dot.colour, kBlue, JSON.stringify(dot));
  // Zoomed and still, nothing is drawn.
  const still = await page.evaluate(() => window.tintwell.framesShown);
  await t.afterTicks(page, 300);
  assert.equal(await page.evaluate(() => window.tintwell.framesShown), still, "frames drawn while still");
  // Four notches of the square root of two: four times the whole view's size.
  const pixelCss = whole.width / 320;
  assert.ok(dot.width > 3.5 * pixelCss && dot.width < 4.6 * pixelCss, `${dot.width} against ${pixelCss}`);
  // Five shown pixels down: a click there paints (160, 125).
  await page.mouse.click(dot.x + dot.width / 2, dot.y + 5.5 * dot.height);
  await t.afterTicks(page, 3);
  assert.deepEqual(await painted(page), [[160, 120], [160, 125]]);
  // Ctrl+= and Ctrl+- step; Ctrl+0 shows the whole screen; none of them reaches the program.
  await aFrameAfter(page, () => page.keyboard.press("Control+0"));
  assert.deepEqual(await boxOf(page, "#screen"), whole);
  await aFrameAfter(page, () => page.keyboard.press("Control+Equal"));
  assert.notDeepEqual(await boxOf(page, "#screen"), whole);
  await aFrameAfter(page, () => page.keyboard.press("Control+Minus"));
  assert.deepEqual(await boxOf(page, "#screen"), whole);
  assert.deepEqual(await page.evaluate(() => visualViewport.scale), 1);
  assert.deepEqual(await painted(page), [[160, 120], [160, 125]], "the keys reached no tool");
  assert.deepEqual(page.consoleErrors, []);
  await page.context().close();
});
