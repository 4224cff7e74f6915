// The program's folder on the page (src/hosts/web/page/picture-folder.js) under node, with a
// memory file system and a storage of its own in place of the module's and the browser's: what
// the program puts in place is kept, hidden temporary names never are, a refused save stays
// refused until a later one is kept, and a picture another tab stored since this tab loaded or
// saved it is replaced only when the user says so (a refresh lists it, but does not count as read).
import assert from "node:assert/strict";
import path from "node:path";
import {test} from "node:test";
import {fileURLToPath, pathToFileURL} from "node:url";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const PictureFolder = await import(pathToFileURL(path.join(root, "src/hosts/web/page/picture-folder.js")));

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
    // The program's open of a file: read only with flags 0.
    open(file, flags) {
      if (!files.has(file) && (flags & 3) === 0) throw new Error(`no ${file}`);
      return {file, flags};
    },
    readFile(file) {
      this.open(file, 0);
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
    async readAll() {
      return {records: await storage.all(), unreadable: []};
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

// A Load of the program: it opens the file to read it.
function programLoads(FS, name) {
  FS.open(`/pictures/${name}`, 0);
}

function folderWith(records = [], ask = async () => "cancel", saveAs = () => {}) {
  const FS = memoryFs();
  const storage = memoryStorage(records);
  const failures = [];
  const folder = PictureFolder.create(FS, storage, (message) => failures.push(message), {ask, saveAs});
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
  {answer: "cancel", kept: "the other tab's", shown: "the other tab's", refused: true, savedAs: 0},
  {answer: "replace", kept: "this tab's", shown: "this tab's", refused: false, savedAs: 0},
  {answer: "save-as", kept: "the other tab's", shown: "the other tab's", refused: true, savedAs: 1},
];
for (const c of otherTab) {
  test(`a picture another tab stored since, answered ${c.answer}`, async () => {
    const asked = [];
    let savedAs = 0;
    const {FS, storage, folder} = folderWith([{name: "CAT.SSF", bytes: new TextEncoder().encode("first"), time: 10}],
                                             async (name) => asked.push(name) && c.answer, () => ++savedAs);
    storage.kept.set("CAT.SSF", {bytes: new TextEncoder().encode("the other tab's"), time: 20});
    programSaves(FS, "CAT.SSF", "this tab's");
    await folder.idle();
    assert.deepEqual(asked, ["CAT.SSF"]);
    assert.equal(text(storage.kept.get("CAT.SSF").bytes), c.kept);
    assert.equal(text(folder.read("CAT.SSF")), c.shown);
    assert.equal(folder.refused("CAT.SSF"), c.refused);
    assert.equal(savedAs, c.savedAs);
    if (c.answer !== "save-as") return;
    // Kept under the name the program then saves it as: nothing stays refused.
    programSaves(FS, "CAT2.SSF", "this tab's");
    await folder.idle();
    assert.equal(text(storage.kept.get("CAT2.SSF").bytes), "this tab's");
    assert.equal(folder.anyRefused(), false);
  });
}

test("a picture another tab stored, taken in by a refresh, counts as read only once the program loads it", async () => {
  const asked = [];
  const {FS, storage, folder} = folderWith([{name: "DUO.SSF", bytes: new TextEncoder().encode("this tab's"), time: 10}],
                                           async (name) => asked.push(name) && "cancel");
  // The other tab loaded this tab's picture, drew, and saved it.
  storage.kept.set("DUO.SSF", {bytes: new TextEncoder().encode("the other tab's"), time: 20});
  await folder.refresh();
  assert.equal(text(folder.read("DUO.SSF")), "the other tab's", "the folder lists the other tab's copy");
  programSaves(FS, "DUO.SSF", "this tab's, drawn on");
  await folder.idle();
  assert.deepEqual(asked, ["DUO.SSF"]);
  assert.equal(text(storage.kept.get("DUO.SSF").bytes), "the other tab's");
  // A Load (or R) reads the other tab's copy; the save after it is this tab's to make.
  programLoads(FS, "DUO.SSF");
  programSaves(FS, "DUO.SSF", "the other tab's, drawn on here");
  await folder.idle();
  assert.deepEqual(asked, ["DUO.SSF"]);
  assert.equal(text(storage.kept.get("DUO.SSF").bytes), "the other tab's, drawn on here");
  assert.equal(folder.anyRefused(), false);
});

test("a picture yet another tab stores while the user is asked is asked about again", async () => {
  const asked = [];
  const {FS, storage, folder} = folderWith([{name: "CAT.SSF", bytes: new TextEncoder().encode("first"), time: 10}], async (name) => {
    asked.push(name);
    if (asked.length === 1) storage.kept.set("CAT.SSF", {bytes: new TextEncoder().encode("a third tab's"), time: 30});
    return asked.length === 1 ? "replace" : "cancel";
  });
  storage.kept.set("CAT.SSF", {bytes: new TextEncoder().encode("the other tab's"), time: 20});
  programSaves(FS, "CAT.SSF", "this tab's");
  await folder.idle();
  assert.deepEqual(asked, ["CAT.SSF", "CAT.SSF"]);
  assert.equal(text(storage.kept.get("CAT.SSF").bytes), "a third tab's");
});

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
