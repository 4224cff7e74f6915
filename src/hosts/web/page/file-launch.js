// Files the system gives the installed app (the manifest's file handlers: .ssf and .png). They
// come to the index page (launchQueue); it keeps the first in the browser's storage for the
// edition's page and goes there: to the edition last used, or, the first time, to the one the
// user chooses. The edition's page takes the file (picture-open.js) and opens it.

const kDatabase = "tintwell-launch";
const kStore = "files";
const kEditionKey = "tintwell.edition";

function database() {
  return new Promise((resolve, reject) => {
    const request = indexedDB.open(kDatabase, 1);
    request.onupgradeneeded = () => request.result.createObjectStore(kStore);
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

async function transact(mode, work) {
  const db = await database();
  const transaction = db.transaction(kStore, mode);
  const result = work(transaction.objectStore(kStore));
  await new Promise((resolve, reject) => {
    transaction.oncomplete = resolve;
    transaction.onerror = () => reject(transaction.error);
    transaction.onabort = () => reject(transaction.error || new Error("the storage gave up"));
  });
  db.close();
  return result.result;
}

// On an edition's page opened for a handed-over file: the file, taken out of the storage.
async function take() {
  if (!new URLSearchParams(window.location.search).has("open")) return null;
  const record = await transact("readwrite", (store) => {
    const request = store.get("file");
    store.delete("file");
    return request;
  });
  return record ? new File([record.bytes], record.name, {type: record.type}) : null;
}

// A file for another edition's page (picture-open.js: a picture of that edition), kept as the
// system's files are, for that page opened with ?open to take.
async function handOver(name, bytes) {
  await transact(
      'readwrite', (store) => store.put({name, type: 'application/octet-stream', bytes}, 'file'));
}

// The edition's page notes itself as the one last used.
function noteEdition(edition) {
  try {
    localStorage.setItem(kEditionKey, edition);
  } catch (e) {
    // the user chooses next time
  }
}

function lastEdition() {
  try {
    return localStorage.getItem(kEditionKey);
  } catch (e) {
    return null;
  }
}

// On the index page: the first file from the system goes to an edition's page.
function listen() {
  if (!("launchQueue" in window)) return;
  window.launchQueue.setConsumer(async (launch) => {
    if (!launch.files || launch.files.length === 0) return;
    const file = await launch.files[0].getFile();
    const bytes = new Uint8Array(await file.arrayBuffer());
    await transact("readwrite", (store) => store.put({name: file.name, type: file.type, bytes}, "file"));
    const links = [...document.querySelectorAll(".editions a")];
    links.forEach((link) => (link.href = `${link.getAttribute("href").replace(/\?.*$/, "")}?open`));
    const last = lastEdition();
    if (last && links.some((link) => link.getAttribute("href").startsWith(`tint${last}.html`))) {
      window.location.replace(`tint${last}.html?open`);
      return;
    }
    const line = document.getElementById("launched");
    line.textContent = `Choose the edition to open ${file.name} in:`;
    line.hidden = false;
  });
}

export {take, handOver, noteEdition, lastEdition, listen};
