// The program's folder on the page (src/hosts/web/page/picture-folder.js) under node, with a
// memory file system and a storage of its own in place of the module's and the browser's: what
// the program puts in place is kept, hidden temporary names never are, a refused save stays
// refused until a later one is kept, and a picture another tab stored since is replaced only when
// the user says so.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import {test} from "node:test";
import {fileURLToPath} from "node:url";
import vm from "node:vm";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const PictureFolder = vm.runInNewContext(
  fs.readFileSync(path.join(root, "src/hosts/web/page/picture-folder.js"), "utf8") + "\nPictureFolder;",
  {Map, Set, Promise, Error});

// The module's file system as far as the folder uses it: whole files with their times.
function memoryFs() {
  const files = new Map();
  let now = 1000;
  return {
    files,
    mkdir() {},
    chdir() {},
    writeFile(file, bytes) {
      files.set(file, {bytes: Uint8Array.from(bytes), time: ++now});
    },
    readFile(file) {
      if (!files.has(file)) throw new Error(`no ${file}`);
      return files.get(file).bytes;
    },
    stat(file) {
      if (!files.has(file)) throw new Error(`no ${file}`);
      return {mtime: new Date(files.get(file).time)};
    },
    utime(file, seconds) {
      files.get(file).time = seconds;
    },
    rename(from, to) {
      files.set(to, files.get(from));
      files.delete(from);
    },
    unlink(file) {
      files.delete(file);
    },
    readdir() {
      return [...files.keys()].map((file) => file.split("/").pop());
    },
  };
}

// The browser's storage: records by name; `refuse` makes the next writes fail as a full disk does.
function memoryStorage(records = []) {
  const kept = new Map(records.map((r) => [r.name, {bytes: r.bytes, time: r.time}]));
  const storage = {
    kept,
    refuse: null,
    async all() {
      return [...kept].map(([name, r]) => ({name, ...r}));
    },
    async put(name, bytes, time) {
      if (storage.refuse) throw storage.refuse;
      kept.set(name, {bytes, time});
    },
    async putUnlessChanged(name, bytes, time, expected) {
      if (storage.refuse) throw storage.refuse;
      const record = kept.get(name);
      if (record && record.time !== expected) return {name, bytes: record.bytes, time: record.time};
      kept.set(name, {bytes, time});
      return null;
    },
    async remove(name) {
      kept.delete(name);
    },
  };
  return storage;
}

function quotaError() {
  const error = new Error("The quota has been exceeded.");
  error.name = "QuotaExceededError";
  return error;
}

// The program's own way of saving: a hidden temporary file, then one rename into the name.
function programSaves(FS, name, text) {
  FS.writeFile(`/pictures/.save-1.SSF`, new TextEncoder().encode(text));
  FS.rename(`/pictures/.save-1.SSF`, `/pictures/${name}`);
}

function folderWith(records = [], ask = () => false) {
  const FS = memoryFs();
  const storage = memoryStorage(records);
  const failures = [];
  const folder = PictureFolder.create(FS, storage, (message) => failures.push(message), ask);
  folder.fill(records);
  folder.watch();
  return {FS, storage, failures, folder};
}

const text = (bytes) => new TextDecoder().decode(bytes);

test("a picture put in place is kept, the temporary file before it never is", async () => {
  const {FS, storage, folder} = folderWith();
  FS.writeFile("/pictures/.save-1.SSF", new Uint8Array([1]));
  await folder.idle();
  assert.deepEqual([...storage.kept.keys()], []);
  programSaves(FS, "CAT.SSF", " 1  20  3 \n");
  await folder.idle();
  assert.equal(text(storage.kept.get("CAT.SSF").bytes), " 1  20  3 \n");
  assert.deepEqual(folder.names(), ["CAT.SSF"]);
  FS.unlink("/pictures/CAT.SSF");
  await folder.idle();
  assert.equal(storage.kept.has("CAT.SSF"), false);
});

test("a save the storage refuses stays refused, with what to do, until a later save is kept", async () => {
  const {FS, storage, failures, folder} = folderWith();
  storage.refuse = quotaError();
  programSaves(FS, "CAT.SSF", "one");
  await folder.idle();
  assert.equal(storage.kept.has("CAT.SSF"), false);
  assert.ok(folder.refused("cat.ssf") && folder.anyRefused());
  assert.match(failures[0], /storage for this site is full.*Download SSF/s);
  storage.refuse = null;
  programSaves(FS, "CAT.SSF", "two");
  await folder.idle();
  assert.equal(text(storage.kept.get("CAT.SSF").bytes), "two");
  assert.equal(folder.anyRefused(), false);
});

const otherTab = [
  {answer: false, kept: "the other tab's", shown: "the other tab's", refused: true},
  {answer: true, kept: "this tab's", shown: "this tab's", refused: false},
];
for (const c of otherTab) {
  test(`a picture another tab stored since: ${c.answer ? "replaced when the user says so" : "kept when the user says no"}`, async () => {
    const asked = [];
    const {FS, storage, folder} = folderWith([{name: "CAT.SSF", bytes: new TextEncoder().encode("first"), time: 10}],
                                             (name) => asked.push(name) && c.answer);
    storage.kept.set("CAT.SSF", {bytes: new TextEncoder().encode("the other tab's"), time: 20});
    programSaves(FS, "CAT.SSF", "this tab's");
    await folder.idle();
    assert.deepEqual(asked, ["CAT.SSF"]);
    assert.equal(text(storage.kept.get("CAT.SSF").bytes), c.kept);
    assert.equal(text(folder.read("CAT.SSF")), c.shown);
    assert.equal(folder.refused("CAT.SSF"), c.refused);
  });
}

test("a save after this tab's own save asks nothing", async () => {
  const asked = [];
  const {FS, storage, folder} = folderWith([], (name) => asked.push(name));
  programSaves(FS, "CAT.SSF", "one");
  await folder.idle();
  programSaves(FS, "CAT.SSF", "two");
  await folder.idle();
  assert.deepEqual(asked, []);
  assert.equal(text(storage.kept.get("CAT.SSF").bytes), "two");
});
