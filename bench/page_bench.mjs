// The web page's benchmark: what one edition's page weighs, how soon its first screen is shown
// after the page starts loading (also offline, from the service worker's cache), and how much of
// a core the tab takes while the editor waits for input. The baselines come from the same run:
// the index page's own load, the first visit's load, and a tab showing a still page for the
// same time.
import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";

import * as t from "../tests/web/support.mjs";

const site = process.env.TINTWELL_SITE;
const kLoads = 5;
const kIdleSeconds = 5;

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
  const page = ["tintwell-page.js", "page-controls.js", "picture-folder.js", "picture-storage.js", "png-import.js",
                "app-install.js", "file-launch.js", "picture-download.js", "picture-open.js", "recovery-copy.js",
                "unsaved-question.js", "timelapse.js", "service-worker.js", "manifest.webmanifest", "tintwell.css", "tint12.html"];
  const total = page.reduce((sum, name) => sum + fs.statSync(path.join(site, name)).size, 0);
  console.log(`the page's own files (html, css, scripts) ${total}`);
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

async function idleCpu(browser, url) {
  console.log(`== CPU while idle, fraction of one core over ${kIdleSeconds} s (the tab's main thread; the renderer and GPU processes)`);
  for (const edition of t.editions) {
    const page = await t.newPage(browser);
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

const server = await t.serveSite();
const browser = await t.launchBrowser();
try {
  weights();
  await idleCpu(browser, server.url);
  await firstScreens(browser, server.url);
  await offlineStarts(browser, server.url);
} finally {
  await browser.close();
  server.stop();
}
