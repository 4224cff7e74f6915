// The screen as a PNG picture for the user: as it is shown, 4:3 at 640 x 480 with every pixel
// whole (each screen column and row repeated, never mixed), or the raw screen at one pixel a
// pixel as the converter writes it. Both are indexed PNGs in the edition's palette, so the colour
// numbers survive a round trip through Open. Share hands the same file to the system's share
// sheet where the browser can share files.
import * as PngImport from "./png-import.js";

const kShown = {width: 640, height: 480};
const kFormKey = "tintwell.pngForm";

// ---- the PNG file ---------------------------------------------------------------------------

// A chunk's CRC is the one the PNG reader checks (png-import.js).
const crc32 = (bytes) => PngImport.crc32(bytes);

// A chunk: length, type, data, the CRC of type and data.
function chunk(type, data) {
  const out = new Uint8Array(12 + data.length);
  const view = new DataView(out.buffer);
  view.setUint32(0, data.length);
  for (let i = 0; i < 4; ++i) out[4 + i] = type.charCodeAt(i);
  out.set(data, 8);
  view.setUint32(8 + data.length, crc32(out.subarray(4, 8 + data.length)));
  return out;
}

async function zlibOf(bytes) {
  const stream = new Blob([bytes]).stream().pipeThrough(new CompressionStream("deflate"));
  return new Uint8Array(await new Response(stream).arrayBuffer());
}

// The smallest bit depth that holds the palette, as the converter's writer chooses it.
const depthFor = (colours) => (colours <= 2 ? 1 : colours <= 4 ? 2 : colours <= 16 ? 4 : 8);

// An indexed PNG of colour numbers (width x height, row by row) with palette (red, green,
// blue a colour).
async function indexedPng(indices, width, height, palette) {
  const colours = palette.length / 3;
  const depth = depthFor(colours);
  const rowBytes = Math.ceil((width * depth) / 8);
  const raw = new Uint8Array((rowBytes + 1) * height);  // filter 0 before each row
  const perByte = 8 / depth;
  for (let y = 0; y < height; ++y) {
    const row = y * (rowBytes + 1) + 1;
    for (let x = 0; x < width; ++x) {
      raw[row + Math.floor(x / perByte)] |= indices[y * width + x] << ((perByte - 1 - (x % perByte)) * depth);
    }
  }
  const header = new Uint8Array(13);
  const view = new DataView(header.buffer);
  view.setUint32(0, width);
  view.setUint32(4, height);
  header.set([depth, 3, 0, 0, 0], 8);  // depth, palette colour, deflate, filters, no interlace
  const parts = [new Uint8Array([137, 80, 78, 71, 13, 10, 26, 10]), chunk("IHDR", header), chunk("PLTE", palette),
                 chunk("IDAT", await zlibOf(raw)), chunk("IEND", new Uint8Array(0))];
  return new Blob(parts, {type: "image/png"});
}

// ---- the two forms ----------------------------------------------------------------------------

// The screen as shown, 4:3 at 640 x 480: shown column x is screen column x * width / 640, shown
// row y the screen row under the middle of it.
function shownIndices(indices, width, height) {
  const out = new Uint8Array(kShown.width * kShown.height);
  for (let y = 0; y < kShown.height; ++y) {
    const from = Math.floor(((2 * y + 1) * height) / (2 * kShown.height)) * width;
    for (let x = 0; x < kShown.width; ++x) out[y * kShown.width + x] = indices[from + Math.floor((x * width) / kShown.width)];
  }
  return out;
}

// Where the browser has no CompressionStream (older ones), its own encoder writes the same
// pixels as colours.
function colourPng(indices, width, height, palette) {
  const canvas = document.createElement("canvas");
  canvas.width = width;
  canvas.height = height;
  const context = canvas.getContext("2d");
  const image = context.createImageData(width, height);
  for (let i = 0; i < indices.length; ++i) {
    image.data.set(palette.subarray(indices[i] * 3, indices[i] * 3 + 3), i * 4);
    image.data[i * 4 + 3] = 255;
  }
  context.putImageData(image, 0, 0);
  return new Promise((resolve, reject) => canvas.toBlob((blob) => (blob ? resolve(blob) : reject(new Error("the browser could not encode it"))), "image/png"));
}

// form: "shown" or "raw".
function png(form, indices, width, height, palette) {
  const write = typeof CompressionStream === "function" ? indexedPng : colourPng;
  if (form === "raw") return write(indices, width, height, palette);
  return write(shownIndices(indices, width, height), kShown.width, kShown.height, palette);
}

// ---- the page's choice and Share ------------------------------------------------------------

let chosen = "shown";
try {
  if (localStorage.getItem(kFormKey) === "raw") chosen = "raw";
} catch (e) {
  // the first form, each time
}

// The choice beside Download PNG, named with the edition's sizes; and Share where the browser
// can share a PNG file.
function connect({screenSize, command}) {
  const choice = document.getElementById("png-form");
  const {width, height} = screenSize();
  choice.querySelector('[value="shown"]').textContent = `as shown, ${kShown.width} \u00d7 ${kShown.height}`;
  choice.querySelector('[value="raw"]').textContent = `raw screen, ${width} \u00d7 ${height}`;
  choice.value = chosen;
  choice.addEventListener("change", () => {
    chosen = choice.value;
    try {
      localStorage.setItem(kFormKey, chosen);
    } catch (e) {
      // kept for this page only
    }
  });
  const share = document.getElementById("share-png");
  const probe = new File([new Uint8Array(8)], "probe.png", {type: "image/png"});
  share.hidden = !(navigator.canShare && navigator.share && navigator.canShare({files: [probe]}));
  share.addEventListener("click", () => command("share"));
}

// Encodes the screen in the chosen form, then hands it out (download) or shares it.
async function handOut({indices, width, height, palette, name, share}, deliver, say) {
  const blob = await png(chosen, indices, width, height, palette);
  if (!share) return deliver(blob, name);
  const file = new File([blob], name, {type: "image/png"});
  try {
    await navigator.share({files: [file], title: name});
  } catch (error) {
    if (error.name !== "AbortError") say(`The picture could not be shared: ${error.message}`, "trouble");
  }
}

export {connect, handOut, png, shownIndices};
