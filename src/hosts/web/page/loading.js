// While the program comes: the loading screen on the stage with how much of the program file has
// come, and the program file's bytes for the module once they are all here. The bar and its
// buttons stay uncovered. Also the page's failures in plain words: what went wrong and what to
// do, never the build's own jargon.

// The page itself holds the loading screen (#loading, shown from the first paint); a page
// without one gets it made here.
function create(stage, what) {
  let screen = document.getElementById("loading");
  if (!screen) {
    screen = document.createElement("div");
    screen.id = "loading";
    screen.setAttribute("role", "status");
    screen.append(document.createElement("p"), document.createElement("progress"));
    screen.firstChild.textContent = `Loading ${what}\u2026`;
    stage.append(screen);
  }
  const text = screen.querySelector("p");
  const bar = screen.querySelector("progress");
  bar.max = 1;
  bar.removeAttribute("value");  // not known yet

  const kb = (bytes) => `${Math.round(bytes / 1024)} KB`;
  return {
    // Starts fetching a file of the program: once its headers have come, a response whose body
    // shows its progress as it is read (so that WebAssembly still compiles it as it comes).
    async open(url) {
      let response;
      try {
        response = await window.fetch(url);
      } catch (error) {
        throw new Error(`The program file ${url} could not be fetched: the connection failed or the server is not there.`);
      }
      if (!response.ok) throw new Error(`The program file ${url} could not be fetched: the server answered ${response.status} ${response.statusText}.`.replace(" .", "."));
      // Sent compressed, the length is the compressed one while the body is read decompressed:
      // then only the bytes that have come are shown.
      const total = response.headers.get("Content-Encoding") ? 0 : Number(response.headers.get("Content-Length")) || 0;
      if (!response.body || !window.TransformStream) return response;
      let got = 0;
      const counted = response.body.pipeThrough(new TransformStream({
        transform(chunk, controller) {
          got += chunk.length;
          if (total) bar.value = Math.min(1, got / total);
          text.textContent = `Loading ${what}\u2026 ${kb(got)}${total ? ` of ${kb(total)}` : ""}`;
          controller.enqueue(chunk);
        },
        flush() {
          text.textContent = `Starting ${what}\u2026`;
        },
      }));
      return new Response(counted, {headers: {"Content-Type": response.headers.get("Content-Type") || "application/wasm"}});
    },
    done() {
      screen.remove();
    },
  };
}

// What the program's abort says, in plain words: the module's own words without the build's
// advice ("Build with -s ASSERTIONS=1 for more info") and without "Aborted(...)".
function plainAbort(what) {
  let text = String(what == null ? "" : (what.message || what));
  text = text.replace(/\s*Build with -s ASSERTIONS=1 for more info\.?/gi, "");
  text = text.replace(/^(RuntimeError: )?Aborted\((.*)\)\.?$/s, "$2").trim();
  const said = text ? ` (it said: ${text})` : "";
  return `Tintwell met a fault it cannot go on from${said}. Reload the page to start again: the pictures you saved are kept.`;
}

export {create, plainAbort};
