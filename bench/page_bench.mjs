// The web page's benchmark: what one edition's page weighs and what a first visit fetches, how
// soon its first screen is shown after the page starts loading (also on a slow connection, and
// offline from the service worker's cache), how much of a core the tab takes while the editor
// waits for input (also laid out for a phone), what a pass of the program costs in WebAssembly
// against the native program, and how soon a finger's stroke shows on the canvas. The baselines come from the same run: the index page's
// own load, the first visit's load, a tab showing a still page for the same time, and the native
// tape player.
import {spawnSync} from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import zlib from "node:zlib";

import * as t from "../tests/web/support.mjs";

const site = process.env.TINTWELL_SITE;
const kLoads = 5;
const kIdleSeconds = 5;
// The pass in the page: the median of this many windows of this long (the page's clock is read in
// steps of a tenth of a millisecond, a still page yields four times a second, so a window holds
// several yields).
const kPassWindows = 7;
const kPassWindowMs = 2000;
// A slow mobile connection: 1.6 Mbit/s down, 750 kbit/s up, 150 ms each way.
const kSlow = {offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8};
const kPhone = {viewport: {width: 390, height: 844}, deviceScaleFactor: 3, isMobile: true, hasTouch: true};

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

function weights() {
  console.log("== the page's weight (bytes; gzip as a server would send it)");
  for (const edition of t.editions) {
    for (const ext of ["wasm", "js"]) {
      const bytes = fs.readFileSync(path.join(site, `tint${edition}.${ext}`));
      console.log(`tint${edition}.${ext.padEnd(4)} ${String(bytes.length).padStart(8)}  gzip ${String(zlib.gzipSync(bytes, {level: 9}).length).padStart(7)}`);
    }
  }
  const page = fs.readdirSync(site).filter((name) => /\.(css|js)$/.test(name) && !/^tint\d+\.js$/.test(name)).concat(["manifest.webmanifest", "tint12.html"]);
  const total = page.reduce((sum, name) => sum + fs.statSync(path.join(site, name)).size, 0);
  console.log(`the page's own files (html, css, scripts) ${total}`);
}

// What a first visit fetches (bytes as they came over the connection), and how soon the first
// screen shows on a slow connection, against the index page on the same connection.
async function slowFirstScreens(browser, url) {
  console.log(`== on a slow connection (1.6 Mbit/s, 150 ms): bytes fetched and the first screen, ms (median of 3)`);
  const open = async (target, ready) => {
    const context = await browser.newContext();
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send("Network.enable");
    await cdp.send("Network.setCacheDisabled", {cacheDisabled: true});
    await cdp.send("Network.emulateNetworkConditions", kSlow);
    let bytes = 0;
    cdp.on("Network.loadingFinished", (event) => (bytes += event.encodedDataLength));
    await page.goto(`${url}${target}`);
    const ms = await ready(page);
    await context.close();
    return {ms, bytes};
  };
  const runs = async (target, ready) => {
    const all = [];
    for (let i = 0; i < 3; ++i) all.push(await open(target, ready));
    return {ms: median(all.map((r) => r.ms)), bytes: median(all.map((r) => r.bytes))};
  };
  const base = await runs("index.html", (page) => page.evaluate(() => new Promise((resolve) => {
    const loaded = () => resolve(performance.getEntriesByType("navigation")[0].loadEventEnd);
    if (document.readyState === "complete") setTimeout(loaded, 0);
    else window.addEventListener("load", () => setTimeout(loaded, 0));
  })));
  console.log(`baseline: the index page  ${base.ms.toFixed(0)} ms  ${base.bytes} bytes`);
  for (const edition of t.editions) {
    const r = await runs(`tint${edition}.html`, async (page) => {
      await page.evaluate(() => window.tintwell.ready);
      return page.evaluate(() => window.tintwell.firstScreenMs);
    });
    console.log(`tint${edition}: first screen  ${r.ms.toFixed(0)} ms  (${(r.ms / base.ms).toFixed(1)} x the baseline)  ${r.bytes} bytes fetched`);
  }
}

// A pass of the program: in the page, the time it ran between its waits a tick while the
// editor waits for input; natively, a tape player's run of the same editor, less its start.
async function passCost(browser, url) {
  console.log("== a pass in the editor, microseconds (WebAssembly in the page; the native tape player)");
  const page = await t.newPage(browser);
  await t.openEdition(page, url, "12");
  await t.playInPage(page, "12", t.newPicture("12", "pass"));
  await t.moveTo(page, "12", 100, 100);
  await t.afterTicks(page, 300);
  // The median of several windows, each on its own: a window the busy machine took from the page
  // weighs as one.
  const at = () => page.evaluate(() => [window.tintwell.busyMs, window.tintwell.ticks()]);
  const seconds = [];
  let allTicks = 0;
  for (let i = 0; i < kPassWindows; ++i) {
    const [busy0, ticks0] = await at();
    await new Promise((resolve) => setTimeout(resolve, kPassWindowMs));
    const [busy1, ticks1] = await at();
    seconds.push(((busy1 - busy0) * 1000) / (ticks1 - ticks0));
    allTicks += ticks1 - ticks0;
  }
  await page.context().close();
  const web = median(seconds);
  // Natively, the tape player alone (its host only feeds the tape and steps the clock), and the
  // tape player keeping the session for a timelapse as the page keeps it (the screen looked at
  // every 50 ticks): the page's host does that work at its ticks too.
  const kPasses = 200000;
  const native = (passes, keeping) => {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), "tintwell-pass-"));
    fs.writeFileSync(path.join(folder, "p.tape"), `${t.tapeOf(t.newPicture("12", "pass"))}mouse 100 100 0\nwait ${passes}\n`);
    const args = ["--play", "p.tape", ...(keeping ? ["--timelapse", "p.gif"] : [])];
    const start = process.hrtime.bigint();
    const run = spawnSync(path.join(process.env.TINTWELL_NATIVE, "tint12"), args, {cwd: folder});
    const ms = Number(process.hrtime.bigint() - start) / 1e6;
    fs.rmSync(folder, {recursive: true});
    if (run.status !== 0) throw new Error("tint12 --play failed");
    return ms;
  };
  const runs = (passes, keeping) => median([1, 2, 3, 4, 5].map(() => native(passes, keeping)));
  const nativeUs = ((runs(kPasses, false) - runs(1, false)) * 1000) / kPasses;
  const keptUs = ((runs(kPasses, true) - runs(1, true)) * 1000) / kPasses;
  console.log(`tint12: in the page ${web.toFixed(2)}  native ${nativeUs.toFixed(2)}  (${(web / nativeUs).toFixed(1)} x native; ${allTicks} ticks in the page, the median of ${kPassWindows} windows of ${kPassWindowMs / 1000} s)`);
  console.log(`tint12: native keeping the screen as the page does ${keptUs.toFixed(2)}  (the page ${(web / keptUs).toFixed(1)} x that)`);
  // The program's own pass, with a host that only steps the clock: built to WebAssembly with the
  // page's Asyncify and exceptions and run under node, against the same built natively.
  const alone = (command, args) => {
    const run = spawnSync(command, [...args, "200000"], {encoding: "utf8"});
    if (run.status !== 0) throw new Error(`${command} failed: ${run.stderr}`);
    return Number(run.stdout);
  };
  const aloneJs = path.join(path.dirname(process.env.TINTWELL_SITE), "bench", "editor_pass_alone.js");
  const aloneWeb = median([1, 2, 3, 4, 5].map(() => alone(process.execPath, ["--no-experimental-fetch", aloneJs])));
  const aloneNative = median([1, 2, 3, 4, 5].map(() => alone(path.join(process.env.TINTWELL_NATIVE, "bench", "editor_pass_alone"), [])));
  console.log(`tint12: the editor's pass alone, WebAssembly under node ${aloneWeb.toFixed(2)}  native ${aloneNative.toFixed(2)}  (${(aloneWeb / aloneNative).toFixed(1)} x native)`);
}

async function firstScreens(browser, url) {
  console.log(`== the first screen, ms after the page starts loading (median and worst of ${kLoads})`);
  const baseline = [];
  for (let i = 0; i < kLoads; ++i) {
    const page = await t.newPage(browser);
    await page.goto(`${url}index.html`);
    baseline.push(await page.evaluate(() => performance.getEntriesByType("navigation")[0].loadEventEnd));
    await page.context().close();
  }
  console.log(`baseline: the index page loaded  ${median(baseline).toFixed(0)}  worst ${Math.max(...baseline).toFixed(0)}`);
  for (const edition of t.editions) {
    const times = [];
    for (let i = 0; i < kLoads; ++i) {
      const page = await t.newPage(browser);
      await t.openEdition(page, url, edition);
      times.push(await page.evaluate(() => window.tintwell.firstScreenMs));
      await page.context().close();
    }
    const m = median(times);
    console.log(`tint${edition}: first screen  ${m.toFixed(0)}  worst ${Math.max(...times).toFixed(0)}  (${(m / median(baseline)).toFixed(1)} x the baseline)`);
  }
}

// The first screen of a page started with no network, from the service worker's cache, after one
// visit that filled it; the same page's first screen on that first visit, from the server, for
// comparison.
async function offlineStarts(browser, url) {
  console.log(`== the first screen started offline from the cache, ms after the page starts loading (median and worst of ${kLoads})`);
  for (const edition of t.editions) {
    const online = [], offline = [];
    for (let i = 0; i < kLoads; ++i) {
      const page = await t.newPage(browser);
      await t.openEdition(page, url, edition);
      online.push(await page.evaluate(() => window.tintwell.firstScreenMs));
      await page.evaluate(async () => {
        const worker = (await navigator.serviceWorker.ready).active;
        if (worker.state !== "activated") await new Promise((resolve) => worker.addEventListener("statechange", resolve));
      });
      await page.context().setOffline(true);
      await page.reload();
      await page.evaluate(() => window.tintwell.ready);
      offline.push(await page.evaluate(() => window.tintwell.firstScreenMs));
      await page.context().close();
    }
    const m = median(offline);
    console.log(`tint${edition}: offline  ${m.toFixed(0)}  worst ${Math.max(...offline).toFixed(0)}  (first visit from the server ${median(online).toFixed(0)}: ${(m / median(online)).toFixed(2)} x)`);
  }
}

// The CPU a second of the tab's main thread (its tasks, from the page's own metrics), and of
// chromium's renderer and GPU processes, over kIdleSeconds.
async function cpuWhile(browser, page, settle) {
  const session = await page.context().newCDPSession(page);
  await session.send("Performance.enable");
  const browserSession = await browser.newBrowserCDPSession();
  const processes = async () => (await browserSession.send("SystemInfo.getProcessInfo")).processInfo
    .filter((p) => p.type === "renderer" || p.type === "GPU")
    .reduce((sum, p) => sum + p.cpuTime, 0);
  const task = async () => (await session.send("Performance.getMetrics")).metrics.find((m) => m.name === "TaskDuration").value;
  await settle();
  await new Promise((resolve) => setTimeout(resolve, 2000));  // what loading left to do is done
  const [task0, all0, start] = [await task(), await processes(), Date.now()];
  await new Promise((resolve) => setTimeout(resolve, kIdleSeconds * 1000));
  const [task1, all1, seconds] = [await task(), await processes(), (Date.now() - start) / 1000];
  await browserSession.detach();
  return {main: (task1 - task0) / seconds, all: (all1 - all0) / seconds};
}

async function idleCpu(browser, url, layout) {
  console.log(`== CPU while idle${layout ? ", laid out for a phone (390 x 844 at 3, the keys shown)" : ""}, fraction of one core over ${kIdleSeconds} s (the tab's main thread; the renderer and GPU processes)`);
  for (const edition of t.editions) {
    const page = layout ? await (await browser.newContext(layout)).newPage() : await t.newPage(browser);
    await t.openEdition(page, url, edition);
    const use = await cpuWhile(browser, page, async () => {
      await t.playInPage(page, edition, t.newPicture(edition, "idle"));
      await t.moveTo(page, edition, 100, 100);
      await t.afterTicks(page, 100);
    });
    const ticks0 = await page.evaluate(() => window.tintwell.ticks());
    await new Promise((resolve) => setTimeout(resolve, 1000));
    const rate = (await page.evaluate(() => window.tintwell.ticks())) - ticks0;
    console.log(`tint${edition}: idle in the editor    ${use.main.toFixed(4)}  ${use.all.toFixed(4)}  (${rate} ticks in the next second)`);
    await page.context().close();
  }
  const still = await t.newPage(browser);
  await still.goto(`${url}index.html`);
  const base = await cpuWhile(browser, still, async () => {});
  await still.context().close();
  console.log(`baseline: the index page, still  ${base.main.toFixed(4)}  ${base.all.toFixed(4)}`);
}

// Ink: how long a finger's move on the canvas takes to show on it, in a Pencil stroke on the
// emulated phone: from the page's pointer event to the first frame put on the canvas after it
// (the frame the host shows once it has taken the event and the program has painted).
async function inkLatency(browser, url) {
  console.log("== ink in a finger stroke on the phone (390 x 844 at 3): pointer event to the frame on the canvas, ms");
  const page = await (await browser.newContext(kPhone)).newPage();
  await t.openEdition(page, url, "12");
  await t.playInPage(page, "12", t.newPicture("12", "ink"));
  await page.evaluate(() => {
    window.ink = {moves: [], handled: [], frames: [], drawMs: []};
    const put = CanvasRenderingContext2D.prototype.putImageData;
    CanvasRenderingContext2D.prototype.putImageData = function (...args) {
      const start = performance.now();
      put.apply(this, args);
      window.ink.frames.push(performance.now());
      window.ink.drawMs.push(performance.now() - start);
    };
    document.getElementById("screen").addEventListener("pointermove", (event) => {
      window.ink.moves.push(event.timeStamp);
      window.ink.handled.push(performance.now());
    });
  });
  const box = await page.locator("#screen").boundingBox();
  const cdp = await page.context().newCDPSession(page);
  const at = (i) => ({x: box.x + box.width * (0.2 + 0.6 * ((i % 200) / 200)), y: box.y + box.height * (0.3 + 0.4 * Math.floor(i / 200) / 3)});
  await cdp.send("Input.dispatchTouchEvent", {type: "touchStart", touchPoints: [at(0)]});
  for (let i = 1; i < 600; ++i) {
    await cdp.send("Input.dispatchTouchEvent", {type: "touchMove", touchPoints: [at(i)]});
    await new Promise((resolve) => setTimeout(resolve, 8));
  }
  await cdp.send("Input.dispatchTouchEvent", {type: "touchEnd", touchPoints: []});
  await t.afterTicks(page, 50);
  const {moves, handled, frames, drawMs} = await page.evaluate(() => window.ink);
  await page.context().close();
  // From the page's handler of each move (the browser gives a touch's moves to the page at its
  // own pace; their timeStamps are of another clock under the driver) to the first frame after it.
  const sorted = handled.map((m) => frames.find((f) => f >= m) - m).filter((d) => Number.isFinite(d)).sort((a, b) => a - b);
  const pick = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))].toFixed(1);
  console.log(`tint12: median ${pick(0.5)}  95th percentile ${pick(0.95)}  worst ${pick(1)}  ` +
              `(${moves.length} moves, ${frames.length} frames; a frame's putImageData ${median(drawMs).toFixed(2)} ms)`);
}

const server = await t.serveSite();
const browser = await t.launchBrowser();
// `node bench/page_bench.mjs pass ink` runs only the parts named; with no names, all of them.
const parts = {
  weights: async () => weights(),
  idle: () => idleCpu(browser, server.url),
  phoneIdle: () => idleCpu(browser, server.url, kPhone),
  first: () => firstScreens(browser, server.url),
  offline: () => offlineStarts(browser, server.url),
  slow: () => slowFirstScreens(browser, server.url),
  pass: () => passCost(browser, server.url),
  ink: () => inkLatency(browser, server.url),
};
const chosen = process.argv.slice(2);
for (const name of chosen) {
  if (!parts[name]) throw new Error(`no part ${name}; the parts: ${Object.keys(parts).join(" ")}`);
}
try {
  for (const [name, run] of Object.entries(parts)) {
    if (chosen.length === 0 || chosen.includes(name)) await run();
  }
} finally {
  await browser.close();
  server.stop();
}
