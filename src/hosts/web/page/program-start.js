// The program itself: its script (tintNN.js, emscripten's glue, a plain script that defines
// createTintwell) loaded with a script tag, and the module made with the page's object, from the
// program file the page fetched, which runs only once it proves to be the one this page's build
// made (program-check.js).
import {fail} from "./page-failure.js";
import * as Loading from "./loading.js";
import * as ProgramCheck from "./program-check.js";
import {ProgramHashes} from "./program-hashes.js";

export function loadScript(src) {
  return new Promise((resolve, reject) => {
    const script = document.createElement("script");
    script.src = src;
    script.onload = resolve;
    script.onerror = () => reject(new Error(`${src} could not be loaded`));
    document.head.appendChild(script);
  });
}

// The program file as it comes, compiled while it comes where the server names its type.
function instantiate({edition, program, wasm, loading}, imports, receive) {
  const theBuilds = ProgramCheck.isTheBuilds(wasm.clone(), edition, ProgramHashes);
  const streaming = /application\/wasm/.test(wasm.headers.get("Content-Type")) && WebAssembly.instantiateStreaming;
  const made = streaming ? WebAssembly.instantiateStreaming(wasm, imports)
    : wasm.arrayBuffer().then((bytes) => WebAssembly.instantiate(bytes, imports));
  const notTheBuilds = () => {
    loading.done();
    fail("Tintwell could not be started: its program file is not the one this page was made with.",
         `The server gave a ${program}.wasm of another build, or a damaged one. Reload the page; if the site was just updated, a second reload gives both the new files. If it stays so, the site's ${program}.wasm and ${program}.html must be copied from the same build.`);
  };
  made.then(async (result) => {
    if (!(await theBuilds)) return notTheBuilds();
    receive(result.instance, result.module);
  }, async (error) => {
    if (!(await theBuilds)) return notTheBuilds();
    loading.done();
    fail("Tintwell could not be started.", `The program file ${program}.wasm could not be read (${error.message}). Reload the page; if it happens again the file on the server may be damaged.`);
  });
  return {};
}

// The running module, or null when it could not be made (the page then says why).
// started: {edition, program, wasm, loading}; page: the guarded page object; preRun(module).
export async function startProgram(started, page, preRun) {
  try {
    return await createTintwell({
      tintwellPage: page,
      instantiateWasm: (imports, receive) => instantiate(started, imports, receive),
      preRun: [preRun],
      onAbort: (what) => fail("Tintwell stopped with an error.", Loading.plainAbort(what)),
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
    });
  } catch (error) {
    started.loading.done();
    fail("Tintwell could not be started.", Loading.plainAbort(error));
    return null;
  }
}
