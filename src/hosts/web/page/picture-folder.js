// The program's folder on the page: a folder of the module's memory file system, filled from the
// browser's storage before the program starts, and written back to it file by file. The program
// writes a picture under a hidden temporary name and puts it in place with one rename once it is
// whole, so a rename into a visible name is the moment a picture is kept; hidden names are never
// stored.
"use strict";

const PictureFolder = (() => {
  const kFolder = "/pictures";

  // The file name in the folder that a path names, or null for a path elsewhere or a hidden name.
  function keptName(path) {
    const at = path.startsWith(kFolder + "/") ? path.slice(kFolder.length + 1) : path;
    if (at === "" || at.includes("/") || at.startsWith(".")) return null;
    return at;
  }

  // FS: the module's file system; storage: PictureStorage's; onFailure(message): told when the
  // browser's storage refuses a picture.
  function create(FS, storage, onFailure) {
    let writing = 0;
    let waiters = [];

    function settle() {
      if (writing > 0) return;
      const ready = waiters;
      waiters = [];
      ready.forEach((resolve) => resolve());
    }

    function keep(promise, name) {
      ++writing;
      promise
        .catch((error) => onFailure(`${name} could not be kept in the browser's storage: ${error.message || error}`))
        .finally(() => {
          --writing;
          settle();
        });
    }

    function store(name) {
      const path = `${kFolder}/${name}`;
      const bytes = FS.readFile(path);
      keep(storage.put(name, bytes, FS.stat(path).mtime.getTime()), name);
    }

    // A stored picture into the folder, with the time it was written.
    function place(record) {
      const path = `${kFolder}/${record.name}`;
      FS.writeFile(path, record.bytes);
      const seconds = record.time;
      FS.utime(path, seconds, seconds);
    }

    function localTime(name) {
      try {
        return FS.stat(`${kFolder}/${name}`).mtime.getTime();
      } catch (e) {
        return null;
      }
    }

    return {
      // Makes the folder, current, with the stored pictures in it.
      fill(records) {
        FS.mkdir(kFolder);
        FS.chdir(kFolder);
        records.forEach(place);
      },

      // From now on every picture put in place or removed goes to the storage.
      watch() {
        const rename = FS.rename;
        FS.rename = (from, to) => {
          rename(from, to);
          const name = keptName(to);
          if (name !== null) store(name);
        };
        const unlink = FS.unlink;
        FS.unlink = (path) => {
          unlink(path);
          const name = keptName(path);
          if (name !== null) keep(storage.remove(name), name);
        };
      },

      // Takes in the pictures another tab has stored since: a name this folder lacks, or one
      // stored later than this folder's copy.
      async refresh() {
        const records = await storage.all();
        records.forEach((record) => {
          const local = localTime(record.name);
          if (local === null || local < record.time) place(record);
        });
      },

      // A file from outside (the user's disk) into the folder and the storage.
      write(name, bytes) {
        FS.writeFile(`${kFolder}/${name}`, bytes);
        store(name);
      },

      has(name) {
        return localTime(name) !== null;
      },

      names() {
        return FS.readdir(kFolder).filter((name) => keptName(name) !== null);
      },

      read(name) {
        return FS.readFile(`${kFolder}/${name}`);
      },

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

  return {create};
})();
