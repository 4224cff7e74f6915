// The program's folder on the page: a folder of the module's memory file system, filled from the
// browser's storage before the program starts, and written back to it file by file. The program
// writes a picture under a hidden temporary name and puts it in place with one rename once it is
// whole, so a rename into a visible name is the moment a picture is kept; hidden names are never
// stored.
//
// A picture the storage refuses (its quota reached, the disk full) is not saved: the folder keeps
// its name among the refused ones until a later save of it is kept, and the page shows it
// unsaved and asks before it is left. A picture another tab stored since this tab last read it
// is replaced only when the user says so; otherwise the other tab's picture stays, and this
// tab's is refused in the same way (or saved under another name).
//
// A tab counts as read only the pictures it found when it started and those its program opens
// (a Load, R): the pictures another tab stored since, taken in when the page gets the focus
// again, are listed, but a save over one of them asks first unless the program loaded it.
import * as PictureStorage from "./picture-storage.js";
import * as UnsavedQuestion from "./unsaved-question.js";

const kFolder = "/pictures";

// The file name in the folder that a path names, or null for a path elsewhere or a hidden name.
function keptName(path) {
  const at = path.startsWith(kFolder + "/") ? path.slice(kFolder.length + 1) : path;
  if (at === "" || at.includes("/") || at.startsWith(".")) return null;
  return at;
}

// Why a picture was not kept, and what to do.
function refusal(name, error) {
  const still = "It is not saved, but still on the screen: Download SSF keeps it on your disk";
  if (error && error.name === "QuotaExceededError")
    return `${name} could not be kept: the browser's storage for this site is full. ${still}; or free space (delete pictures you do not need, or other sites' data) and save it again.`;
  return `${name} could not be kept in the browser's storage (${error.message || error}). ${still}.`;
}

// Resolves with "replace", "save-as" or "cancel".
async function askReplace(name) {
  const answer = await UnsavedQuestion.ask(
    `Another tab saved ${name} after this tab read it. Replace that picture with this one? Save as keeps both, this one under another name; Cancel keeps the other tab's picture, and this one stays on the screen, not saved.`,
    {save: "Replace", dontSave: "Save as\u2026", focus: "cancel"});
  return {save: "replace", "dont-save": "save-as"}[answer] || "cancel";
}

// FS: the module's file system; storage: PictureStorage's; onFailure(message): told when the
// browser's storage refuses a picture. ask(name): what to do with a picture another tab stored
// meanwhile ("replace", "save-as" or "cancel"); saveAs(): has the program ask for another name
// for the picture on the screen; unreadable(records): told of stored records that are no
// pictures ({key, value, why}, as PictureStorage gives them).
function create(FS, storage, onFailure, {ask = askReplace, saveAs = () => {}, unreadable = () => {}} = {}) {
  const f = {
    FS, storage, onFailure, ask, saveAs, unreadable,
    writing: 0,
    waiters: [],
    seen: new Map(),      // name: the stored time of the picture as this tab last read it
    refused: new Set(),   // names in lower case whose last save was not kept
    savingAs: null,       // a refused name whose picture the user saves under another
    ownRead: false,       // the module's own reads of the folder are not the program's
    saving: Promise.resolve(),  // one save after another, so that each compares with the last
  };
  return {
    fill: (records) => fill(f, records),
    watch: () => watch(f),
    refresh: () => refresh(f),
    // A file from outside (the user's disk) into the folder and the storage. Resolves with
    // whether the storage kept it.
    write(name, bytes) {
      FS.writeFile(`${kFolder}/${name}`, bytes);
      return store(f, name);
    },
    has: (name) => localTime(f, name) !== null,
    names: () => FS.readdir(kFolder).filter((name) => keptName(name) !== null),
    read: (name) => readOwn(f, `${kFolder}/${name}`),
    // Whether the last save of a picture (a file name, in any letter case) was not kept; and
    // whether any was not.
    refused: (name) => f.refused.has(name.toLowerCase()),
    anyRefused: () => f.refused.size > 0,
    // Whether a picture is still on its way to the storage.
    busy: () => f.writing > 0,
    // Resolves once every picture so far is in the storage.
    idle: () => new Promise((resolve) => {
      f.waiters.push(resolve);
      settle(f);
    }),
  };
}

function settle(f) {
  if (f.writing > 0) return;
  const ready = f.waiters;
  f.waiters = [];
  ready.forEach((resolve) => resolve());
}

function removed(f, promise, name) {
  ++f.writing;
  promise
    .catch((error) => f.onFailure(`${name} could not be removed from the browser's storage: ${error.message || error}`))
    .finally(() => {
      --f.writing;
      settle(f);
    });
}

// Stores a picture unless the stored one is not the one this tab last read or saved: then
// the user says whether to replace it (asked again should yet another tab store it
// meanwhile).
async function save(f, name, bytes, time) {
  for (let expected = f.seen.get(name); ;) {
    const other = await f.storage.putUnlessChanged(name, bytes, time, expected);
    if (!other) break;
    const answer = await f.ask(name);
    if (answer !== "replace") {
      // The folder holds what the storage holds; this tab's picture is on the screen only.
      f.refused.add(name.toLowerCase());
      place(f, other, false);
      if (answer === "save-as") {
        f.savingAs = name.toLowerCase();
        f.saveAs(name);
      }
      return;
    }
    expected = other.time;
  }
  f.seen.set(name, time);
  f.refused.delete(name.toLowerCase());
  // The picture refused under its old name is kept under this one.
  if (f.savingAs && f.savingAs !== name.toLowerCase()) f.refused.delete(f.savingAs);
  f.savingAs = null;
}

function readOwn(f, path) {
  f.ownRead = true;
  try {
    return f.FS.readFile(path);
  } finally {
    f.ownRead = false;
  }
}

// Resolves with whether the picture was kept.
function store(f, name) {
  const path = `${kFolder}/${name}`;
  const bytes = readOwn(f, path);
  const time = f.FS.stat(path).mtime.getTime();
  ++f.writing;
  f.saving = f.saving
    .then(() => save(f, name, bytes, time))
    .catch((error) => {
      f.refused.add(name.toLowerCase());
      f.onFailure(refusal(name, error));
    })
    .finally(() => {
      --f.writing;
      settle(f);
    });
  return f.saving.then(() => !f.refused.has(name.toLowerCase()));
}

// A stored picture into the folder, with the time it was written; read, unless told.
function place(f, record, read = true) {
  const path = `${kFolder}/${record.name}`;
  f.FS.writeFile(path, record.bytes);
  const seconds = record.time;
  f.FS.utime(path, seconds, seconds);
  if (read) f.seen.set(record.name, record.time);
}

function localTime(f, name) {
  try {
    return f.FS.stat(`${kFolder}/${name}`).mtime.getTime();
  } catch (e) {
    return null;
  }
}

// Records into the folder, read unless told; those the file system does not take are told as
// unreadable, with the records the storage could not read (`failed`).
function placeAll(f, records, read, failed = []) {
  records.forEach((record) => {
    try {
      if (read || localTime(f, record.name) === null || localTime(f, record.name) < record.time) place(f, record, read);
    } catch (error) {
      failed.push({key: record.name, value: record, why: `it cannot be a file here (${error.message || error})`});
    }
  });
  if (failed.length) f.unreadable(failed);
}

// Makes the folder, current, with the stored pictures in it.
function fill(f, records) {
  f.FS.mkdir(kFolder);
  f.FS.chdir(kFolder);
  placeAll(f, records, true);
}

// Takes in the pictures another tab has stored since: a name this folder lacks, or one stored
// later than this folder's copy. They are listed, not read: the program has not opened them.
async function refresh(f) {
  const {records, unreadable: unread} = await f.storage.readAll();
  placeAll(f, records, false, [...unread]);
}

// From now on every picture put in place or removed goes to the storage.
function watch(f) {
  const {FS} = f;
  const rename = FS.rename;
  FS.rename = (from, to) => {
    rename(from, to);
    const name = keptName(to);
    if (name !== null) store(f, name);
  };
  // The program opens a picture to read it (Load, R): from now on this tab has read that copy
  // of it.
  const openFile = FS.open;
  FS.open = (path, flags, ...rest) => {
    const stream = openFile(path, flags, ...rest);
    const reading = typeof flags === "string" ? flags === "r" : (flags & 3) === 0;
    const name = typeof path === "string" && reading && !f.ownRead ? keptName(path) : null;
    if (name !== null && localTime(f, name) !== null) f.seen.set(name, localTime(f, name));
    return stream;
  };
  const unlink = FS.unlink;
  FS.unlink = (path) => {
    unlink(path);
    const name = keptName(path);
    if (name === null) return;
    f.seen.delete(name);
    removed(f, f.storage.remove(name), name);
  };
}

export {create};
