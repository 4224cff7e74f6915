// The contract between the page script and the program (src/hosts/web/page_contract.h), held
// against the sources of both sides without a browser: what the build writes for the page, the
// calls the program's EM_JS code makes, the page object that answers them, and the commands the
// page's scripts give. A name changed on one side only fails here.
import assert from "node:assert/strict";
import {spawnSync} from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import {test} from "node:test";
import {fileURLToPath} from "node:url";
import vm from "node:vm";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const web = path.join(root, "src/hosts/web");
const pageFolder = path.join(web, "page");

// page-contract.js as the build writes it.
function writtenContract() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "tintwell-contract-"));
  try {
    const output = path.join(folder, "page-contract.js");
    const run = spawnSync("cmake", [`-DHEADER=${path.join(web, "page_contract.h")}`, `-DOUTPUT=${output}`, "-P",
                                    path.join(root, "cmake/page_contract.cmake")], {encoding: "utf8"});
    assert.equal(run.status, 0, run.stderr);
    // As plain data of this realm, so that it compares with this realm's arrays.
    return JSON.parse(JSON.stringify(vm.runInNewContext(fs.readFileSync(output, "utf8") + "\nPageContract;", {Object})));
  } finally {
    fs.rmSync(folder, {recursive: true, force: true});
  }
}

const contract = writtenContract();
const sources = (folder, pattern) => fs.readdirSync(folder).filter((name) => pattern.test(name))
  .map((name) => ({name, text: fs.readFileSync(path.join(folder, name), "utf8")}));

test("the contract the build writes has each command once, at a number of its own", () => {
  const names = Object.keys(contract.commands);
  const numbers = Object.values(contract.commands);
  assert.ok(names.length >= 5 && contract.calls.length >= 10);
  assert.equal(new Set(numbers).size, numbers.length, `numbers given twice: ${numbers}`);
  assert.ok(numbers.every((n) => Number.isInteger(n) && n > 0), "the host takes -1 for none");
  assert.equal(new Set(contract.calls).size, contract.calls.length);
});

// The program's C++ sources without their comments, which may name anything.
const programSources = () => {
  const files = [];
  const walk = (folder) => {
    for (const entry of fs.readdirSync(folder, {withFileTypes: true})) {
      const at = path.join(folder, entry.name);
      if (entry.isDirectory()) walk(at);
      else if (/\.(cpp|h)$/.test(entry.name)) files.push({name: path.relative(root, at), text: fs.readFileSync(at, "utf8")});
    }
  };
  walk(path.join(root, "src"));
  return files.map(({name, text}) => ({name, text: text.replace(/\/\/.*$/gm, "")}));
};

test("the program reaches the page's object only through the contract's macro", () => {
  // Any JavaScript of the program, and any use of the module or of the page's object in any
  // spelling, outside the two macros of page_contract.h.
  const bypasses = [];
  for (const {name, text} of programSources()) {
    text.split("\n").forEach((line, i) => {
      if (!/\b(Module|tintwellPage|EM_JS|EM_ASYNC_JS|EM_ASM\w*|emscripten_run_script\w*)\b/.test(line)) return;
      const inMacro = name === "src/hosts/web/page_contract.h" && /\\$/.test(line);
      if (!inMacro) bypasses.push(`${name}:${i + 1}: ${line.trim()}`);
    });
  }
  assert.deepEqual(bypasses, []);
  const header = fs.readFileSync(path.join(web, "page_contract.h"), "utf8");
  assert.equal(header.match(/Module\["tintwellPage"\]\.call\(/g).length, 2, "one way in each macro, by the call's name");
  assert.match(header, /static_assert\(::tw::web::IsPageCall\(#call\)/);
});

test("the program calls into the page exactly the calls of the contract", () => {
  const called = new Set();
  for (const {text} of programSources()) {
    for (const match of text.matchAll(/(?<!#define )\bTINTWELL_PAGE(?:_ASYNC)?_JS\(\s*\w+\s*,\s*\w+\s*,\s*(\w+)\s*,/g)) called.add(match[1]);
  }
  assert.deepEqual([...called].filter((name) => !contract.calls.includes(name)), [], "called but not in the contract");
  assert.deepEqual(contract.calls.filter((name) => !called.has(name)), [], "in the contract but never called");
});

test("the page's object answers every call of the contract", () => {
  const text = fs.readFileSync(path.join(pageFolder, "tintwell-page.js"), "utf8");
  const start = text.indexOf("const page = {");
  const end = text.indexOf("\n    };", start);
  assert.ok(start >= 0 && end > start, "the page object of tintwell-page.js");
  const object = text.slice(start, end);
  // In the object itself, or set on it by a script the page connects (page.timelapseFrame = ...).
  const setOnPage = sources(pageFolder, /\.js$/).map(({text: script}) => script).join("\n");
  const answered = (name) => new RegExp(`^\\s+(async\\s+)?${name}(\\s*[:(,]|,?$)`, "m").test(object) ||
    new RegExp(`\\bpage\\.${name} = `).test(setOnPage);
  assert.deepEqual(contract.calls.filter((name) => !answered(name)), []);
  // And nothing else: a call the program could make past the contract.
  const keys = [...object.matchAll(/^ {6}(?:async\s+)?(\w+)(?=\s*[:(,]|,?$)/gm)].map((m) => m[1]);
  assert.ok(keys.length >= 10);
  assert.deepEqual(keys.filter((name) => !contract.calls.includes(name)), [], "in the page's object, not in the contract");
});

test("every command the page's scripts give is a command of the contract", () => {
  const given = [];
  for (const {name, text} of sources(pageFolder, /\.js$/)) {
    for (const match of text.matchAll(/\bcommand\("([A-Za-z]+)"\)/g)) given.push(`${name}: ${match[1]}`);
  }
  assert.ok(given.length >= 5);
  assert.deepEqual(given.filter((entry) => !(entry.split(": ")[1] in contract.commands)), []);
});
