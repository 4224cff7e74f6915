// The site as an app: its manifest and icons, the service worker that lets a page start with no
// network after one visit, a new build taking the place of the old one, and the plain message
// of a page opened from a file.
import assert from "node:assert/strict";
import fs from "node:fs";
import os from "node:os";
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

// Once the site's worker is active, every file of the site is in its cache.
async function workerReady(page) {
  return page.evaluate(async () => {
    const worker = (await navigator.serviceWorker.ready).active;
    if (worker.state !== "activated") await new Promise((resolve) => worker.addEventListener("statechange", resolve));
    return worker.state;
  });
}

test("the manifest parses with no error and names icons that exist at their sizes, maskable too", async () => {
  const page = await t.newPage(browser);
  await page.goto(`${server.url}index.html`);
  const cdp = await page.context().newCDPSession(page);
  const {url, errors, data} = await cdp.send("Page.getAppManifest");
  assert.equal(url, `${server.url}manifest.webmanifest`);
  assert.deepEqual(errors, []);
  const manifest = JSON.parse(data);
  assert.equal(manifest.name, "Tintwell");
  assert.equal(manifest.display, "standalone");
  // Relative, so that the site works from any folder.
  for (const key of ["start_url", "scope"]) assert.doesNotMatch(manifest[key], /^\/|:/, key);
  const icons = manifest.icons.map((icon) => `${icon.sizes} ${icon.purpose}`).sort();
  assert.deepEqual(icons, ["192x192 any", "192x192 maskable", "512x512 any", "512x512 maskable"]);
  for (const icon of manifest.icons) {
    const png = readPng(fs.readFileSync(path.join(t.site, icon.src)));
    assert.equal(`${png.width}x${png.height}`, icon.sizes, icon.src);
    // A maskable icon is opaque to its corners; the other one's corners are clear.
    assert.equal(png.alpha(0, 0), icon.purpose === "maskable" ? 255 : 0, icon.src);
  }
  const handler = manifest.file_handlers[0];
  assert.deepEqual(Object.values(handler.accept).flat().sort(), [".png", ".ssf"]);
  assert.deepEqual(page.consoleErrors, []);
  await page.context().close();
});

test("after one visit, with the network off, a reload starts the title screen, and the folder gives the index page", async () => {
  const page = await t.newPage(browser);
  await t.openEdition(page, server.url, "12");
  assert.equal(await workerReady(page), "activated");
  await page.context().setOffline(true);
  await page.reload();
  await page.evaluate(() => window.tintwell.ready);
  assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null));
  await t.expectNativeScreen(page, "12", "wait 3\n", "title.png");
  await page.goto(server.url);
  assert.match(await page.locator("h1").innerText(), /Tintwell/);
  assert.deepEqual(page.consoleErrors, []);
  await page.context().close();
});

test("from a sub-folder of the server, a new build's worker takes the old one's place when its notice is followed, and its cache replaces the old", async () => {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), "tintwell-site-"));
  const folder = path.join(root, "apps", "tintwell");
  fs.cpSync(t.site, folder, {recursive: true});
  const server = await t.serveSite(root);
  const builds = {url: `${server.url}apps/tintwell/`, stop: server.stop};
  try {
    const page = await t.newPage(browser);
    await t.openEdition(page, builds.url, "13");
    assert.equal(await page.evaluate(async () => (await navigator.serviceWorker.ready).scope), builds.url);
    await workerReady(page);
    const first = await page.evaluate(() => caches.keys());
    assert.equal(first.length, 1);

    // The next build: another id, and a page of its own. They are dated a minute on, as a later
    // build's files are: the server compares whole seconds, and would call files changed in the
    // second they were copied not modified.
    const rebuild = (name, from, to) => {
      const file = path.join(folder, name);
      fs.writeFileSync(file, fs.readFileSync(file, "utf8").replace(from, to));
      const later = Date.now() / 1000 + 60;
      fs.utimesSync(file, later, later);
    };
    rebuild("service-worker.js", /const kBuild = "[^"]*"/, 'const kBuild = "next"');
    rebuild("index.html", "<h1>Tintwell</h1>", "<h1>Tintwell, the next build</h1>");

    // The reload still runs the old build, from its cache; the new one is fetched meanwhile.
    await page.reload();
    await page.evaluate(() => window.tintwell.ready);
    const notice = page.locator("#app-notice");
    await notice.waitFor({state: "visible"});
    assert.equal(await notice.innerText(), "A new version is ready: reload");
    await Promise.all([page.waitForEvent("load"), notice.locator("button").click()]);
    await page.evaluate(() => window.tintwell.ready);
    assert.deepEqual(await page.evaluate(() => caches.keys()), ["tintwell-next"]);
    assert.equal(await page.locator("#app-notice").count(), 0, "the new build says nothing");

    await page.context().setOffline(true);
    await page.goto(`${builds.url}index.html`);
    assert.equal(await page.locator("h1").innerText(), "Tintwell, the next build");
    assert.deepEqual(page.consoleErrors, []);
    await page.context().close();
  } finally {
    builds.stop();
    fs.rmSync(root, {recursive: true, force: true});
  }
});

test("opened from a file, the pages say to serve the folder instead of failing to fetch", async () => {
  const page = await t.newPage(browser);
  await page.goto(`file://${t.site}/tint9.html`);
  await page.locator("#failure").waitFor({state: "visible"});
  const said = await page.locator("#failure").innerText();
  assert.match(said, /opened as a file/);
  assert.match(said, /make serve/);
  assert.doesNotMatch(said, /fetch/i);
  await page.goto(`file://${t.site}/index.html`);
  assert.match(await page.locator("#app-notice").innerText(), /make serve.*any static web server/);
  await page.context().close();
});
