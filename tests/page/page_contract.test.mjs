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
import {fileURLToPath, pathToFileURL} from "node:url";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const web = path.join(root, "src/hosts/web");
const pageFolder = path.join(web, "page");

// page-contract.js as the build writes it.
async function writtenContract() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "tintwell-contract-"));
  try {
    const output = path.join(folder, "page-contract.js");
    const run = spawnSync("cmake", [`-DHEADER=${path.join(web, "page_contract.h")}`, `-DOUTPUT=${output}`, "-P",
                                    path.join(root, "cmake/page_contract.cmake")], {encoding: "utf8"});
    assert.equal(run.status, 0, run.stderr);
    // The module as the page imports it.
    const text = fs.readFileSync(output, "utf8");
    return (await import(`data:text/javascript,${encodeURIComponent(text)}`)).PageContract;
  } finally {
    fs.rmSync(folder, {recursive: true, force: true});
  }
}

const contract = await writtenContract();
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

test("the page's object has exactly the calls of the contract", async () => {
  const {pageObject} = await import(pathToFileURL(path.join(pageFolder, "page-object.js")));
  // Every part of the page a function whose parts are functions too: the object's own calls are
  // what is held here, not the parts'.
  const part = new Proxy(function part() {}, {get: (target, name) => (name === "prototype" ? undefined : part)});
  const page = pageObject(new Proxy({}, {get: () => part}));
  const names = Object.keys(page);
  assert.deepEqual(names.filter((name) => typeof page[name] !== "function"), [], "not functions");
  assert.deepEqual(contract.calls.filter((name) => !names.includes(name)), [], "in the contract, not answered");
  assert.deepEqual(names.filter((name) => !contract.calls.includes(name)), [], "in the page's object, not in the contract");
  // No script sets a call on the object afterwards, nor reads one past it.
  const setOnPage = sources(pageFolder, /\.js$/).filter(({text}) => /\bpage\.\w+\s*=(?!=)/.test(text)).map(({name}) => name);
  assert.deepEqual(setOnPage, []);
});

test("every command the page's scripts give is a command of the contract", () => {
  const given = [];
  for (const {name, text} of sources(pageFolder, /\.js$/)) {
    for (const match of text.matchAll(/\bcommand\("([A-Za-z]+)"[,)]/g)) given.push(`${name}: ${match[1]}`);
  }
  assert.ok(given.length >= 5);
  assert.deepEqual(given.filter((entry) => !(entry.split(": ")[1] in contract.commands)), []);
});
