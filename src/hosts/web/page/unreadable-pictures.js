// The records of the pictures' storage that are not pictures the page can read (a name with a
// folder in it or none at all, bytes that are not a file's, a record with nothing in it: from
// another program, an old build or a hand's edit). Each is left out of the folder, so that every
// other picture is there as always, and named in a notice with what can be done: Download it
// (whatever bytes it holds, as a file) or Remove it from the storage.
import * as PictureStorage from "./picture-storage.js";

// A record's key as the notice shows it.
const label = (key) => (typeof key !== "string" ? JSON.stringify(key) ?? String(key) : key === "" ? "(no name)" : key);

// The bytes a record holds, as a file, or null when it holds none.
function fileOf(value) {
  const bytes = value !== null && typeof value === "object" && "bytes" in value ? value.bytes : value;
  if (bytes instanceof Blob) return bytes;
  if (bytes instanceof ArrayBuffer || ArrayBuffer.isView(bytes)) return new Blob([bytes]);
  if (typeof bytes === "string") return new Blob([bytes]);
  if (Array.isArray(bytes) && bytes.every((b) => Number.isInteger(b) && b >= 0 && b < 256)) return new Blob([Uint8Array.from(bytes)]);
  return null;
}

// The name a record is downloaded under: its own, made a plain file name.
function downloadName(key) {
  const name = String(key ?? "").replace(/[\/\\\0]/g, "_").replace(/^\.+/, "");
  return /\.ssf$/i.test(name) ? name : `${name || "unnamed"}.SSF`;
}

function button(text, action) {
  const b = document.createElement("button");
  b.type = "button";
  b.textContent = text;
  b.addEventListener("click", action);
  return b;
}

// {storage (PictureStorage's), handOut(blob, name), say(message, kind)}. Gives tell(records).
function create({storage, handOut, say}) {
  const told = new Set();  // the keys named so far, as JSON
  let bar = null, list = null;

  function count() {
    const n = list.children.length;
    bar.querySelector("span").textContent = `${n} stored picture${n === 1 ? "" : "s"} could not be read:`;
  }

  function show() {
    bar = document.createElement("div");
    bar.id = "unreadable-pictures";
    bar.setAttribute("role", "alert");
    const close = document.createElement("button");
    close.type = "button";
    close.textContent = "Close";
    close.addEventListener("click", () => bar.hidden = true);
    list = document.createElement("ul");
    bar.append(document.createElement("span"), list, close);
    document.body.appendChild(bar);
  }

  function add({key, value, why}) {
    const item = document.createElement("li");
    item.append(`${label(key)} (${why})`);
    const file = fileOf(value);
    if (file) item.append(" ", button("Download it", () => handOut(file, downloadName(key))));
    item.append(" ", button("Remove it", async () => {
      try {
        await storage.remove(key);
      } catch (error) {
        say(`${label(key)} could not be removed from the browser's storage: ${error.message || error}`, "trouble");
        return;
      }
      item.remove();
      if (list.children.length === 0) bar.remove(), bar = null;
      else count();
    }));
    list.appendChild(item);
  }

  return {
    tell(records) {
      const fresh = records.filter(({key}) => !told.has(JSON.stringify(key) ?? String(key)));
      if (fresh.length === 0) return;
      if (!bar) show();
      fresh.forEach((record) => {
        told.add(JSON.stringify(record.key) ?? String(record.key));
        add(record);
      });
      count();
      bar.hidden = false;
    },
  };
}

export {create, downloadName};
