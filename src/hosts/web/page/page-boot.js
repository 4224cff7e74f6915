// What the page needs before the program can start: a browser that runs WebAssembly, the
// pictures kept in its storage, the program file and the program's script. Where one of them is
// missing the page says so in plain words, and what to do, instead of staying blank.
import {fail} from "./page-failure.js";
import * as PictureStorage from "./picture-storage.js";
import {loadScript} from "./program-start.js";

// The storage and what it holds ({records, unreadable}); null when the page cannot keep
// pictures (said).
async function openStorage() {
  let storage;
  try {
    storage = await PictureStorage.open();
  } catch (error) {
    fail("This browser does not let the page keep pictures (IndexedDB is not available).",
         `Tintwell keeps your pictures in the browser's own storage. It may be turned off in the settings, or refused in a private window. (${error.message || error})`);
    return null;
  }
  try {
    return {storage, ...(await storage.readAll())};
  } catch (error) {
    fail("The pictures kept in this browser could not be read.",
         `The browser's storage for this site gave an error: ${error.message || error}. Reload the page; if it happens again, the browser's storage may be damaged.`);
    return null;
  }
}

// {storage, records, unreadable, wasm: the program file's response}, or null (said). read(kept)
// is told what the storage holds as soon as it is read, before the program file comes.
export async function boot({program, loading, read}) {
  if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function") {
    fail("This browser cannot run WebAssembly, which Tintwell is made of.",
         "Use a current version of Firefox, Chromium, Chrome, Edge or Safari, with WebAssembly allowed.");
    return null;
  }
  const kept = await openStorage();
  if (!kept) return null;
  read(kept);
  try {
    const [wasm] = await Promise.all([loading.open(`${program}.wasm`), loadScript(`${program}.js`)]);
    return {...kept, wasm};
  } catch (error) {
    loading.done();
    fail("Tintwell could not be started.", `${error.message} Check the connection and reload the page.`);
    return null;
  }
}
