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
  let writing = 0;
  let waiters = [];
  const seen = new Map();      // name: the stored time of the picture as this tab last read it
  const refused = new Set();   // names in lower case whose last save was not kept
  let savingAs = null;         // a refused name whose picture the user saves under another

  function settle() {
    if (writing > 0) return;
    const ready = waiters;
    waiters = [];
    ready.forEach((resolve) => resolve());
  }

  function removed(promise, name) {
    ++writing;
    promise
      .catch((error) => onFailure(`${name} could not be removed from the browser's storage: ${error.message || error}`))
      .finally(() => {
        --writing;
        settle();
      });
  }

  // Stores a picture unless the stored one is not the one this tab last read or saved: then
  // the user says whether to replace it (asked again should yet another tab store it
  // meanwhile).
  async function save(name, bytes, time) {
    for (let expected = seen.get(name); ;) {
      const other = await storage.putUnlessChanged(name, bytes, time, expected);
      if (!other) break;
      const answer = await ask(name);
      if (answer !== "replace") {
        // The folder holds what the storage holds; this tab's picture is on the screen only.
        refused.add(name.toLowerCase());
        place(other, false);
        if (answer === "save-as") {
          savingAs = name.toLowerCase();
          saveAs(name);
        }
        return;
      }
      expected = other.time;
    }
    seen.set(name, time);
    refused.delete(name.toLowerCase());
    // The picture refused under its old name is kept under this one.
    if (savingAs && savingAs !== name.toLowerCase()) refused.delete(savingAs);
    savingAs = null;
  }

  // The module's own reads of the folder are not the program's.
  let ownRead = false;
  function readOwn(path) {
    ownRead = true;
    try {
      return FS.readFile(path);
    } finally {
      ownRead = false;
    }
  }

  // One save after another, so that each compares with what the one before it stored.
  let saving = Promise.resolve();
  // Resolves with whether the picture was kept.
  function store(name) {
    const path = `${kFolder}/${name}`;
    const bytes = readOwn(path);
    const time = FS.stat(path).mtime.getTime();
    ++writing;
    saving = saving
      .then(() => save(name, bytes, time))
      .catch((error) => {
        refused.add(name.toLowerCase());
        onFailure(refusal(name, error));
      })
      .finally(() => {
        --writing;
        settle();
      });
    return saving.then(() => !refused.has(name.toLowerCase()));
  }

  // A stored picture into the folder, with the time it was written; read, unless told.
  function place(record, read = true) {
    const path = `${kFolder}/${record.name}`;
    FS.writeFile(path, record.bytes);
    const seconds = record.time;
    FS.utime(path, seconds, seconds);
    if (read) seen.set(record.name, record.time);
  }

  function localTime(name) {
    try {
      return FS.stat(`${kFolder}/${name}`).mtime.getTime();
    } catch (e) {
      return null;
    }
  }

  return {
    // Makes the folder, current, with the stored pictures in it (those the file system takes:
    // the others are told as unreadable).
    fill(records) {
      FS.mkdir(kFolder);
      FS.chdir(kFolder);
      const failed = [];
      records.forEach((record) => {
        try {
          place(record);
        } catch (error) {
          failed.push({key: record.name, value: record, why: `it cannot be a file here (${error.message || error})`});
        }
      });
      if (failed.length) unreadable(failed);
    },

    // From now on every picture put in place or removed goes to the storage.
    watch() {
      const rename = FS.rename;
      FS.rename = (from, to) => {
        rename(from, to);
        const name = keptName(to);
        if (name !== null) store(name);
      };
      // The program opens a picture to read it (Load, R): from now on this tab has read that
      // copy of it.
      const openFile = FS.open;
      FS.open = (path, flags, ...rest) => {
        const stream = openFile(path, flags, ...rest);
        const reading = typeof flags === "string" ? flags === "r" : (flags & 3) === 0;
        const name = typeof path === "string" && reading && !ownRead ? keptName(path) : null;
        if (name !== null && localTime(name) !== null) seen.set(name, localTime(name));
        return stream;
      };
      const unlink = FS.unlink;
      FS.unlink = (path) => {
        unlink(path);
        const name = keptName(path);
        if (name === null) return;
        seen.delete(name);
        removed(storage.remove(name), name);
      };
    },

    // Takes in the pictures another tab has stored since: a name this folder lacks, or one
    // stored later than this folder's copy. They are listed, not read: the program has not
    // opened them.
    async refresh() {
      const {records, unreadable: unread} = await storage.readAll();
      const failed = [...unread];
      records.forEach((record) => {
        const local = localTime(record.name);
        try {
          if (local === null || local < record.time) place(record, false);
        } catch (error) {
          failed.push({key: record.name, value: record, why: `it cannot be a file here (${error.message || error})`});
        }
      });
      if (failed.length) unreadable(failed);
    },

    // A file from outside (the user's disk) into the folder and the storage. Resolves with
    // whether the storage kept it.
    write(name, bytes) {
      FS.writeFile(`${kFolder}/${name}`, bytes);
      return store(name);
    },

    has(name) {
      return localTime(name) !== null;
    },

    names() {
      return FS.readdir(kFolder).filter((name) => keptName(name) !== null);
    },

    read(name) {
      return readOwn(`${kFolder}/${name}`);
    },

    // Whether the last save of a picture (a file name, in any letter case) was not kept; and
    // whether any was not.
    refused: (name) => refused.has(name.toLowerCase()),
    anyRefused: () => refused.size > 0,

    // Whether a picture is still on its way to the storage.
    busy() {
      return writing > 0;
    },

    // Resolves once every picture so far is in the storage.
    idle() {
      return new Promise((resolve) => {
        waiters.push(resolve);
        settle();
      });
    },
  };
}

export {create};
