// Pictures on the page: kept in the browser's storage across a reload, downloaded as the same
// SSF file the native program saves, as a PNG of the screen, and opened from the user's disk.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import {test} from "node:test";

import {readPng} from "./png.mjs";
import * as t from "./support.mjs";

let server, browser;
t.shareSiteAndBrowser((s, b) => ([server, browser] = [s, b]));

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

// The colour numbers of a downloaded indexed PNG, against the native program's shot of the same
// screen: the raw screen is the shot itself; the shown one is 640 x 480, each of its pixels the
// screen pixel under its middle.
function expectShotPixels(png, shot, form) {
  const shown = form === "shown";
  assert.deepEqual([png.width, png.height], shown ? [640, 480] : [shot.width, shot.height]);
  const wrong = [];
  for (let y = 0; y < png.height && wrong.length < 5; ++y) {
    for (let x = 0; x < png.width && wrong.length < 5; ++x) {
      const sx = shown ? Math.floor((x * shot.width) / 640) : x;
      const sy = shown ? Math.floor(((2 * y + 1) * shot.height) / 960) : y;
      if (png.indexes[y * png.width + x] !== shot.indexes[sy * shot.width + sx]) wrong.push(`${x},${y}`);
    }
  }
  assert.deepEqual(wrong, [], form);
  assert.deepEqual(png.rgb(0, 0), shot.rgb(0, 0));
}

for (const edition of ["9", "13"]) {
  test(`TINT${edition}: Download PNG is the screen as shown, 4:3 at 640 x 480, or the raw screen, under screenshot names never given twice`, async () => {
    const shot = t.readShot(t.playNative(edition, "wait 3\nshot title.png\n"), "title.png");
    const page = await t.newPage(browser);
    await t.openEdition(page, server.url, edition);
    const first = await t.downloaded(page, () => page.click("#export-png"));
    assert.equal(first.name, `TINT${edition}-0001.png`);
    await page.waitForFunction((e) => document.title === `Tintwell ${e} - saved TINT${e}-0001.png`, edition);
    expectShotPixels(readPng(first.bytes), shot, "shown");
    await page.selectOption("#png-form", "raw");
    const raw = await t.downloaded(page, () => page.click("#export-png"));
    assert.equal(raw.name, `TINT${edition}-0002.png`);
    expectShotPixels(readPng(raw.bytes), shot, "raw");
    // The choice and the names are kept for the site.
    await page.reload();
    await page.evaluate(() => window.tintwell.ready);
    const again = await t.downloaded(page, () => page.click("#export-png"));
    assert.equal(again.name, `TINT${edition}-0003.png`);
    expectShotPixels(readPng(again.bytes), shot, "raw");
    assert.deepEqual(page.consoleErrors, []);
    await page.context().close();
  });
}

test("a browser without CompressionStream gets the same pixels from its own encoder", async () => {
  const shot = t.readShot(t.playNative("9", "wait 3\nshot title.png\n"), "title.png");
  const page = await t.newPage(browser);
  await page.context().addInitScript(() => delete window.CompressionStream);
  await t.openEdition(page, server.url, "9");
  const png = readPng((await t.downloaded(page, () => page.click("#export-png"))).bytes);
  assert.deepEqual([png.width, png.height], [640, 480]);
  assert.equal(png.indexes, undefined, "colours, not a palette");
  const wrong = [];
  for (let y = 0; y < 480 && wrong.length < 5; ++y) {
    for (let x = 0; x < 640 && wrong.length < 5; ++x) {
      if (png.rgb(x, y).join() !== shot.rgb(x, Math.floor(((2 * y + 1) * 350) / 960)).join()) wrong.push(`${x},${y}`);
    }
  }
  assert.deepEqual(wrong, []);
  await page.context().close();
});

test("where the browser can share files, Share hands the shown PNG to the share sheet", async () => {
  const page = await t.newPage(browser);
  await page.context().addInitScript(() => {
    window.shared = [];
    navigator.canShare = (data) => data.files.every((file) => file.type === "image/png");
    navigator.share = async (data) => {
      for (const file of data.files) window.shared.push({name: file.name, bytes: Array.from(new Uint8Array(await file.arrayBuffer()))});
    };
  });
  await t.openEdition(page, server.url, "13");
  await page.click("#share-png");
  await page.waitForFunction(() => window.shared.length === 1);
  const [file] = await page.evaluate(() => window.shared);
  assert.equal(file.name, "TINT13-0001.png");
  const png = readPng(Buffer.from(file.bytes));
  assert.deepEqual([png.width, png.height], [640, 480]);
  // Without the browser's sharing the button is not there.
  const plain = await t.newPage(browser);
  await t.openEdition(plain, server.url, "13");
  assert.equal(await plain.locator("#share-png").isVisible(), false);
  await page.context().close();
  await plain.context().close();
});

test("an SSF file opened from the disk joins the pictures and is shown in the editor", async () => {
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
  await expectPicture(page, expected);
  await page.waitForFunction(() => document.title === "Tintwell 12 - castle");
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

  // The browser's own PNG of the shown screen holds colours only.
  await page.waitForFunction(() => document.title === "Tintwell 12 - drawn");
  await t.afterTicks(page, 50);
  const colourPng = Buffer.from(await page.evaluate(async () => {
    const canvas = document.createElement("canvas");
    canvas.width = 640;
    canvas.height = 480;
    canvas.getContext("2d").drawImage(document.getElementById("screen"), 0, 0, 640, 480);
    const blob = await new Promise((resolve) => canvas.toBlob(resolve, "image/png"));
    return Array.from(new Uint8Array(await blob.arrayBuffer()));
  }));
  fs.writeFileSync(path.join(folder, "colours.png"), colourPng);
  t.runNative("tintwell-convert", ["colours.png", "COLOURS.SSF", "--edition", "12"], folder);
  await t.openFromDisk(page, "colours.png", colourPng);
  assert.ok((await t.storedPicture(page, "colours.SSF")).equals(fs.readFileSync(path.join(folder, "COLOURS.SSF"))), "the colour PNG");
  assert.deepEqual(page.consoleErrors, []);
  await page.context().close();
});

test("a PNG larger than the screen is fitted below the status bar; a file of another kind is refused with the reason", async () => {
  const page = await t.newPage(browser);
  await t.openEdition(page, server.url, "13");
  // 800 x 600 (made by the browser's own encoder) into TINT13's 318 x 180 picture at its 4:3
  // shape: 288 x 180 from (1, 19).
  const big = Buffer.from(await t.canvasImage(page, {width: 800, height: 600, fills: [[0, 0, 800, 600, "#ff5555"]]}));
  assert.match(await t.openFromDisk(page, "big.png", big), /big\.png is open as the picture big/);
  const records = (await t.storedPicture(page, "big.SSF")).toString().split("\r\n").filter(Boolean)
      .map((line) => line.trim().split(/\s+/).map(Number));
  assert.ok(records.length > 0);
  assert.ok(records.every(([x, y]) => x >= 1 && x <= 288 && y >= 19 && y <= 198), "inside the fitted room");
  assert.match(await t.openFromDisk(page, "notes.txt", Buffer.from("hello")), /notes\.txt cannot be opened: it is neither/);
  assert.match(await t.openFromDisk(page, "fake.png", Buffer.from("hello")), /fake\.png cannot be opened: it is not a PNG file/);
  assert.deepEqual(await page.evaluate(() => window.tintwell.folder.names()), ["big.SSF"]);
  await page.context().close();
});

test("two tabs of the site keep each other's pictures, and a tab takes in the other's when it gets the focus", async () => {
  const [first, second] = await t.twoTabs(browser, server.url, ["12", "13"]);
  await t.savedDot(first, "12", "a1", [100, 100]);

  assert.equal(await second.evaluate(() => window.tintwell.folder.has("a1.SSF")), false);
  await second.evaluate(() => window.dispatchEvent(new Event("focus")));
  await second.waitForFunction(() => window.tintwell.folder.has("a1.SSF"));
  await t.savedDot(second, "13", "b1", [50, 50]);

  await first.reload();
  await first.evaluate(() => window.tintwell.ready);
  assert.deepEqual((await first.evaluate(() => window.tintwell.folder.names())).sort(), ["a1.SSF", "b1.SSF"]);
  await first.context().close();
});

// A picture of another edition: asked about before it is opened; Cancel takes nothing, Open here
// anyway opens it as it is, and Open in TINT13 hands it to TINT13's page, which opens it.
test("a TINT13 picture opened on TINT12's page is asked about, and can go to TINT13's page", async () => {
  const land = Buffer.from(t.kLand13);
  const page = await t.newPage(browser);
  await t.openEdition(page, server.url, "12");
  const dialog = page.locator("#unsaved-question");
  const open = () => page.setInputFiles("#open-file", {name: "LAND13.SSF", mimeType: "application/octet-stream", buffer: land});
  const answer = async (button) => assert.equal(await t.answerQuestion(page, button), t.kLand13Question);
  await open();
  await answer("Cancel");
  await t.afterTicks(page, 100);
  assert.deepEqual(await page.evaluate(() => window.tintwell.folder.names()), []);
  await open();
  await answer("Open here anyway");
  await page.waitForFunction(() => document.title === "Tintwell 12 - LAND13");
  await open();
  await answer("Open in TINT13");
  await page.waitForURL(/tint13\.html\?open$/);
  await page.evaluate(() => window.tintwell.ready);
  await page.waitForFunction(() => document.title.startsWith("Tintwell 13 - LAND13"));
  assert.ok((await t.storedPicture(page, "LAND13.SSF")).equals(land));
  // A picture every edition holds is opened without a question.
  await page.setInputFiles("#open-file", {name: "SMALL.SSF", mimeType: "application/octet-stream",
                                          buffer: Buffer.from(" 10  30  4 \r\n")});
  await page.waitForFunction(() => document.title === "Tintwell 13 - SMALL");
  assert.equal(await dialog.isVisible(), false);
  assert.deepEqual(page.consoleErrors, []);
  await page.context().close();
});

// A JPEG photo, as a camera gives one (made here by the browser's own encoder): read by the
// browser, fitted whole below the status bar, its top rows kept.
test("a JPEG photo larger than the screen opens fitted whole below the status bar", async () => {
  const page = await t.newPage(browser);
  await t.openEdition(page, server.url, "9");
  const jpeg = Buffer.from(await t.canvasImage(page, {width: 1600, height: 1200, fills: [[0, 0, 1600, 1200, "#ffffff"]],
                                                      type: "image/jpeg", quality: 0.95}));
  assert.match(await t.openFromDisk(page, "photo.jpg", jpeg), /photo\.jpg is open as the picture photo/);
  const picture = (await t.storedPicture(page, "photo.SSF")).toString();
  assert.ok(picture.includes(" 1  19  15 \r\n"), "its top left corner on row 19");
  assert.ok(picture.includes(" 603  348  15 \r\n"), "its bottom right corner: 603 x 330 from (1, 19)");
  assert.ok(!picture.includes(" 604  "), "nothing beside it");
  assert.deepEqual(page.consoleErrors, []);
  await page.context().close();
});

// The page's own PNG download, 4:3 at 640 x 480, opened again: the same picture, in TINT13 and
// TINT9 (whose shown rows are each one screen row's).
for (const edition of ["13", "9"]) {
  test(`TINT${edition}: the page's PNG download opens again as the same picture`, async () => {
    const {width, height} = t.screens[edition];
    const at = (fx, fy) => [Math.round(width * fx), Math.round(height * fy)];
    const page = await t.newPage(browser);
    await t.openEdition(page, server.url, edition);
    await t.playInPage(page, edition, [...t.newPicture(edition, "orig"), {key: "F3"}, {click: at(0.5, 0.5)},
                                        {key: "C"}, {click: at(0.3, 0.6)}, {key: "S"}]);
    await page.evaluate(() => window.tintwell.folder.idle());
    const shot = await t.downloaded(page, () => page.click("#export-png"));
    assert.match(await t.openFromDisk(page, "back.png", shot.bytes), /back\.png is open as the picture back/);
    const orig = await t.storedPicture(page, "orig.SSF");
    assert.ok(orig.length > 100);
    assert.ok((await t.storedPicture(page, "back.SSF")).equals(orig));
    assert.deepEqual(page.consoleErrors, []);
    await page.context().close();
  });
}
