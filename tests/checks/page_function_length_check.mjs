// No function of the page's scripts (src/hosts/web/page/*.js) longer than 60 lines, from its first
// line to its closing brace, as function_length_check.sh holds the C++: every function, method
// and arrow function, nested ones on their own (and inside the one around them). The scripts are
// read by acorn, Debian's node-acorn (NODE_PATH=/usr/share/nodejs), as the modules they are.
//   node tests/checks/page_function_length_check.mjs SOURCE_DIR
import fs from "node:fs";
import {createRequire} from "node:module";
import path from "node:path";

const require = createRequire(import.meta.url);
const acorn = require("acorn");
const walk = require("acorn-walk");

const kLimit = 60;
const folder = path.join(process.argv[2], "src/hosts/web/page");
const long = [];
let counted = 0;
for (const name of fs.readdirSync(folder).filter((file) => file.endsWith(".js")).sort()) {
  const text = fs.readFileSync(path.join(folder, name), "utf8");
  const module = !/^"use strict";$/m.test(text);
  const tree = acorn.parse(text, {ecmaVersion: "latest", sourceType: module ? "module" : "script", locations: true});
  walk.full(tree, (node) => {
    if (!/^(FunctionDeclaration|FunctionExpression|ArrowFunctionExpression)$/.test(node.type)) return;
    ++counted;
    const lines = node.loc.end.line - node.loc.start.line + 1;
    if (lines > kLimit) long.push({lines, where: `src/hosts/web/page/${name}:${node.loc.start.line}`, name: node.id ? node.id.name : "a function"});
  });
}
for (const {lines, where, name} of long.sort((a, b) => b.lines - a.lines)) {
  console.error(`${where}: ${name} is ${lines} lines (at most ${kLimit})`);
}
if (!counted) {
  console.error("no functions found in the page's scripts");
  process.exit(1);
}
if (long.length) process.exit(1);
console.log(`page function length: none of ${counted} over ${kLimit} lines`);
