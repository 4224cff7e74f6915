// The recovery copy: while the session holds an unsaved picture, the host writes it as a picture
// file whenever it comes to rest (at most once a second, also after Escape to the title screen),
// and the page keeps it in its own storage (IndexedDB, database "tintwell-recovery"), one copy
// for each page that is open. Once the work is saved or left unsaved by choice the copy goes.
// A later visit of the same edition offers the copies of pages that are no longer open (each
// open page holds a Web Lock of its own name): "An unsaved picture CAT from 14:02 was kept:
// Restore or Discard". Restore puts the copy among the pictures and opens it.
import * as PictureOpen from "./picture-open.js";
import * as PictureStorage from "./picture-storage.js";

const kDatabase = "tintwell-recovery";
const kStore = "copies";
const kLockPrefix = "tintwell-page-";
const kLongest = 8;  // the longest name New takes, and so the names of the pictures

// The copies' own database, opened as the pictures' is (picture-storage.js).
const database = () => PictureStorage.database(kDatabase, kStore);
const finished = (transaction) => PictureStorage.finished(transaction);

// "14:02", with the day before it when it is not today.
function when(time) {
  if (!Number.isFinite(time)) return "an unknown time";
  const at = new Date(time);
  const two = (n) => String(n).padStart(2, "0");
  const clock = `${two(at.getHours())}:${two(at.getMinutes())}`;
  const today = new Date().toDateString() === at.toDateString();
  return today ? clock : `${at.toLocaleDateString()} ${clock}`;
}

// The name a restored copy takes among the pictures: its own (made one the program can be
// given, as a file opened from the disk is) when that is free, else the first free of NAME-2,
// NAME-3 ... cut to eight characters.
function freeName(folder, copyName) {
  const name = PictureOpen.pictureNameFor(`${typeof copyName === "string" ? copyName : ""}.SSF`).slice(0, -4);
  if (!folder.has(`${name}.SSF`)) return `${name}.SSF`;
  for (let n = 2; ; ++n) {
    const end = `-${n}`;
    const candidate = `${name.slice(0, kLongest - end.length)}${end}.SSF`;
    if (!folder.has(candidate)) return candidate;
  }
}

const warn = (error) => console.warn(`The recovery copy could not be kept: ${error.message || error}`);

// The copies' store, written in one transaction.
async function write(r, work) {
  const transaction = r.db.transaction(kStore, "readwrite");
  work(transaction.objectStore(kStore));
  await finished(transaction);
}

async function copies(r) {
  const transaction = r.db.transaction(kStore, "readonly");
  const request = transaction.objectStore(kStore).getAll();
  await finished(transaction);
  return request.result;
}

// The copies of this edition's pages that are closed, the newest first. A record that is not
// a copy (no bytes of a file) is passed over.
async function left(r) {
  const held = navigator.locks ? (await navigator.locks.query()).held.map((lock) => lock.name) : [];
  return (await copies(r))
    .filter((copy) => copy !== null && typeof copy === "object" && copy.bytes instanceof Uint8Array)
    .filter((copy) => copy.edition === r.edition && copy.owner !== r.id && !held.includes(`${kLockPrefix}${copy.owner}`))
    .sort((a, b) => b.time - a.time);
}

function offer(r, copy) {
  const {folder, say} = r;
  const bar = document.createElement("p");
  bar.id = "recovery-offer";
  bar.setAttribute("role", "alert");
  const button = (label, action) => {
    const b = document.createElement("button");
    b.type = "button";
    b.textContent = label;
    b.addEventListener("click", async () => {
      bar.remove();
      await action().catch((error) => say(`The kept picture could not be restored: ${error.message}`, "trouble"));
      offerNext(r);
    });
    return b;
  };
  const forget = () => write(r, (store) => store.delete(copy.owner));
  // The copy goes only once the picture is kept among the pictures.
  const restore = async () => {
    const name = freeName(folder, copy.name);
    if (!(await folder.write(name, copy.bytes))) throw new Error(`it is still kept, and offered again (${name} was not stored)`);
    await forget();
    say(`The kept picture is back among the pictures as ${name.slice(0, -4)}.`);
    await r.opener.show(name);
  };
  bar.append(`An unsaved picture ${freeName({has: () => false}, copy.name).slice(0, -4)} from ${when(copy.time)} was kept: `, button("Restore", restore), " or ",
             button("Discard", forget));
  document.body.appendChild(bar);
}

async function offerNext(r) {
  const [copy] = await left(r);
  r.offered = !!copy;
  if (copy) offer(r, copy);
}

// {edition, folder, say, opener (PictureOpen's)}. Resolves with {keep(bytes, name), drop()}.
async function connect({edition, folder, say, opener}) {
  const id = `${Date.now().toString(36)}-${Math.random().toString(36).slice(2)}`;
  const r = {db: await database(), id, edition, folder, say, opener, offered: false};
  if (navigator.locks) navigator.locks.request(`${kLockPrefix}${id}`, () => new Promise(() => {}));
  // A page just closed (this tab's own, at a reload) may hold its lock a moment longer: the
  // copies are looked at again a little later.
  offerNext(r)
    .then(() => new Promise((resolve) => setTimeout(resolve, 2000)))
    .then(() => (r.offered ? null : offerNext(r)))
    .catch(warn);
  return {
    keep: (bytes, name) => write(r, (store) => store.put({owner: id, edition, name, time: Date.now(), bytes}, id)).catch(warn),
    drop: () => write(r, (store) => store.delete(id)).catch(warn),
  };
}

export {connect};
