// The page's check of its program file (src/hosts/web/page/program-check.js) under node: its own
// SHA-256, used where the browser gives a page no digest, is node's for every length about the
// block's edges; and a file is the build's only when its sum is the one the build wrote.
import assert from "node:assert/strict";
import crypto from "node:crypto";
import path from "node:path";
import {test} from "node:test";
import {fileURLToPath, pathToFileURL} from "node:url";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const ProgramCheck = await import(pathToFileURL(path.join(root, "src/hosts/web/page/program-check.js")));

test("the page's own SHA-256 is the standard one, at every length about a block's edges", () => {
  const bytes = crypto.randomBytes(300000);
  for (const length of [0, 1, 55, 56, 63, 64, 65, 119, 120, 128, 1000, 300000]) {
    const expected = crypto.createHash("sha256").update(bytes.subarray(0, length)).digest("hex");
    assert.equal(ProgramCheck.hex(ProgramCheck.sha256(bytes.subarray(0, length))), expected, `${length} bytes`);
  }
});

test("a program file is the build's only when its sum is the build's for that edition", async () => {
  const file = new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0]);
  const sum = crypto.createHash("sha256").update(file).digest("hex");
  const cases = [
    {hashes: {12: sum}, edition: "12", bytes: file, same: true},
    {hashes: {12: sum}, edition: "13", bytes: file, same: false},
    {hashes: {12: sum}, edition: "12", bytes: new Uint8Array([...file, 0]), same: false},
    {hashes: undefined, edition: "12", bytes: file, same: false},
  ];
  for (const c of cases) {
    const response = {arrayBuffer: async () => c.bytes.buffer};
    assert.equal(await ProgramCheck.isTheBuilds(response, c.edition, c.hashes), c.same, JSON.stringify(c.hashes) + c.edition);
  }
});
