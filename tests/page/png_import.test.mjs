// The page's PNG reader (src/hosts/web/page/png-import.js) under node: the table of crafted files
// (tests/png_cases/cases.txt) answered as the converter answers it. What the browser decodes
// (colours of any image but a plain palette one) is checked for acceptance only here; the rest,
// the palette image's own rows, to the colour.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import {test} from "node:test";
import {fileURLToPath} from "node:url";
import vm from "node:vm";

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, "../..");
const cases = path.join(root, "tests/png_cases");

const PngImport = vm.runInNewContext(
    fs.readFileSync(path.join(root, "src/hosts/web/page/png-import.js"), "utf8") + "\nPngImport;",
    {Blob, DecompressionStream, ReadableStream, DataView, Uint8Array, Uint32Array, Error, Math, String});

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
    assert.deepEqual([...image.palette.subarray(3 * first, 3 * first + 3)], c.rest.map(Number), c.file);
  }
});

test("a file larger than the limit is refused by its size alone", () => {
  assert.equal(PngImport.refusedSize(64 * 1024 * 1024 + 1), "it is larger than 64 MB");
  assert.equal(PngImport.refusedSize(1000), null);
});
