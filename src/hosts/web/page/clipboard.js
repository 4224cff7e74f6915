// The system's clipboard: Copy (its button, Ctrl+C) puts the screen as shown on it as a PNG
// picture, the one Download PNG makes as shown, through the Clipboard API; a paste (Ctrl+V, the
// browser's Paste) of a picture opens it as Open... opens a PNG, as the picture PASTE (PASTE2,
// ... when the browser keeps a picture of that name), fitted to the screen when it is larger; a
// picture file (SSF) copied in a file manager is opened as Open... opens it; a paste of text
// while Tintwell asks for a line goes into the line's field, which types it. In a text field, or
// with text selected on the page, copy and paste stay the browser's.
import * as PictureDownload from "./picture-download.js";

const inField = (target) => target instanceof Element && !!target.closest("input, textarea, select, [contenteditable]");
const textSelected = () => String(window.getSelection() || "") !== "";

// The size a picture of square pixels takes on the screen shown at 4:3, its shape kept.
function fittedSize(width, height, screen) {
  const pixel = (4 * screen.height) / (3 * screen.width);  // a screen pixel's width over its height
  const shape = width / height;
  let w = screen.width, h = screen.height;
  if ((shape * h) / pixel <= screen.width) w = (shape * h) / pixel;
  else h = (w * pixel) / shape;
  const clamp = (v, most) => Math.min(most, Math.max(1, Math.round(v)));
  return {width: clamp(w, screen.width), height: clamp(h, screen.height)};
}

// The picture as a PNG that fits the screen: one larger scaled down to it by the browser
// (smoothly), one of another kind (a JPEG from another program) drawn as it is.
async function fitted(file, screen) {
  const bitmap = await createImageBitmap(file);
  const fits = bitmap.width <= screen.width && bitmap.height <= screen.height;
  if (fits && file.type === "image/png") {
    bitmap.close();
    return file;
  }
  const size = fits ? {width: bitmap.width, height: bitmap.height} : fittedSize(bitmap.width, bitmap.height, screen);
  const canvas = document.createElement("canvas");
  canvas.width = size.width;
  canvas.height = size.height;
  const context = canvas.getContext("2d");
  context.imageSmoothingQuality = "high";
  context.drawImage(bitmap, 0, 0, size.width, size.height);
  bitmap.close();
  return new Promise((resolve, reject) =>
    canvas.toBlob((blob) => (blob ? resolve(blob) : reject(new Error("the browser could not scale it"))), "image/png"));
}

// The first of PASTE, PASTE2, ... that no picture of the folder has.
function freeName(folder) {
  for (let n = 1; ; ++n) {
    const name = n === 1 ? "PASTE" : `PASTE${n}`;
    if (!folder.has(`${name}.SSF`)) return name;
  }
}

// A paste outside a text field: a picture file copied in a file manager comes as a file, opened
// as Open... opens it, under its own name, asking first when it is another edition's picture; a
// picture is pasted; anything else is said.
function takePaste(event, {opener, paste, say}) {
  if (inField(event.target)) return;  // the line's field types the text
  event.preventDefault();
  const files = [...event.clipboardData.files];
  const pictureFile = files.find((f) => /\.ssf$/i.test(f.name));
  const file = files.find((f) => f.type.startsWith("image/"));
  if (pictureFile) {
    opener.openFile(pictureFile);
  } else if (file) {
    paste(file);
  } else {
    say("The clipboard holds no picture. Text is pasted while Tintwell asks for a line.", "trouble");
  }
}

// {command, say, opener, folder, screenSize}
function connect({command, say, opener, folder, screenSize}) {
  const waiting = [];  // the copies asked for, each waiting for the host's screen

  function copy() {
    if (!navigator.clipboard || !navigator.clipboard.write || typeof ClipboardItem !== "function") {
      say("This browser cannot put a picture on the clipboard; Download PNG saves it instead.", "trouble");
      return;
    }
    // The item is made now, while the browser still counts the click or the key as the user's;
    // its picture follows once the host has handed over the screen.
    const picture = new Promise((resolve, reject) => waiting.push({resolve, reject}));
    navigator.clipboard.write([new ClipboardItem({"image/png": picture})]).then(
      () => say("The screen is on the clipboard, as a PNG picture."),
      (error) => say(`The screen could not be copied: ${error.message}`, "trouble"));
    command("copyScreen");
  }

  // The host's screen for the copy first asked for.
  function handOutCopy({indices, width, height, palette}) {
    const next = waiting.shift();
    if (next) PictureDownload.png("shown", indices, width, height, palette).then(next.resolve, next.reject);
  }

  async function paste(file) {
    try {
      const png = await fitted(file, screenSize());
      await opener.openFile(new File([png], `${freeName(folder)}.png`, {type: "image/png"}));
    } catch (error) {
      say(`The picture on the clipboard cannot be opened: ${error.message || error}.`, "trouble");
    }
  }

  document.getElementById("copy-png").addEventListener("click", copy);
  document.addEventListener("copy", (event) => {
    if (inField(event.target) || textSelected()) return;
    event.preventDefault();
    copy();
  });
  document.addEventListener("paste", (event) => takePaste(event, {opener, paste, say}));

  return {copy, handOutCopy};
}

export {connect, fittedSize};
