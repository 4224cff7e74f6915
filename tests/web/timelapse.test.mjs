// The page's "Download timelapse": a short session drawn on the page comes down as an animated
// GIF of the 4:3 shape (640 x 480) in the edition's own palette. The browser's own decoder
// (ImageDecoder) takes it frame by frame: every pixel of every frame is a colour of the palette
// (the GIF's colour table, which the tape player's timelapse of the same steps has too), and the
// last frame is the page's screen at the button, rows repeated as the window repeats them.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import {spawnSync} from "node:child_process";
import {test} from "node:test";

import * as t from "./support.mjs";

let server, browser;
t.shareSiteAndBrowser((s, b) => ([server, browser] = [s, b]));

// The colour table of a GIF file: its global table, `colours` entries of red, green, blue.
function colourTable(bytes, colours) {
  const table = [];
  for (let i = 0; i < colours; ++i) table.push([...bytes.subarray(13 + 3 * i, 16 + 3 * i)]);
  return table;
}

// The tape player's timelapse of the same steps, for its colour table.
function nativeTimelapse(edition, steps) {
  const folder = fs.mkdtempSync(path.join(process.env.TMPDIR || "/tmp", "tintwell-web-lapse-"));
  fs.writeFileSync(path.join(folder, "session.tape"), t.tapeOf(steps));
  const program = path.join(process.env.TINTWELL_NATIVE || "build", `tint${edition}`);
  const run = spawnSync(program, ["--play", "session.tape", "--timelapse", "lapse.gif"], {cwd: folder});
  assert.equal(run.status, 0, `the tape player's timelapse: ${run.stderr}`);
  const bytes = fs.readFileSync(path.join(folder, "lapse.gif"));
  fs.rmSync(folder, {recursive: true});
  return bytes;
}

test("Download timelapse gives the session so far as a GIF in the edition's own colours", async () => {
  const page = await t.newPage(browser);
  await t.openEdition(page, server.url, "9");
  const steps = [...t.newPicture("9", "lapse"), {key: "F3"}, {click: [300, 200]}, {click: [400, 150]}];
  await t.playInPage(page, "9", steps);

  const file = await t.downloaded(page, () => page.click("#export-timelapse"));
  const screen = await t.screenOf(page);
  assert.equal(file.name, "TINT9-timelapse.gif");
  assert.equal(file.bytes.subarray(0, 6).toString("latin1"), "GIF89a");
  const palette = colourTable(file.bytes, 16);
  assert.deepEqual(palette, colourTable(nativeTimelapse("9", steps), 16), "the tape player's colour table");

  // Each frame as the browser shows it, the colours it holds, and the last frame's colours.
  const decoded = await page.evaluate(async (bytes) => {
    const decoder = new ImageDecoder({data: new Uint8Array(bytes), type: "image/gif"});
    await decoder.tracks.ready;
    const frames = decoder.tracks.selectedTrack.frameCount;
    const canvas = new OffscreenCanvas(1, 1);
    const seen = new Set();
    let last = null, width = 0, height = 0;
    for (let i = 0; i < frames; ++i) {
      const {image} = await decoder.decode({frameIndex: i});
      [width, height] = [image.displayWidth, image.displayHeight];
      [canvas.width, canvas.height] = [width, height];
      const context = canvas.getContext("2d");
      context.drawImage(image, 0, 0);
      image.close();
      const rgba = context.getImageData(0, 0, width, height).data;
      for (let p = 0; p < rgba.length; p += 4) seen.add((rgba[p] << 16) | (rgba[p + 1] << 8) | rgba[p + 2]);
      if (i === frames - 1) last = Array.from(rgba);
    }
    return {frames, width, height, seen: [...seen], last};
  }, [...file.bytes]);
  assert.deepEqual([decoded.width, decoded.height], [640, 480]);
  assert.ok(decoded.frames >= 3, `${decoded.frames} frames`);
  const packed = palette.map(([r, g, b]) => (r << 16) | (g << 8) | b);
  const strange = decoded.seen.filter((c) => !packed.includes(c));
  assert.deepEqual(strange, [], "colours not in the palette");

  // The last frame is the screen, rows repeated whole (350 rows shown as 480); but for the
  // pointer's read-out (the first 16 cells of the top text row), which the pointer's way to the
  // button may have changed since.
  const readout = (x, row) => x < 16 * 8 && row < 14;
  const expected = [];
  for (let y = 0; y < 480; ++y) {
    const row = Math.floor((y * screen.height) / 480);
    for (let x = 0; x < 640; ++x) expected.push(...palette[screen.pixels[row * screen.width + x]], 255);
  }
  const differing = [];
  for (let i = 0; i < expected.length; i += 4) {
    if (readout((i / 4) % 640, Math.floor((Math.floor(i / 4 / 640) * screen.height) / 480))) continue;
    if (decoded.last[i] !== expected[i] || decoded.last[i + 1] !== expected[i + 1] || decoded.last[i + 2] !== expected[i + 2])
      differing.push(`${(i / 4) % 640},${Math.floor(i / 4 / 640)}`);
  }
  assert.deepEqual(differing.slice(0, 5), [], `the last frame differs from the screen at ${differing.length} pixels`);

  assert.equal(await page.locator("#export-timelapse").isDisabled(), false, "the button is back");
  assert.deepEqual(page.consoleErrors, []);
});
