// The PNG rules in the browser: Open... answers each crafted PNG of tests/png_cases/cases.txt as
// the converter does, with the browser's own inflater and decoder (and the page's own reader of
// 16-bit images), each one without alpha as the very picture file the converter makes; and 16-bit
// grey PNGs and a photo's colours become the picture files the converter makes of them.
import assert from "node:assert/strict";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import {test} from "node:test";
import zlib from "node:zlib";

import * as t from "./support.mjs";

const cases = path.resolve(path.dirname(new URL(import.meta.url).pathname), "../png_cases");

let server, browser;
t.shareSiteAndBrowser((s, b) => ([server, browser] = [s, b]));

function chunk(name, data) {
  const head = Buffer.alloc(4);
  head.writeUInt32BE(data.length);
  const body = Buffer.concat([Buffer.from(name, "latin1"), data]);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(zlib.crc32(body));
  return Buffer.concat([head, body, crc]);
}

// A 640 x 480 PNG, grey at 8 or 16 bits (pixel(x, y) gives the sample) or RGB at 8.
function picture(depth, colourType, pixel) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(640, 0);
  header.writeUInt32BE(480, 4);
  header[8] = depth;
  header[9] = colourType;
  const rows = [];
  for (let y = 0; y < 480; ++y) {
    rows.push(Buffer.from([0]));
    for (let x = 0; x < 640; ++x) {
      const value = pixel(x, y);
      if (depth === 16) rows.push(Buffer.from([value >> 8, value & 0xff]));
      else rows.push(Buffer.from(Array.isArray(value) ? value : [value]));
    }
  }
  return Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk("IHDR", header),
                        chunk("IDAT", zlib.deflateSync(Buffer.concat(rows))), chunk("IEND", Buffer.alloc(0))]);
}

test("Open... accepts and refuses the crafted PNG files as the converter does (and fits larger ones)", async () => {
  const page = await t.newPage(browser);
  await t.openEdition(page, server.url, "12");
  const table = fs.readFileSync(path.join(cases, "cases.txt"), "utf8").split("\n")
      .filter((line) => line.trim() && !line.startsWith("#")).map((line) => line.trim().split(/\s+/));
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "tintwell-web-png-"));
  for (const [file, answer, ...rest] of table) {
    const bytes = fs.readFileSync(path.join(cases, file));
    const said = await t.openFromDisk(page, file, bytes);
    if (answer === "accepted") {
      assert.match(said, /is open as the picture/, file);
      // Without an alpha channel (or a tRNS colour) the picture is the converter's, byte for byte.
      if (alphaOf(bytes)) continue;
      fs.copyFileSync(path.join(cases, file), path.join(folder, file));
      t.runNative("tintwell-convert", [file, "OUT.SSF", "--edition", "12"], folder);
      const name = said.match(/is open as the picture (\S+)\./)[1];
      assert.ok((await t.storedPicture(page, `${name}.SSF`)).equals(fs.readFileSync(path.join(folder, "OUT.SSF"))), file);
    }
    // A size the screen does not take: fitted into the picture up to what a picture is taken at,
    // as the converter fits it, refused beyond.
    else if (rest[0] === "size" && bytes.readUInt32BE(16) <= 8192)
      assert.match(said, /is open as the picture/, file);
    else if (rest[0] === "size") assert.match(said, /larger than a picture is taken \(8192 x 8192\)/, file);
    else assert.ok(said.includes(`${file} cannot be opened: ${rest.join(" ")}.`), `${file}: ${said}`);
  }
  assert.deepEqual(page.consoleErrors, []);
  fs.rmSync(folder, {recursive: true});
  await page.context().close();
});

// Whether a PNG has an alpha channel or a tRNS chunk.
const alphaOf = (bytes) => bytes[25] === 4 || bytes[25] === 6 || bytes.includes(Buffer.from("tRNS"));

test("a 16-bit grey PNG and a photo open as the picture files the converter makes of them", async () => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "tintwell-web-png-"));
  const files = {
    "grey16.png": picture(16, 0, () => 0x4040),
    "grey8.png": picture(8, 0, () => 0x40),
    // Every 16-bit sample, about: a quarter of them round up where the browser would cut them.
    "ramp16.png": picture(16, 0, (x, y) => (x * 101 + y * 137) % 65536),
    "photo.png": picture(8, 2, (x, y) => [40 + (x * 180) / 640 | 0, 30 + 150 * (0.5 + 0.5 * Math.sin(x / 23) * Math.cos(y / 17)) | 0, 60 + (y * 120) / 480 | 0]),
  };
  const page = await t.newPage(browser);
  await t.openEdition(page, server.url, "12");
  for (const [name, bytes] of Object.entries(files)) {
    fs.writeFileSync(path.join(folder, name), bytes);
    t.runNative("tintwell-convert", [name, "OUT.SSF", "--edition", "12"], folder);
    assert.match(await t.openFromDisk(page, name, bytes), /is open as the picture/);
    const stored = await t.storedPicture(page, `${name.slice(0, -4)}.SSF`);
    assert.ok(stored.equals(fs.readFileSync(path.join(folder, "OUT.SSF"))), name);
  }
  assert.ok((await t.storedPicture(page, "grey16.SSF")).equals(await t.storedPicture(page, "grey8.SSF")));
  assert.ok((await t.storedPicture(page, "grey8.SSF")).includes(" 100  100  8 \r\n"), "25% grey is colour 8");
  assert.deepEqual(page.consoleErrors, []);
  fs.rmSync(folder, {recursive: true});
  await page.context().close();
});

test("the program checks the lengths the page hands it: a palette of 13 or 14 bytes or data beyond the size is refused", async () => {
  const page = await t.newPage(browser);
  await t.openEdition(page, server.url, "12");
  // The page's reader refuses such files itself, so these images are handed to the program as a
  // faulty reader would hand them (the page's test hook).
  const images = [
    ["palette13.png", {width: 4, height: 2, data: [2, 1, 3, 0, 2, 1, 3, 0], palette: 13}, "its palette is damaged"],
    ["palette14.png", {width: 4, height: 2, data: [2, 1, 3, 0, 2, 1, 3, 0], palette: 14}, "its palette is damaged"],
    ["long.png", {width: 4, height: 2, data: new Array(100).fill(1), palette: 12}, "its pixels do not match its size"],
    ["short.png", {width: 4, height: 2, data: new Array(23).fill(1), palette: null}, "its pixels do not match its size"],
  ];
  for (const [name, image, reason] of images) {
    const answer = await page.evaluate((faulty) => window.tintwell.handImage({
      width: faulty.width, height: faulty.height, data: new Uint8Array(faulty.data),
      palette: faulty.palette === null ? null : new Uint8Array(faulty.palette).fill(85)}), image);
    assert.equal(answer.made, false, name);
    assert.equal(answer.error.replace(/\.+$/, ""), reason, name);
  }
  assert.deepEqual(await page.evaluate(() => window.tintwell.folder.names()), []);
  assert.deepEqual(page.consoleErrors, []);
  await page.context().close();
});
