// The page's "Download timelapse": a short session drawn on the page comes down as a WebM video
// of the 4:3 shape (640 x 480), which the browser itself plays back, as long as the session (a
// session shorter than 20 seconds is not sped up) and the last picture's 3 seconds.
import assert from "node:assert/strict";
import {test} from "node:test";

import * as t from "./support.mjs";

let server, browser;
t.shareSiteAndBrowser((s, b) => ([server, browser] = [s, b]));

test("Download timelapse gives the session so far as a WebM video the browser plays", async () => {
  const page = await t.newPage(browser);
  await t.openEdition(page, server.url, "9");
  await t.playInPage(page, "9", t.newPicture("9", "lapse"));
  await t.playInPage(page, "9", [{key: "F3"}, {click: [300, 200]}, {click: [400, 150]}]);
  const ticks = await page.evaluate(() => window.tintwell.ticks());

  const started = Date.now();
  const file = await t.downloaded(page, () => page.click("#export-timelapse"));
  const recordedMs = Date.now() - started;
  assert.equal(file.name, "TINT9-timelapse.webm");
  assert.deepEqual([...file.bytes.subarray(0, 4)], [0x1a, 0x45, 0xdf, 0xa3], "a WebM (EBML) file");
  // Played at real time, then the last picture for 3 seconds.
  assert.ok(recordedMs >= ticks + 2500, `recorded in ${recordedMs} ms for ${ticks} ticks`);

  const video = await page.evaluate(async (bytes) => {
    const element = document.createElement("video");
    element.muted = true;
    element.src = URL.createObjectURL(new Blob([new Uint8Array(bytes)], {type: "video/webm"}));
    await new Promise((resolve, reject) => {
      element.onloadeddata = resolve;
      element.onerror = () => reject(new Error(`the browser cannot play it (${element.error?.code})`));
    });
    return {width: element.videoWidth, height: element.videoHeight};
  }, [...file.bytes]);
  assert.deepEqual(video, {width: 640, height: 480});
  assert.equal(await page.locator("#export-timelapse").isDisabled(), false, "the button is back");
  assert.deepEqual(page.consoleErrors, []);
});
