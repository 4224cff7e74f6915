// The page on phones and a tablet: the picture's share of the screen with every control on it and
// nothing scrolling, notices in lines of their own, the menu, numpad mode's digits on the strip,
// strip keys that act on the finger's release (also right after a fast stroke, and not when slid
// off) and that repeat while held. Phones are chromium's touch emulation.
import assert from "node:assert/strict";
import {test} from "node:test";

import * as t from "./support.mjs";

let server, browser;
t.shareSiteAndBrowser((s, b) => ([server, browser] = [s, b]));

const phone = (width, height, scale = 3) => ({viewport: {width, height}, deviceScaleFactor: scale, isMobile: true, hasTouch: true});

async function openOn(device, edition) {
  const page = await t.newPage(browser, device);
  await t.openEdition(page, server.url, edition);
  // The keys the program is given, counted by their names.
  await page.evaluate(() => {
    window.keysGiven = [];
    document.getElementById("screen").addEventListener("keydown", (event) => window.keysGiven.push(event.key));
  });
  return page;
}

// A finger through chromium's own touch input, anywhere on the page; each step returns once the
// page has handled it.
async function fingerOf(page) {
  const cdp = await page.context().newCDPSession(page);
  const send = async (type, points) => {
    await cdp.send("Input.dispatchTouchEvent", {type, touchPoints: points});
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0))));
  };
  return {
    down: (x, y) => send("touchStart", [{x, y}]),
    move: (x, y) => send("touchMove", [{x, y}]),
    up: () => send("touchEnd", []),
  };
}

const middle = (box) => [box.x + box.width / 2, box.y + box.height / 2];
const stripKey = (page, label) => page.locator("#key-strip button:visible", {hasText: new RegExp(`^(F\\d+|.)?${label}$`)}).first();

async function tapKey(page, label) {
  const finger = await fingerOf(page);
  await finger.down(...middle(await stripKey(page, label).boundingBox()));
  await finger.up();
  await t.afterTicks(page, 3);
}

const keysGiven = (page) => page.evaluate(() => window.keysGiven);

// New with a tap on its item and the name typed into the page's text field.
async function newByTouch(page, edition, name) {
  const box = await page.locator("#screen").boundingBox();
  const [x, y] = t.screens[edition].newItem;
  const {width, height} = t.screens[edition];
  const finger = await fingerOf(page);
  await finger.down(box.x + ((x + 0.5) * box.width) / width, box.y + ((y + 0.5) * box.height) / height);
  await t.afterTicks(page, 2);
  await finger.up();
  await page.waitForFunction(() => document.activeElement?.id === "line-text");
  await page.keyboard.insertText(name);
  await page.keyboard.press("Enter");
  await page.waitForFunction((n) => document.title.endsWith(` - ${n}`), name);
  await page.evaluate(() => (window.keysGiven.length = 0));
}

const apart = (a, b) => a.x + a.width <= b.x + 0.5 || b.x + b.width <= a.x + 0.5 || a.y + a.height <= b.y + 0.5 || b.y + b.height <= a.y + 0.5;

// The picture's share of the screen, every control on the screen and clear of the picture and
// of the notices (a long notice and a recovery offer shown, as the page shows them), nothing
// scrolling.
const kLayouts = [
  {what: "360 x 640", device: phone(360, 640), fullWidth: true, area: 0.35},
  {what: "390 x 844", device: phone(390, 844), fullWidth: true, area: 0.34},
  {what: "844 x 390", device: phone(844, 390), fullHeight: 0.95},
  {what: "810 x 1080", device: phone(810, 1080, 2), fullWidth: true, area: 0.5},
];
for (const layout of kLayouts) {
  test(`on ${layout.what}, the picture has its room, and every control is on the screen, clear of the picture and the notices`, async () => {
    const page = await openOn(layout.device, "12");
    const {width: vw, height: vh} = layout.device.viewport;
    await page.evaluate(() => {
      const notice = document.getElementById("notice");
      notice.textContent = "CASTLE.SSF is open as the picture CASTLE: the picture of that name was kept as CASTLE-2.";
      notice.hidden = false;
      const offer = document.createElement("p");
      offer.id = "recovery-offer";
      offer.append("An unsaved picture CAT from 14:02 was kept: ");
      for (const label of ["Restore", "Discard"]) {
        const button = document.createElement("button");
        button.textContent = label;
        offer.append(button, " ");
      }
      document.body.appendChild(offer);
    });
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    await t.afterTicks(page, 20);  // the screen follows the stage
    const screen = await page.locator("#screen").boundingBox();
    if (layout.fullWidth) {
      assert.ok(screen.width >= vw - 1, `the full width: ${JSON.stringify(screen)}`);
      assert.ok((screen.width * screen.height) / (vw * vh) >= layout.area, `share ${(screen.width * screen.height) / (vw * vh)}`);
    }
    if (layout.fullHeight) assert.ok(screen.height >= layout.fullHeight * vh, `the height: ${JSON.stringify(screen)}`);
    const boxes = await page.$$eval("button, select, #bar a, #notice, #recovery-offer", (all) => all
      .filter((e) => e.offsetParent !== null && getComputedStyle(e).visibility !== "hidden")
      .map((e) => {
        const r = e.getBoundingClientRect();
        return {id: e.id || e.textContent.trim().slice(0, 20), notice: e.matches("#notice, #recovery-offer"), inNotice: !!e.closest("#recovery-offer"),
                x: r.x, y: r.y, width: r.width, height: r.height};
      }));
    for (const b of boxes) {
      assert.ok(b.x >= -0.5 && b.y >= -0.5 && b.x + b.width <= vw + 0.5 && b.y + b.height <= vh + 0.5, `${b.id} is on the screen: ${JSON.stringify(b)}`);
      assert.ok(apart(b, screen), `${b.id} is clear of the picture`);
      if (!b.notice && !b.inNotice) assert.ok(b.width >= 40 && b.height >= 40, `${b.id} can be hit: ${b.width} x ${b.height}`);
    }
    for (const n of boxes.filter((b) => b.notice)) {
      for (const c of boxes.filter((b) => !b.notice && !b.inNotice)) assert.ok(apart(n, c), `${n.id} covers ${c.id}`);
    }
    assert.deepEqual(await page.evaluate(() => [document.documentElement.scrollHeight <= innerHeight, document.documentElement.scrollWidth <= innerWidth]), [true, true]);
    assert.deepEqual(page.consoleErrors, []);
    await page.context().close();
  });
}

test("on a screen too small for all the keys the strip has two pages, the tools first, and the picture keeps the full width", async () => {
  const page = await openOn(phone(320, 480), "12");
  await page.waitForFunction(() => document.getElementById("key-strip").classList.contains("paged"));
  const screen = await page.locator("#screen").boundingBox();
  assert.ok(screen.width >= 319, JSON.stringify(screen));
  const shown = async () => page.$$eval("#key-strip button", (all) => all.filter((b) => b.offsetParent !== null).map((b) => b.textContent));
  const first = await shown();
  assert.ok(first.includes("F1Pencil") && first.includes("Right button") && !first.includes("SSave"), first.join(" "));
  await tapKey(page, "More keys \u25b8");
  const second = await shown();
  assert.ok(second.includes("SSave") && second.includes("\u2191") && !second.includes("F1Pencil"), second.join(" "));
  await tapKey(page, "Save");
  assert.deepEqual(await keysGiven(page), ["s"]);
  await tapKey(page, "\u25c2 Tools");
  assert.ok((await shown()).includes("F1Pencil"));
  for (const r of await page.$$eval("#key-strip button, #bar button", (all) => all.filter((b) => b.offsetParent !== null).map((b) => b.getBoundingClientRect().toJSON()))) {
    assert.ok(r.bottom <= 480.5 && r.right <= 320.5 && r.width >= 40 && r.height >= 40, JSON.stringify(r));
  }
  await page.context().close();
});

test("on a phone, the menu holds the page's commands within the screen, and goes at a choice or a tap elsewhere", async () => {
  const page = await openOn(phone(360, 640), "12");
  assert.equal(await page.locator("#show-help").isVisible(), false);
  await page.locator("#menu-button").tap();
  const items = await page.$$eval("#menu > button, #menu > select", (all) => all.filter((e) => !e.hidden).map((e) => [e.id, e.getBoundingClientRect().toJSON()]));
  assert.ok(items.some(([id]) => id === "export-png") && items.some(([id]) => id === "png-form"));
  for (const [id, r] of items) assert.ok(r.top >= 0 && r.bottom <= 640 && r.right <= 360 && r.height >= 40, `${id}: ${JSON.stringify(r)}`);
  await page.locator("#show-help").tap();
  assert.equal(await page.locator("#help").isVisible(), true);
  assert.equal(await page.locator("#menu").isVisible(), false, "a choice closes the menu");
  await page.keyboard.press("Escape");
  await page.locator("#menu-button").tap();
  const finger = await fingerOf(page);
  await finger.down(...middle(await page.locator("#screen").boundingBox()));
  await finger.up();
  assert.equal(await page.locator("#menu").isVisible(), false, "a tap elsewhere closes it");
  await page.context().close();
});

test("in numpad mode the strip shows the digits as a numpad, and they walk the cursor as the keyboard's do", async () => {
  const page = await openOn(phone(390, 844), "12");
  await newByTouch(page, "12", "pad");
  assert.equal(await page.locator("#key-strip .numpad").isVisible(), false);
  await tapKey(page, "Numpad");
  await page.locator("#key-strip .numpad").waitFor({state: "visible"});
  assert.equal(await page.locator("#key-strip .others").isVisible(), false);
  const digits = await page.$$eval("#key-strip .numpad button", (all) => all.map((b) => b.dataset.key).filter((k) => /^\d$/.test(k)));
  assert.deepEqual(digits, ["7", "8", "9", "4", "6", "1", "2", "3"]);
  for (const d of ["8", "8", "6", "3", "1"]) await tapKey(page, d);
  await tapKey(page, "Colour \u2212");
  await tapKey(page, "9");
  assert.deepEqual(await keysGiven(page), ["F7", "8", "8", "6", "3", "1", "c", "9"]);
  const tape = `${t.tapeOf(t.newPicture("12", "pad"))}key F7\nwait 3\n${["8", "8", "6", "3", "1", "c", "9"].map((k) => `type ${k}\nwait 3\n`).join("")}`;
  await t.expectNativeScreen(page, "12", tape, "numpad.png");
  // Another tool leaves the mode, and the strip its numpad.
  await tapKey(page, "Pencil");
  await page.locator("#key-strip .others").waitFor({state: "visible"});
  assert.equal(await page.locator("#key-strip .numpad").isVisible(), false);
  assert.deepEqual(page.consoleErrors, []);
  await page.context().close();
});

test("a held strip key repeats after a first delay, a tap is one key, and the program takes every one", async () => {
  const page = await openOn(phone(390, 844), "12");
  await newByTouch(page, "12", "held");
  await tapKey(page, "Circle");
  assert.match(await stripKey(page, "\u2191 Size \\+").getAttribute("title"), /larger circle/, "the arrows say what they do with Circle");
  assert.match(await stripKey(page, "\u2192 Aspect \\+").getAttribute("title"), /flat ellipse/);
  await tapKey(page, "\u2191 Size \\+");
  assert.deepEqual(await keysGiven(page), ["F3", "ArrowUp"], "a tap is one key");
  const finger = await fingerOf(page);
  const pressedAt = Date.now();
  await finger.down(...middle(await stripKey(page, "\u2191 Size \\+").boundingBox()));
  await page.waitForFunction(() => window.keysGiven.length >= 2 + 12);
  const heldMs = Date.now() - pressedAt;
  await finger.up();
  const given = (await keysGiven(page)).length;
  await t.afterTicks(page, 150);
  const ups = await keysGiven(page);
  assert.equal(ups.length, given, "the repeats end with the release, which adds none");
  assert.ok(heldMs >= 400, `twelve keys took ${heldMs} ms: the first repeat waits`);
  assert.ok(ups.slice(1).every((k) => k === "ArrowUp"));
  const tape = `${t.tapeOf([...t.newPicture("12", "held"), {key: "F3"}])}${"key Up\nwait 2\n".repeat(ups.length - 1)}`;
  await t.expectNativeScreen(page, "12", tape, "held.png");
  await page.context().close();
});

test("a strip key acts on the finger's release: right after a fast stroke, and never when slid off", async () => {
  const page = await openOn(phone(390, 844), "12");
  await newByTouch(page, "12", "quick");
  const finger = await fingerOf(page);
  const screen = await page.locator("#screen").boundingBox();
  const line = await stripKey(page, "Line").boundingBox();
  // A fast stroke, and at once a tap on Line.
  const cdp = await page.context().newCDPSession(page);
  const y = screen.y + screen.height / 2;
  await cdp.send("Input.dispatchTouchEvent", {type: "touchStart", touchPoints: [{x: screen.x + 20, y}]});
  for (let i = 1; i <= 6; ++i) await cdp.send("Input.dispatchTouchEvent", {type: "touchMove", touchPoints: [{x: screen.x + 20 + i * 50, y}]});
  await cdp.send("Input.dispatchTouchEvent", {type: "touchEnd", touchPoints: []});
  await cdp.send("Input.dispatchTouchEvent", {type: "touchStart", touchPoints: [{x: line.x + line.width / 2, y: line.y + line.height / 2}]});
  await cdp.send("Input.dispatchTouchEvent", {type: "touchEnd", touchPoints: []});
  await page.waitForFunction(() => window.keysGiven.includes("F2"));
  // Pressed, then slid off onto the next key and let go there: neither key.
  const circle = await stripKey(page, "Circle").boundingBox();
  await finger.down(...middle(line));
  await finger.move(...middle(circle));
  await finger.up();
  // Pressed, slid off and back: the key.
  const fill = await stripKey(page, "Fill").boundingBox();
  await finger.down(...middle(fill));
  await finger.move(fill.x + fill.width / 2, fill.y - 30);
  await finger.move(...middle(fill));
  await finger.up();
  await t.afterTicks(page, 3);
  assert.deepEqual(await keysGiven(page), ["F2", "F4"]);
  assert.deepEqual(page.consoleErrors, []);
  await page.context().close();
});

test("the index page says how to draw with a finger and which edition to pick, shows each edition, and offers Install where the browser does", async () => {
  const context = await browser.newContext(phone(390, 844));
  const page = await context.newPage();
  await page.goto(`${server.url}index.html`);
  const text = await page.locator("main").innerText();
  for (const words of [/mouse, a finger or a pen/, /strip/, /pick for a phone/, /pick for a computer or a tablet/]) assert.match(text, words);
  const pictures = await page.$$eval(".editions img", (all) => Promise.all(all.map((img) => img.decode().then(() => [img.getAttribute("src"), img.naturalWidth]))));
  assert.deepEqual(pictures.map(([src]) => src), t.editions.map((e) => `pictures/t${e}-sampler.png`));
  assert.ok(pictures.every(([, width]) => width > 0));
  assert.equal(await page.locator("#install").isVisible(), false, "no Install where the browser offers none");
  // The browser's offer: the button shows, and its prompt is the browser's.
  await page.evaluate(() => {
    const offer = new Event("beforeinstallprompt", {cancelable: true});
    offer.prompt = () => ((window.prompted = true), Promise.resolve());
    offer.userChoice = Promise.resolve({outcome: "accepted"});
    window.dispatchEvent(offer);
  });
  await page.locator("#install").tap();
  assert.equal(await page.evaluate(() => window.prompted), true);
  assert.equal(await page.locator("#install").isVisible(), false);
  // Safari on an iPhone has no offer: the words for its Share menu.
  const iphone = await browser.newContext({...phone(390, 844), userAgent: "Mozilla/5.0 (iPhone; CPU iPhone OS 17_0 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.0 Mobile/15E148 Safari/604.1"});
  const ios = await iphone.newPage();
  await ios.goto(`${server.url}index.html`);
  assert.match(await ios.locator("#install-ios").innerText(), /Share.*Add to Home Screen/);
  assert.equal(await ios.locator("#install-other").isVisible(), false);
  await iphone.close();
  await context.close();
});

test("make serve sends the build's compressed files to a browser that takes gzip, and the plain ones otherwise", async () => {
  const http = await import("node:http");
  const zlib = await import("node:zlib");
  const fs = await import("node:fs");
  const get = (name, encoding) => new Promise((resolve, reject) => {
    http.get(`${server.url}${name}`, {headers: encoding ? {"Accept-Encoding": encoding} : {}}, (response) => {
      const chunks = [];
      response.on("data", (chunk) => chunks.push(chunk));
      response.on("end", () => resolve({headers: response.headers, body: Buffer.concat(chunks)}));
    }).on("error", reject);
  });
  for (const name of ["tint12.wasm", "tint12.js", "tint12.html", "key-strip.js", "index.html"]) {
    const plain = fs.readFileSync(`${t.site}/${name}`);
    const packed = await get(name, "gzip, deflate, br");
    assert.equal(packed.headers["content-encoding"], "gzip", name);
    assert.equal(Number(packed.headers["content-length"]), packed.body.length);
    assert.deepEqual(zlib.gunzipSync(packed.body), plain, name);
    if (name.endsWith(".wasm")) assert.equal(packed.headers["content-type"], "application/wasm");
    const sent = await get(name, null);
    assert.equal(sent.headers["content-encoding"], undefined);
    assert.deepEqual(sent.body, plain);
  }
  const root = await get("", "gzip");
  assert.deepEqual(zlib.gunzipSync(root.body), fs.readFileSync(`${t.site}/index.html`));
  // A file changed after it was compressed is sent as it is now, not as its stale copy.
  const os = await import("node:os");
  const folder = fs.mkdtempSync(`${os.tmpdir()}/tintwell-gz-`);
  fs.writeFileSync(`${folder}/page.html`, "new");
  fs.writeFileSync(`${folder}/page.html.gz`, zlib.gzipSync("old"));
  fs.utimesSync(`${folder}/page.html.gz`, Date.now() / 1000 - 60, Date.now() / 1000 - 60);
  const other = await t.serveSite(folder);
  try {
    const fresh = await new Promise((resolve, reject) => http.get(`${other.url}page.html`, {headers: {"Accept-Encoding": "gzip"}}, (response) => {
      const chunks = [];
      response.on("data", (chunk) => chunks.push(chunk));
      response.on("end", () => resolve({headers: response.headers, body: Buffer.concat(chunks).toString()}));
    }).on("error", reject));
    assert.deepEqual([fresh.headers["content-encoding"], fresh.body], [undefined, "new"]);
  } finally {
    other.stop();
    fs.rmSync(folder, {recursive: true});
  }
});
