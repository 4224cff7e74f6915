// The page's "Download timelapse" and "Share timelapse": the session so far as an animated GIF in
// the edition's own palette, planned as the window's Ctrl+F6 plans it (time goes by the work,
// pauses cut short). The program hands its frames over (page_timelapse.cpp): rectangles of colour
// numbers, each with its time and the number that leaves a pixel as it was. omggif's GifWriter
// (omggif.js, from npm, loaded at the first timelapse asked for, not with the page) writes them
// as they are, so every pixel keeps its exact colour. Share appears where the browser can share
// a GIF file (phones, mostly).

// The palette's colours as the GIF's colour table: 0xRRGGBB, a power of two of them.
function colourTable(palette) {
  const count = palette.length / 3;
  let size = 2;
  while (size < count) size *= 2;
  const table = new Array(size).fill(0);
  for (let i = 0; i < count; ++i) {
    table[i] = (palette[3 * i] << 16) | (palette[3 * i + 1] << 8) | palette[3 * i + 2];
  }
  return table;
}

// The GIF of the frames, looping. Each frame is written on its own (a writer makes the header
// again each time, which is left out), so no buffer the size of the whole GIF is guessed.
function gif(frames, width, height, palette) {
  const options = {palette: colourTable(palette), loop: 0};
  const header = new Uint8Array(2048);
  const headerLength = new GifWriter(header, width, height, options).end() - 1;
  const parts = [header.slice(0, headerLength)];
  for (const frame of frames) {
    // LZW codes are 12 bits at most, in blocks of 255 bytes.
    const buffer = new Uint8Array(headerLength + 2 * frame.width * frame.height + 1024);
    const writer = new GifWriter(buffer, width, height, options);
    writer.addFrame(frame.left, frame.top, frame.width, frame.height, frame.pixels, {
      delay: frame.centiseconds,
      disposal: 1,  // left in place for the next frame
      transparent: frame.transparent >= 0 ? frame.transparent : null,
    });
    parts.push(buffer.slice(headerLength, writer.end() - 1));
  }
  parts.push(new Uint8Array([0x3b]));  // the trailer
  return new Blob(parts, {type: "image/gif"});
}

// omggif's writer, loaded once (the service worker keeps it for the page offline).
let writerLoaded = null;
function loadWriter() {
  if (typeof GifWriter === "function") return Promise.resolve();
  writerLoaded ??= new Promise((resolve, reject) => {
    const script = document.createElement("script");
    script.src = "omggif.js";
    script.onload = resolve;
    script.onerror = () => {
      writerLoaded = null;
      reject(new Error("its GIF writer (omggif.js) could not be loaded"));
    };
    document.head.append(script);
  });
  return writerLoaded;
}

function canShareGif() {
  if (!navigator.share || !navigator.canShare) return false;
  const probe = new File([new Uint8Array(6)], "probe.gif", {type: "image/gif"});
  try {
    return navigator.canShare({files: [probe]});
  } catch {
    return false;
  }
}

function button(id, text, title) {
  const made = document.createElement("button");
  made.id = id;
  made.type = "button";
  made.textContent = text;
  made.title = title;
  return made;
}

// Adds the buttons after "Download PNG"; gives what the program calls, the frames and the end.
function connect({command, say, handOut}) {
  let frames = null;  // while the program hands a timelapse over
  let sharing = false;
  const download = button("export-timelapse", "Download timelapse",
                          "Download the session so far, sped up, as an animated GIF");
  const share = button("share-timelapse", "Share timelapse",
                       "Share the session so far, sped up, as an animated GIF");
  share.hidden = !canShareGif();
  const buttons = [download, share];
  document.getElementById("export-png").after(download, share);

  async function deliver(blob, name) {
    if (!sharing) return handOut(blob, name);
    try {
      await navigator.share({files: [new File([blob], name, {type: "image/gif"})], title: name});
    } catch (error) {
      if (error.name !== "AbortError") say(`The timelapse could not be shared: ${error.message}`, "trouble");
    }
  }

  // The program's calls, which come only after a button asked: the frames, then the end.
  const frame = (left, top, width, height, pixels, centiseconds, transparent) =>
    frames && frames.push({left, top, width, height, pixels, centiseconds, transparent});
  const done = async (width, height, palette, name) => {
    if (!frames) return;
    const taken = frames;
    try {
      await loadWriter();
      await deliver(gif(taken, width, height, palette), name);
    } catch (error) {
      say(`The timelapse could not be made: ${error.message || error}`, "trouble");
    }
    frames = null;
    for (const b of buttons) b.disabled = false;
  };
  for (const b of buttons) {
    b.addEventListener("click", () => {
      if (frames) return;
      frames = [];
      sharing = b === share;
      for (const other of buttons) other.disabled = true;
      loadWriter().catch(() => {});  // said when the frames have come
      command("timelapse");
    });
  }
  return {frame, done};
}

export {connect, gif};
