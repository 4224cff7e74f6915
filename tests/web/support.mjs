// What the browser tests share: the page served from build-web/site/, the system's chromium
// driven by playwright-core, the page's screen read back through its test hook, input at screen
// pixels, and the native program playing a tape for the same moment to compare with.
//
// The Makefile (mk/web.mk) sets TINTWELL_SITE, TINTWELL_NODE_MODULES and TINTWELL_NATIVE (the
// folder of the native tint13, tint12 and tint9); CHROMIUM may name the browser, which is
// otherwise `chromium` on the PATH.
import assert from "node:assert/strict";
import {spawn, spawnSync} from "node:child_process";
import fs from "node:fs";
import {createRequire} from "node:module";
import os from "node:os";
import path from "node:path";
import readline from "node:readline";
import {after, before} from "node:test";

import {readPng} from "./png.mjs";

const here = path.dirname(new URL(import.meta.url).pathname);
const root = path.resolve(here, "../..");
export const site = process.env.TINTWELL_SITE || path.join(root, "build-web/site");
const nodeModules = process.env.TINTWELL_NODE_MODULES || path.join(root, "build-web/node/node_modules");
const native = process.env.TINTWELL_NATIVE || path.join(root, "build");
const {chromium} = createRequire(path.join(nodeModules, "/"))("playwright-core");

// The editions, from the build's one list (cmake/editions.cmake).
export const editions = fs.readFileSync(path.join(root, "cmake/editions.cmake"), "utf8")
  .match(/^set\(TINTWELL_EDITIONS ([0-9 ]+)\)$/m)[1].split(" ");

// The screens, and where the title menu's items are: the middles the program itself gives
// (newItem, loadItem, listItem, exitItem), printed by the native build's tintwell_title_menu.
const titleMenu = (() => {
  const tool = path.join(native, "tests/support/tintwell_title_menu");
  const run = spawnSync(tool, {encoding: "utf8"});
  if (run.status !== 0) throw new Error(`${tool} did not run (is the native build made?): ${run.error ?? run.stderr}`);
  return JSON.parse(run.stdout);
})();
export const screens = {
  13: {width: 320, height: 200, ...titleMenu[13]},
  12: {width: 640, height: 480, ...titleMenu[12]},
  9: {width: 640, height: 350, ...titleMenu[9]},
};

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  const found = spawnSync("sh", ["-c", "command -v chromium"], {encoding: "utf8"}).stdout.trim();
  if (!found) throw new Error("no chromium on the PATH (or set CHROMIUM)");
  return found;
}

// The page's server on a free port (of the built site, or of another folder): {url, stop()}.
// One site server and one browser for all the tests of a file: started before the first test and
// put away after the last; take(server, browser) is given them.
export function shareSiteAndBrowser(take) {
  let server = null, browser = null;
  before(async () => {
    server = await serveSite();
    browser = await launchBrowser();
    take(server, browser);
  });
  after(async () => {
    await browser?.close();
    server?.stop();
  });
}

export async function serveSite(folder = site) {
  const server = spawn("python3", [path.join(root, "scripts/serve_site.py"), "--port", "0", "--directory", folder], {stdio: ["ignore", "pipe", "inherit"]});
  const line = await new Promise((resolve, reject) => {
    readline.createInterface({input: server.stdout}).once("line", resolve);
    server.once("exit", (code) => reject(new Error(`the server ended with status ${code}`)));
  });
  const url = line.match(/http:\/\/\S+/)[0];
  return {url, stop: () => server.kill()};
}

// Headless chromium on a new, empty profile (playwright-core makes one for every launch).
export async function launchBrowser() {
  return chromium.launch({
    executablePath: findChromium(),
    headless: true,
    args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
           "--disable-component-update", "--disable-sync"],
  });
}

// The desk's window: its viewport leaves every edition at 1280 x 960 CSS pixels.
const kDesk = {viewport: {width: 1400, height: 1100}, acceptDownloads: true};

// A page of a new browser context (its own storage) with its console errors collected. `device`
// gives the context's options (a phone's viewport, touch ...); `keyStrip`, unless null, is the
// on-screen key strip's setting the site has kept before the page opens (shown or hidden).
export async function newPage(browser, device = kDesk, keyStrip = null) {
  const context = await browser.newContext(device);
  if (keyStrip !== null) {
    await context.addInitScript((shown) => localStorage.setItem("tintwell.keyStrip", shown), keyStrip ? "1" : "0");
  }
  const page = await context.newPage();
  page.consoleErrors = [];
  page.on("console", (message) => {
    if (message.type() === "error") page.consoleErrors.push(message.text());
  });
  page.on("pageerror", (error) => page.consoleErrors.push(error.message));
  return page;
}

export async function openEdition(page, url, edition) {
  await page.goto(`${url}tint${edition}.html`);
  await page.evaluate(() => window.tintwell.ready);
}

// Two tabs of the site in one browser context (so one storage), on these editions.
export async function twoTabs(browser, url, [firstEdition, secondEdition]) {
  const first = await newPage(browser);
  await openEdition(first, url, firstEdition);
  const second = await first.context().newPage();
  await openEdition(second, url, secondEdition);
  return [first, second];
}

// The screen's colour numbers.
export async function screenOf(page) {
  return page.evaluate(() => window.tintwell.screen());
}

// Lets the program take n more ticks: input sent before is then surely taken.
export async function afterTicks(page, n) {
  const start = await page.evaluate(() => window.tintwell.ticks());
  await page.waitForFunction(([from, count]) => window.tintwell.ticks() >= from + count, [start, n]);
}

// The page position (CSS pixels, whole) at which the driver reads screen pixel (x, y): the whole
// position nearest the middle of the driver's step for that column, of the row, that lies inside
// the step (at a scale that is not whole, the middle's whole part may lie in the step before).
export async function pagePoint(page, edition, x, y) {
  const box = await page.locator("#screen").boundingBox();
  const {height} = screens[edition];
  const driverX = edition === "13" ? 2 * x : x;
  const inside = (from, size, step, count) => {
    const low = from + (step * size) / count, high = from + ((step + 1) * size) / count;
    const middle = Math.round((low + high) / 2);
    return middle >= low && middle < high ? middle : Math.ceil(low);
  };
  return [inside(box.x, box.width, driverX, 640), inside(box.y, box.height, y, height)];
}

// The middle of screen pixel (x, y) in CSS pixels, on the whole screen, unrounded: on a phone a
// screen pixel is less than a CSS pixel.
export async function middleOf(page, edition, x, y) {
  const box = await page.locator("#screen").boundingBox();
  const {width, height} = screens[edition];
  return [box.x + ((x + 0.5) * box.width) / width, box.y + ((y + 0.5) * box.height) / height];
}

export async function moveTo(page, edition, x, y) {
  const [px, py] = await pagePoint(page, edition, x, y);
  await page.mouse.move(px, py);
}

// A left click at a screen pixel, taken by the program before this returns.
export async function click(page, edition, x, y) {
  await moveTo(page, edition, x, y);
  await page.mouse.down();
  await page.mouse.up();
  await afterTicks(page, 3);
}

export async function press(page, key) {
  await page.keyboard.press(key);
  await afterTicks(page, 3);
}

export async function type(page, text) {
  await page.keyboard.type(text);
  await afterTicks(page, 3);
}

// Plays a tape with the native edition in a fresh folder; returns the folder.
export function playNative(edition, tape) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "tintwell-web-native-"));
  fs.writeFileSync(path.join(folder, "session.tape"), tape);
  const run = spawnSync(path.join(native, `tint${edition}`), ["--play", "session.tape"], {cwd: folder, encoding: "utf8"});
  if (run.status !== 0) throw new Error(`tint${edition} --play failed (${run.status}): ${run.stderr}`);
  return folder;
}

// Runs a native program (tintwell-convert) in a folder; fails the test when it fails.
export function runNative(program, args, folder) {
  const run = spawnSync(path.join(native, program), args, {cwd: folder, encoding: "utf8"});
  if (run.status !== 0) throw new Error(`${program} ${args.join(" ")} failed (${run.status}): ${run.stderr}`);
}

export function readShot(folder, name) {
  return readPng(fs.readFileSync(path.join(folder, name)));
}

// The page's screen is the tape player's at the end of the same steps.
export async function expectNativeScreen(page, edition, tape, shotName) {
  const shot = readShot(playNative(edition, `${tape}shot ${shotName}\n`), shotName);
  const screen = await screenOf(page);
  assert.equal(screen.width, shot.width);
  assert.equal(screen.height, shot.height);
  assert.deepEqual(differences(screen.width, screen.pixels, Array.from(shot.indexes)), []);
}

// The pixels where two screens differ, the first few of them, as "x,y: a != b".
export function differences(width, a, b, limit = 5) {
  const found = [];
  for (let i = 0; i < a.length && found.length < limit; ++i) {
    if (a[i] !== b[i]) found.push(`${i % width},${Math.floor(i / width)}: ${a[i]} != ${b[i]}`);
  }
  return found;
}

// The inside of the picture frame, which is what a picture file holds.
export function pictureArea(screen) {
  const {width, height, pixels} = screen;
  const inside = [];
  for (let y = 19; y <= height - 2; ++y) inside.push(...pixels.slice(y * width + 1, y * width + width - 1));
  return inside;
}

// ---- sessions given both to the page and to a tape ------------------------------------------
// A step: {click: [x, y]}, {key: "F3"} (a tape key name, which playwright knows by the same
// name), {type: "pic"}.

// The tape's names of the keys playwright names otherwise.
const kTapeKeyNames = {Escape: "Esc", " ": "Space"};

export function tapeOf(steps) {
  const lines = ["wait 3"];
  for (const step of steps) {
    if (step.click) {
      const [x, y] = step.click;
      lines.push(`mouse ${x} ${y} 1`, "wait 1", `mouse ${x} ${y} 0`);
    } else if (step.key) {
      lines.push(`key ${kTapeKeyNames[step.key] || step.key}`);
    } else if (step.type) {
      lines.push(`type ${step.type}`);
    }
    lines.push("wait 3");
  }
  return lines.join("\n") + "\n";
}

export async function playInPage(page, edition, steps) {
  for (const step of steps) {
    if (step.click) await click(page, edition, ...step.click);
    else if (step.key) await press(page, step.key);
    else if (step.type) await type(page, step.type);
  }
}

// The name prompt of New, answered.
export function newPicture(edition, name) {
  return [{click: screens[edition].newItem}, {type: name}, {key: "Enter"}];
}

// A new picture with one dot at (x, y), saved with S and kept in the browser's storage.
export async function savedDot(page, edition, name, [x, y]) {
  await playInPage(page, edition, [...newPicture(edition, name), {click: [x, y]}, {key: "S"}]);
  await page.evaluate(() => window.tintwell.folder.idle());
}

// An image the page's own canvas encodes (as a camera or another program would give one): width x
// height, painted with rectangles [x, y, width, height, colour]; its bytes, as an array.
export async function canvasImage(page, {width, height, fills, type = "image/png", quality}) {
  return page.evaluate(async ({width, height, fills, type, quality}) => {
    const canvas = document.createElement("canvas");
    canvas.width = width;
    canvas.height = height;
    const context = canvas.getContext("2d");
    for (const [x, y, w, h, colour] of fills) {
      context.fillStyle = colour;
      context.fillRect(x, y, w, h);
    }
    const blob = await new Promise((resolve) => canvas.toBlob(resolve, type, quality));
    return Array.from(new Uint8Array(await blob.arrayBuffer()));
  }, {width, height, fills, type, quality});
}

// The bytes of a download that the action starts.
export async function downloaded(page, action) {
  const [download] = await Promise.all([page.waitForEvent("download"), action()]);
  const file = await download.path();
  return {name: download.suggestedFilename(), bytes: fs.readFileSync(file)};
}

// The bytes of a picture in the page's folder.
export async function storedPicture(page, name) {
  const bytes = await page.evaluate((n) => Array.from(window.tintwell.folder.read(n)), name);
  return Buffer.from(bytes);
}

// Opens a file from the disk and gives what the notice then says. The notice of an earlier open
// stays up until clicked, so it is put away first: a wait for it would otherwise end at once.
export async function openFromDisk(page, name, buffer) {
  await page.evaluate(() => (document.getElementById("notice").hidden = true));
  await page.setInputFiles("#open-file", {name, mimeType: "application/octet-stream", buffer});
  await page.locator("#notice").waitFor({state: "visible"});
  const said = await page.locator("#notice").innerText();
  await page.evaluate(() => window.tintwell.folder.idle());
  return said;
}

// The user goes from one tab to another as a real browser shows it: the tab left is hidden and
// loses the focus, the tab brought back is shown and gets it (visibilitychange, focus and
// pageshow; headless chromium's bringToFront sends none of them itself).
export async function switchTab(from, to) {
  await from.evaluate(() => {
    Object.defineProperty(document, "visibilityState", {value: "hidden", configurable: true});
    Object.defineProperty(document, "hidden", {value: true, configurable: true});
    document.dispatchEvent(new Event("visibilitychange"));
    window.dispatchEvent(new FocusEvent("blur"));
  });
  await to.bringToFront();
  await to.evaluate(() => {
    delete document.visibilityState;
    delete document.hidden;
    document.dispatchEvent(new Event("visibilitychange"));
    window.dispatchEvent(new FocusEvent("focus"));
    window.dispatchEvent(new PageTransitionEvent("pageshow", {persisted: false}));
  });
}

// Waits for the page's own question (unsaved-question.js), answers it with the button of that
// label and gives the question.
export async function answerQuestion(page, label) {
  const dialog = page.locator("#unsaved-question[open]");
  await dialog.waitFor({state: "visible"});
  const question = await dialog.locator("p").innerText();
  await dialog.getByRole("button", {name: label, exact: true}).click();
  await dialog.waitFor({state: "hidden"});
  return question;
}

// A TINT13 picture (its colour 141 is one only TINT13 has), and the question TINT12's page asks
// before it opens it.
export const kLand13 = " 100  100  141 \r\n 101  100  4 \r\n 102  101  2 \r\n";
export const kLand13Question = "LAND13.SSF is a TINT13 picture (3 colours). TINT12 shows and saves only what it holds.";

// Clicks an item of the bar's menu (#open, #export-png, #show-help ...), opening the menu first
// where the screen is narrow enough to hold it behind its button.
export async function menuItem(page, id) {
  if (await page.locator("#menu-button").isVisible() && !(await page.locator("#menu.open").count())) {
    await page.click("#menu-button");
  }
  await page.click(id);
}
