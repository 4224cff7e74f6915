// The pictures of the page, kept in the browser's storage (IndexedDB) so that they outlive the
// tab: one record a file, its bytes and the time it was last written, under its name. Every
// edition's page on the same site shares them, as the three programs share a folder on disk.
"use strict";

const PictureStorage = (() => {
  const kDatabase = "tintwell";
  const kStore = "pictures";

  // The result of one request, as a promise.
  function done(request) {
    return new Promise((resolve, reject) => {
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
  }

  function finished(transaction) {
    return new Promise((resolve, reject) => {
      transaction.oncomplete = () => resolve();
      transaction.onerror = () => reject(transaction.error);
      transaction.onabort = () => reject(transaction.error || new Error("the write was abandoned"));
    });
  }

  // A database of the site with one store, made when missing; fails where the browser has none
  // or refuses it (storage turned off, some private windows).
  async function database(name, store) {
    if (typeof indexedDB === "undefined" || indexedDB === null)
      throw new Error("this browser offers no IndexedDB");
    const request = indexedDB.open(name, 1);
    request.onupgradeneeded = () => request.result.createObjectStore(store);
    return done(request);
  }

  // Opens the storage of the pictures.
  async function open() {
    const db = await database(kDatabase, kStore);
    return {
      // Every picture: [{name, bytes, time}].
      async all() {
        const transaction = db.transaction(kStore, "readonly");
        const store = transaction.objectStore(kStore);
        const [names, records] = await Promise.all([done(store.getAllKeys()), done(store.getAll())]);
        return names.map((name, i) => ({name, bytes: records[i].bytes, time: records[i].time}));
      },
      async put(name, bytes, time) {
        const transaction = db.transaction(kStore, "readwrite");
        transaction.objectStore(kStore).put({bytes, time}, name);
        await finished(transaction);
      },
      // Writes the picture unless the stored one is not the one of time `expected` (another tab
      // wrote it since): then nothing is written and the stored record is returned, else null.
      // The look and the write are one transaction, so no other tab comes between them.
      async putUnlessChanged(name, bytes, time, expected) {
        const transaction = db.transaction(kStore, "readwrite");
        const store = transaction.objectStore(kStore);
        let other = null;
        const look = store.get(name);
        look.onsuccess = () => {
          const record = look.result;
          if (record && record.time !== expected) other = {name, bytes: record.bytes, time: record.time};
          else store.put({bytes, time}, name);
        };
        await finished(transaction);
        return other;
      },
      async remove(name) {
        const transaction = db.transaction(kStore, "readwrite");
        transaction.objectStore(kStore).delete(name);
        await finished(transaction);
      },
    };
  }

  return {open, database, finished};
})();
