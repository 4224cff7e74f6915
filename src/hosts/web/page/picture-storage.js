// The pictures of the page, kept in the browser's storage (IndexedDB) so that they outlive the
// tab: one record a file, its bytes and the time it was last written, under its name. Every
// edition's page on the same site shares them, as the three programs share a folder on disk.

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

// Why a stored record is not a picture this page can read, or null when it is one. A picture is
// kept under its file name (text, not empty, no folder and not hidden) with its bytes and the
// time it was written.
function unreadable(key, value) {
  if (typeof key !== "string") return "its name is not text";
  if (key === "") return "its name is empty";
  if (key.includes("/") || key.includes("\0")) return "its name holds a / or a null character";
  if (key.startsWith(".")) return "its name starts with a full stop";
  if (value === null || typeof value !== "object") return "it holds no picture";
  if (!(value.bytes instanceof ArrayBuffer) && !ArrayBuffer.isView(value.bytes)) return "its bytes are not a file's";
  if (!Number.isFinite(value.time)) return "it has no time of writing";
  return null;
}

const bytesOf = (bytes) => (bytes instanceof Uint8Array ? bytes : ArrayBuffer.isView(bytes)
  ? new Uint8Array(bytes.buffer, bytes.byteOffset, bytes.byteLength) : new Uint8Array(bytes));

// Reads the store one record at a time, so that a record that is not a picture is only set
// aside: {records: [{name, bytes, time}], unreadable: [{key, value, why}]}.
function readEach(store) {
  return new Promise((resolve, reject) => {
    const records = [], unread = [];
    const request = store.openCursor();
    request.onerror = () => reject(request.error);
    request.onsuccess = () => {
      const cursor = request.result;
      if (!cursor) return resolve({records, unreadable: unread});
      const {key, value} = cursor;
      const why = unreadable(key, value);
      if (why) unread.push({key, value, why});
      else records.push({name: key, bytes: bytesOf(value.bytes), time: value.time});
      cursor.continue();
    };
  });
}

// Opens the storage of the pictures.
async function open() {
  const db = await database(kDatabase, kStore);
  const readAll = () => readEach(db.transaction(kStore, "readonly").objectStore(kStore));
  return {
    // Every picture, and the records that are not pictures: {records, unreadable}.
    readAll,
    // Every picture: [{name, bytes, time}].
    async all() {
      return (await readAll()).records;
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
    // Removes a picture, or a record that is not one, by its key.
    async remove(name) {
      const transaction = db.transaction(kStore, "readwrite");
      transaction.objectStore(kStore).delete(name);
      await finished(transaction);
    },
  };
}

export {open, database, finished, unreadable};
