// Pictures on the page: kept in the browser's storage across a reload, downloaded as the same
// SSF file the native program saves, as a PNG of the screen, and opened from the user's disk.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import {after, before, test} from "node:test";

import {readPng} from "./png.mjs";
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

// Waits until the picture area shows `expected`, a few hundred ticks at most.
async function expectPicture(page, expected) {
  let screen = null;
  for (let tries = 0; tries < 20; ++tries) {
    await t.afterTicks(page, 25);
    screen = await t.screenOf(page);
    if (t.differences(1, t.pictureArea(screen), expected, 1).length === 0) return;
  }
  assert.deepEqual(t.differences(screen.width - 2, t.pictureArea(screen), expected), []);
}

for (const edition of t.editions) {
  test(`TINT${edition}: New, a Pencil stroke and a Circle, S; after a reload Load draws the same picture`, async () => {
    const {width, height} = t.screens[edition];
    const at = (fx, fy) => [Math.round(width * fx), Math.round(height * fy)];
    const page = await t.newPage(browser);
    await t.openEdition(page, server.url, edition);
    await t.playInPage(page, edition, t.newPicture(edition, "pic"));

    // A Pencil stroke, taken at whatever ticks the browser's moves fall on.
    await t.moveTo(page, edition, ...at(0.2, 0.3));
    await page.mouse.down();
    for (const [fx, fy] of [[0.25, 0.35], [0.3, 0.45], [0.4, 0.5]]) {
      await t.moveTo(page, edition, ...at(fx, fy));
      await t.afterTicks(page, 2);
    }
    await page.mouse.up();
    await t.afterTicks(page, 3);
    await t.playInPage(page, edition, [{key: "F3"}, {click: at(0.6, 0.6)}, {key: "S"}]);
    const drawn = t.pictureArea(await t.screenOf(page));
    assert.ok(drawn.filter((c) => c !== 0).length > 40, "the stroke and the circle are on the screen");
    await page.evaluate(() => window.tintwell.folder.idle());

    await page.reload();
    await page.evaluate(() => window.tintwell.ready);
    await t.playInPage(page, edition, [{click: t.screens[edition].loadItem}, {type: "pic"}, {key: "Enter"}]);
    await expectPicture(page, drawn);
    assert.deepEqual(page.consoleErrors, []);
    await page.context().close();
  });
}

for (const edition of t.editions) {
  test(`TINT${edition}: Download SSF gives the bytes the native program saves for the same drawing`, async () => {
    const {width, height} = t.screens[edition];
    const at = (fx, fy) => [Math.round(width * fx), Math.round(height * fy)];
    const steps = [...t.newPicture(edition, "pic"), {click: at(0.3, 0.4)}, {key: "C"}, {click: at(0.4, 0.5)},
                   {key: "F3"}, {click: at(0.6, 0.6)}];
    const native = fs.readFileSync(path.join(t.playNative(edition, t.tapeOf([...steps, {key: "S"}])), "pic.SSF"));
    assert.ok(native.length > 100);

    const page = await t.newPage(browser);
    await t.openEdition(page, server.url, edition);
    await t.playInPage(page, edition, steps);
    const file = await t.downloaded(page, () => page.click("#export-ssf"));
    assert.equal(file.name, "pic.SSF");
    assert.ok(file.bytes.equals(native), "the download is the native save");
    // S on the page writes the same bytes into the browser's storage.
    await t.playInPage(page, edition, [{key: "S"}]);
    assert.ok((await t.storedPicture(page, "pic.SSF")).equals(native), "the page's save is the native save");
    assert.deepEqual(page.consoleErrors, []);
    await page.context().close();
  });
}

for (const edition of ["12", "13"]) {
  test(`TINT${edition}: S, A and R work on the browser's storage as on disk, and List shows the pictures`, async () => {
    const {listItem} = t.screens[edition];
    const draw = [...t.newPicture(edition, "one"), {click: [100, 100]}, {key: "S"}, {key: "A"}, {type: "two"},
                  {key: "Enter"}, {click: [150, 120]}, {key: "R"}];
    const page = await t.newPage(browser);
    await t.openEdition(page, server.url, edition);
    await t.playInPage(page, edition, draw);
    // R read two.SSF back: the dot drawn after A is gone, as on disk.
    await t.expectNativeScreen(page, edition, t.tapeOf(draw), "reloaded.png");
    const list = [...draw, {key: "Escape"}, {click: listItem}];
    await t.playInPage(page, edition, list.slice(draw.length));
    await t.expectNativeScreen(page, edition, t.tapeOf(list), "list.png");
    assert.deepEqual((await page.evaluate(() => window.tintwell.folder.names())).sort(), ["one.SSF", "two.SSF"]);
    assert.deepEqual(page.consoleErrors, []);
    await page.context().close();
  });
}

test("Download PNG is the screen at one pixel a pixel, under screenshot names never given twice", async () => {
  const shot = t.readShot(t.playNative("9", "wait 3\nshot title.png\n"), "title.png");
  const page = await t.newPage(browser);
  await t.openEdition(page, server.url, "9");
  const file = await t.downloaded(page, () => page.click("#export-png"));
  assert.equal(file.name, "TINT9-0001.png");
  await page.waitForFunction(() => document.title === "Tintwell 9 - saved TINT9-0001.png");
  const png = readPng(file.bytes);
  assert.equal(png.width, 640);
  assert.equal(png.height, 350);
  const wrong = [];
  for (let y = 0; y < png.height && wrong.length < 5; ++y) {
    for (let x = 0; x < png.width && wrong.length < 5; ++x) {
      if (png.rgb(x, y).join() !== shot.rgb(x, y).join() || png.alpha(x, y) !== 255) wrong.push(`${x},${y}`);
    }
  }
  assert.deepEqual(wrong, []);
  assert.equal((await t.downloaded(page, () => page.click("#export-png"))).name, "TINT9-0002.png");
  await page.reload();
  await page.evaluate(() => window.tintwell.ready);
  assert.equal((await t.downloaded(page, () => page.click("#export-png"))).name, "TINT9-0003.png");
  await page.context().close();
});

test("an SSF file opened from the disk joins the pictures, and Load draws it", async () => {
  // The native program draws and saves a picture, and shows it.
  const steps = [...t.newPicture("12", "disk"), {click: [100, 100]}, {key: "F3"}, {click: [300, 200]}, {key: "S"}];
  const folder = t.playNative("12", `${t.tapeOf(steps)}shot drawn.png\n`);
  const bytes = fs.readFileSync(path.join(folder, "disk.SSF"));
  const shot = t.readShot(folder, "drawn.png");
  const expected = t.pictureArea({width: 640, height: 480, pixels: Array.from(shot.indexes)});

  const page = await t.newPage(browser);
  await t.openEdition(page, server.url, "12");
  assert.match(await t.openFromDisk(page, "castle.ssf", bytes), /castle/);
  assert.ok((await t.storedPicture(page, "castle.SSF")).equals(bytes));
  await t.playInPage(page, "12", [{click: t.screens["12"].loadItem}, {type: "castle"}, {key: "Enter"}]);
  await expectPicture(page, expected);
  assert.deepEqual(page.consoleErrors, []);
  await page.context().close();
});

// A drawing of the native program, as a picture file and as the converter's palette PNG of it.
function nativeDrawing(name) {
  const steps = [...t.newPicture("12", name), {click: [100, 100]}, {key: "C"}, {click: [120, 110]}, {key: "F3"},
                 {click: [300, 200]}, {key: "S"}];
  const folder = t.playNative("12", t.tapeOf(steps));
  t.runNative("tintwell-convert", [`${name}.SSF`, "drawn.png", "--edition", "12"], folder);
  return folder;
}

test("a PNG opened from the disk is the picture file the converter makes of it, from a palette or from colours", async () => {
  const folder = nativeDrawing("disk");
  const palettePng = fs.readFileSync(path.join(folder, "drawn.png"));
  const page = await t.newPage(browser);
  await t.openEdition(page, server.url, "12");
  assert.match(await t.openFromDisk(page, "drawn.png", palettePng), /drawn/);
  t.runNative("tintwell-convert", ["drawn.png", "BACK.SSF", "--edition", "12"], folder);
  const converted = fs.readFileSync(path.join(folder, "BACK.SSF"));
  assert.ok((await t.storedPicture(page, "drawn.SSF")).equals(converted), "the palette PNG");

  // The browser's own PNG of the screen holds colours only.
  await t.playInPage(page, "12", [{click: t.screens["12"].loadItem}, {type: "drawn"}, {key: "Enter"}]);
  await t.afterTicks(page, 50);
  const colourPng = (await t.downloaded(page, () => page.click("#export-png"))).bytes;
  fs.writeFileSync(path.join(folder, "colours.png"), colourPng);
  t.runNative("tintwell-convert", ["colours.png", "COLOURS.SSF", "--edition", "12"], folder);
  await t.openFromDisk(page, "colours.png", colourPng);
  assert.ok((await t.storedPicture(page, "colours.SSF")).equals(fs.readFileSync(path.join(folder, "COLOURS.SSF"))), "the colour PNG");
  assert.deepEqual(page.consoleErrors, []);
  await page.context().close();
});

test("a PNG larger than the screen, or a file of another kind, is refused with the reason", async () => {
  const page = await t.newPage(browser);
  await t.openEdition(page, server.url, "13");
  const folder = nativeDrawing("big");
  assert.match(await t.openFromDisk(page, "big.png", fs.readFileSync(path.join(folder, "drawn.png"))),
               /big\.png cannot be opened: it is 640 x 480, larger than the 320 x 200 screen/);
  assert.match(await t.openFromDisk(page, "notes.txt", Buffer.from("hello")), /notes\.txt cannot be opened: it is neither/);
  assert.match(await t.openFromDisk(page, "fake.png", Buffer.from("hello")), /fake\.png cannot be opened: it is not a PNG file/);
  assert.deepEqual(await page.evaluate(() => window.tintwell.folder.names()), []);
  await page.context().close();
});

test("two tabs of the site keep each other's pictures, and a tab takes in the other's when it gets the focus", async () => {
  const first = await t.newPage(browser);
  await t.openEdition(first, server.url, "12");
  const second = await first.context().newPage();
  await t.openEdition(second, server.url, "13");
  await t.playInPage(first, "12", [...t.newPicture("12", "a1"), {click: [100, 100]}, {key: "S"}]);
  await first.evaluate(() => window.tintwell.folder.idle());

  assert.equal(await second.evaluate(() => window.tintwell.folder.has("a1.SSF")), false);
  await second.evaluate(() => window.dispatchEvent(new Event("focus")));
  await second.waitForFunction(() => window.tintwell.folder.has("a1.SSF"));
  await t.playInPage(second, "13", [...t.newPicture("13", "b1"), {click: [50, 50]}, {key: "S"}]);
  await second.evaluate(() => window.tintwell.folder.idle());

  await first.reload();
  await first.evaluate(() => window.tintwell.ready);
  assert.deepEqual((await first.evaluate(() => window.tintwell.folder.names())).sort(), ["a1.SSF", "b1.SSF"]);
  await first.context().close();
});
