// The page's PNG reader (src/hosts/web/page/png-import.js) under node: the table of crafted files
// (tests/png_cases/cases.txt) answered as the converter answers it. What the browser decodes
// (colours of any image but a plain palette one) is checked for acceptance only here; the rest,
// the palette image's own rows, to the colour.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import {test} from "node:test";
import {fileURLToPath, pathToFileURL} from "node:url";
import zlib from "node:zlib";

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, "../..");
const cases = path.join(root, "tests/png_cases");

const PngImport = await import(pathToFileURL(path.join(root, "src/hosts/web/page/png-import.js")));

const table = fs.readFileSync(path.join(cases, "cases.txt"), "utf8").split("\n")
    .filter((line) => line.trim() && !line.startsWith("#"))
    .map((line) => {
      const [file, answer, ...rest] = line.trim().split(/\s+/);
      return {file, accepted: answer === "accepted", rest};
    });
const screen = {width: 640, height: 480};

test("the page's reader answers each crafted PNG as the table (and the converter) does", async () => {
  assert.ok(table.length > 20);
  for (const c of table) {
    const bytes = new Uint8Array(fs.readFileSync(path.join(cases, c.file)));
    let checked = null, reason = null;
    try {
      checked = await PngImport.check(bytes, screen);
    } catch (error) {
      reason = error.message;
    }
    if (!c.accepted) {
      const expected = c.rest.join(" ");
      if (expected === "size") assert.match(reason ?? "", /^it is \d+ x \d+, larger than the 640 x 480 screen$/, c.file);
      else assert.equal(reason, expected, c.file);
      continue;
    }
    assert.equal(reason, null, c.file);
    if (!checked.raw) continue;  // decoded by the browser
    const image = await PngImport.read(bytes, screen);
    const first = image.data[0];
    const colour = image.palette ? image.palette.subarray(3 * first, 3 * first + 3) : image.data.subarray(0, 3);
    assert.deepEqual([...colour], c.rest.map(Number), c.file);
  }
});

// A 16-bit PNG of w x h grey or red, green and blue samples (sample(x, y, channel)), plain or
// interlaced; each row of a pass filtered by the next of the five filters in turn.
function png16(w, h, colourType, sample, interlace) {
  const channels = colourType === 2 ? 3 : 1, bpp = 2 * channels;
  const passes = interlace ? [[0, 8, 0, 8], [4, 8, 0, 8], [0, 4, 4, 8], [2, 4, 0, 4], [0, 2, 2, 4], [1, 2, 0, 2], [0, 1, 1, 2]] : [[0, 1, 0, 1]];
  const raw = [];
  let filter = 0;
  for (const [x0, dx, y0, dy] of passes) {
    let previous = null;
    for (let y = y0; y < h; y += dy) {
      if (x0 >= w) continue;
      const row = [];
      for (let x = x0; x < w; x += dx) {
        for (let c = 0; c < channels; ++c) row.push(sample(x, y, c) >> 8, sample(x, y, c) & 0xff);
      }
      const type = filter++ % 5;
      raw.push(type);
      row.forEach((byte, i) => {
        const a = i >= bpp ? row[i - bpp] : 0, b = previous ? previous[i] : 0, c = previous && i >= bpp ? previous[i - bpp] : 0;
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        const predictor = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][type];
        raw.push((byte - predictor) & 0xff);
      });
      previous = row;
    }
  }
  const chunk = (name, data) => {
    const body = Buffer.concat([Buffer.from(name, "latin1"), data]);
    const out = Buffer.alloc(12 + data.length);
    out.writeUInt32BE(data.length, 0);
    body.copy(out, 4);
    out.writeUInt32BE(zlib.crc32(body), 8 + data.length);
    return out;
  };
  const head = Buffer.alloc(13);
  head.writeUInt32BE(w, 0);
  head.writeUInt32BE(h, 4);
  head[8] = 16;
  head[9] = colourType;
  head[12] = interlace ? 1 : 0;
  return new Uint8Array(Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk("IHDR", head),
                                       chunk("IDAT", zlib.deflateSync(Buffer.from(raw))), chunk("IEND", Buffer.alloc(0))]));
}

test("16-bit samples are rounded to 8 bits as the converter rounds them, interlaced or not", async () => {
  const sample = (x, y, c) => (x * 4099 + y * 997 + c * 5003) % 65536;
  const rounded = (v) => Math.round(v / 257);
  for (const [colourType, channels] of [[0, 1], [2, 3]]) {
    const plain = await PngImport.read(png16(13, 9, colourType, sample, false), screen);
    const interlaced = await PngImport.read(png16(13, 9, colourType, sample, true), screen);
    assert.deepEqual([...interlaced.data], [...plain.data], `colour type ${colourType}`);
    const expected = [];
    for (let y = 0; y < 9; ++y)
      for (let x = 0; x < 13; ++x)
        for (let c = 0; c < 3; ++c) expected.push(rounded(sample(x, y, channels === 1 ? 0 : c)));
    assert.deepEqual([...plain.data], expected, `colour type ${colourType}`);
  }
});

test("a file larger than the limit is refused by its size alone", () => {
  assert.equal(PngImport.refusedSize(64 * 1024 * 1024 + 1), "it is larger than 64 MB");
  assert.equal(PngImport.refusedSize(1000), null);
});
