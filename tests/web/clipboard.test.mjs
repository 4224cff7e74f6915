// The page's clipboard, driven with real keys and clicks: Ctrl+C and the Copy button put the
// screen as shown on the system's clipboard as a PNG; Ctrl+V opens the clipboard's picture as the
// picture PASTE (PASTE2 next), the same picture again, and fits a larger one to TINT13's screen;
// text is typed into a line Tintwell asks for, and said to be no picture elsewhere; a picture file
// copied in a file manager opens as Open... opens it, asking about another edition's first.
import assert from "node:assert/strict";
import {test} from "node:test";

import {readPng} from "./png.mjs";
import * as t from "./support.mjs";

let server, browser;
t.shareSiteAndBrowser((s, b) => ([server, browser] = [s, b]));

async function clipboardPage(edition) {
  const page = await t.newPage(browser);
  await page.context().grantPermissions(["clipboard-read", "clipboard-write"], {origin: server.url});
  await t.openEdition(page, server.url, edition);
  return page;
}

// The clipboard's PNG, read back by the page as a user's other program would.
async function clipboardPng(page) {
  const bytes = await page.evaluate(async () => {
    const [item] = await navigator.clipboard.read();
    if (!item.types.includes("image/png")) return null;
    return Array.from(new Uint8Array(await (await item.getType("image/png")).arrayBuffer()));
  });
  assert.ok(bytes, "the clipboard holds a PNG picture");
  return readPng(Buffer.from(bytes));
}

async function noticeSays(page, text) {
  await page.waitForFunction((t) => {
    const notice = document.getElementById("notice");
    return !notice.hidden && notice.textContent.includes(t);
  }, text);
}

async function hideNotice(page) {
  await page.evaluate(() => (document.getElementById("notice").hidden = true));
}

// A key pressed with the focus on the screen, as the user copies or pastes there.
async function screenKey(page, key) {
  await page.locator("#screen").focus();
  await page.keyboard.press(key);
}

// Waits until the page's title is `title` (the picture it names is open).
async function titleIs(page, title) {
  await page.waitForFunction((title) => document.title === title, title);
}

// A paste of files, as a real browser gives what a file manager or a photo program copied: a
// paste event on the screen whose data holds them. Each is [name, type, bytes].
async function pasteFiles(page, files) {
  await page.evaluate((files) => {
    const data = new DataTransfer();
    for (const [name, type, bytes] of files) data.items.add(new File([new Uint8Array(bytes)], name, {type}));
    document.getElementById("screen").dispatchEvent(new ClipboardEvent("paste", {clipboardData: data, bubbles: true}));
  }, files);
}

test("TINT12: Ctrl+C and Copy give the screen as a PNG; Ctrl+V opens it as PASTE, the same picture", async () => {
  const page = await clipboardPage("12");
  await t.playInPage(page, "12", [...t.newPicture("12", "pic"), {click: [200, 200]}, {key: "C"},
                                  {click: [300, 250]}, {key: "F3"}, {click: [400, 300]}, {key: "S"}]);
  const screen = await t.screenOf(page);
  // The browser gives the clipboard's picture back in colours: they are those of the screen as
  // Download PNG gives it as shown; the picture itself, since the status bar follows the mouse
  // to the buttons.
  const shown = readPng((await t.downloaded(page, () => page.click("#export-png"))).bytes);
  const colours = (png) => {
    const all = [];
    for (let y = 19; y < png.height - 1; ++y) for (let x = 1; x < png.width - 1; ++x) all.push(png.rgb(x, y).join(","));
    return all;
  };
  await screenKey(page, "Control+c");
  await noticeSays(page, "The screen is on the clipboard");
  const copied = await clipboardPng(page);
  assert.equal(copied.width, 640);
  assert.equal(copied.height, 480);
  assert.deepEqual(t.differences(638, colours(copied), colours(shown)), [], "the copy is the screen as shown");
  // The button does the same.
  await hideNotice(page);
  await page.evaluate(() => navigator.clipboard.writeText("not a picture"));
  await page.click("#copy-png");
  await noticeSays(page, "The screen is on the clipboard");
  assert.deepEqual(t.differences(638, colours(await clipboardPng(page)), colours(shown)), []);

  await screenKey(page, "Control+v");
  await titleIs(page, "Tintwell 12 - PASTE");
  await t.afterTicks(page, 25);
  assert.deepEqual(t.differences(638, t.pictureArea(await t.screenOf(page)), t.pictureArea(screen)), [],
                   "the pasted picture is the one copied");
  assert.ok((await t.storedPicture(page, "PASTE.SSF")).equals(await t.storedPicture(page, "pic.SSF")),
            "PASTE.SSF is the very file of the picture copied");
  // A second paste takes the next free name.
  await screenKey(page, "Control+v");
  await titleIs(page, "Tintwell 12 - PASTE2");
  assert.deepEqual(page.consoleErrors, []);
  await page.context().close();
});

test("TINT12: text pasted into a line is typed; elsewhere it is said to be no picture", async () => {
  const page = await clipboardPage("12");
  await t.playInPage(page, "12", t.newPicture("12", "pic"));
  await page.evaluate(() => navigator.clipboard.writeText("DOG"));
  await screenKey(page, "Control+v");
  await noticeSays(page, "The clipboard holds no picture");
  await titleIs(page, "Tintwell 12 - pic");
  // Save as asks for a name: the line's field has the focus, and the paste types it.
  await t.press(page, "A");
  await page.locator("#line-text").waitFor({state: "visible"});
  await page.keyboard.press("Control+v");
  await t.afterTicks(page, 5);
  await page.keyboard.press("Enter");
  await titleIs(page, "Tintwell 12 - DOG");
  assert.deepEqual(page.consoleErrors, []);
  await page.context().close();
});

test("TINT13: a picture larger than the screen is fitted to it, and a JPEG is taken too", async () => {
  const page = await clipboardPage("13");
  // A 640 x 480 picture of two halves, red and blue, from a canvas of the page.
  const halves = await t.canvasImage(page, {width: 640, height: 480,
                                            fills: [[0, 0, 320, 480, "#aa0000"], [320, 0, 320, 480, "#0000aa"]]});
  await page.evaluate(async (bytes) => {
    const blob = new Blob([new Uint8Array(bytes)], {type: "image/png"});
    await navigator.clipboard.write([new ClipboardItem({"image/png": blob})]);
  }, halves);
  await screenKey(page, "Control+v");
  await titleIs(page, "Tintwell 13 - PASTE");
  await t.afterTicks(page, 25);
  const {pixels, width} = await t.screenOf(page);
  assert.equal(pixels[100 * width + 80], 4, "the left half is red (colour 4)");
  assert.equal(pixels[100 * width + 240], 1, "the right half is blue (colour 1), the picture fitted across");
  // A JPEG, as some programs copy a photo, given as a paste: taken as the picture it shows.
  const jpeg = await t.canvasImage(page, {width: 100, height: 100, fills: [[0, 0, 100, 100, "#0000aa"]],
                                          type: "image/jpeg", quality: 1});
  await pasteFiles(page, [["photo.jpg", "image/jpeg", jpeg]]);
  await titleIs(page, "Tintwell 13 - PASTE2");
  await t.afterTicks(page, 25);
  const after = await t.screenOf(page);
  assert.equal(after.pixels[50 * after.width + 50], 1, "the JPEG's blue is there");
  assert.deepEqual(page.consoleErrors, []);
  await page.context().close();
});

// A picture file copied in a file manager comes to the paste as a file, as a real browser gives
// one: it is opened as Open... opens it, under its own name, and a picture of another edition is
// asked about first (Cancel takes nothing).
test("TINT12: a pasted picture file opens under its name, another edition's asked about first", async () => {
  const page = await clipboardPage("12");
  const dialog = page.locator("#unsaved-question");
  const pasteFile = (name, text) => pasteFiles(page, [[name, "", Array.from(Buffer.from(text, "latin1"))]]);
  const answer = async (button) => assert.equal(await t.answerQuestion(page, button), t.kLand13Question);
  const land = t.kLand13;
  await pasteFile("LAND13.SSF", land);
  await answer("Cancel");
  await t.afterTicks(page, 100);
  assert.deepEqual(await page.evaluate(() => window.tintwell.folder.names()), []);
  await pasteFile("LAND13.SSF", land);
  await answer("Open here anyway");
  await titleIs(page, "Tintwell 12 - LAND13");
  assert.equal((await t.storedPicture(page, "LAND13.SSF")).toString("latin1"), land);
  // A picture this edition holds whole is opened without a question.
  await pasteFile("small.ssf", " 10  30  4 \r\n");
  await titleIs(page, "Tintwell 12 - small");
  assert.equal(await dialog.isVisible(), false);
  assert.deepEqual(page.consoleErrors, []);
  await page.context().close();
});
