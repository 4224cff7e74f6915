// A picture from outside into the editor: a file chosen with Open..., a file dropped on the page,
// a file the system gives the installed app (handed over by the index page, file-launch.js), or
// a recovery copy restored. The file joins the program's folder (a PNG made a picture file first,
// as the converter makes one: png-import.js and the host), and then the host opens it through
// the session as a user would: Escape, Load, the name, Enter. When unsaved work would leave the
// screen the page asks first, and a picture file of another edition (more colours, or larger than
// this one holds) is asked about before that: it may go to its own edition's page.
import * as FileLaunch from "./file-launch.js";
import * as PhotoFit from "./photo-fit.js";
import * as PngImport from "./png-import.js";
import * as UnsavedQuestion from "./unsaved-question.js";

const kLongest = 8;  // the longest name New takes, and so the names of the pictures
const kLargestPictureFile = 64 * 1024 * 1024;
// The names of pictures the browser may read when the system gives no type.
const kPhotoNames = /\.(jpe?g|webp|avif|gif|heic|heif|bmp)$/i;

// A file name from the user's disk as a picture name the program can be given: plain printable
// characters with no spaces, no path, at most eight of them, the extension .SSF.
function pictureNameFor(fileName) {
  const base = fileName.replace(/\.[^.]*$/, "").trim().replace(/[^\x21-\x7e]|[\/\\]/g, "_").replace(/^\.+/, "");
  return `${base.slice(0, kLongest) || "PICTURE"}.SSF`;
}

// Which edition a picture file belongs to, as the native programs tell (picture_edition.h): its
// records drawn as the reader draws them (integers three at a time, up to the first that is not
// a 16-bit integer) on a screen as wide, tall and colourful as any edition's, then what the
// picture inside the frame reaches. Null when the edition `here` holds it whole; otherwise
// {edition: the one it belongs to (null when none holds it better), why}.
const kRooms = {
  13: {lastX: 318, lastY: 198, colours: 256},
  12: {lastX: 638, lastY: 478, colours: 16},
  9: {lastX: 638, lastY: 348, colours: 16}
};
function editionFor(bytes, here) {
  const screen = new Uint8Array(640 * 480);
  const text = new TextDecoder('latin1').decode(bytes);
  const numbers = [];
  for (const word of text.split(/[ ,\r\n]+/)) {
    if (word === '') continue;
    if (!/^[-+]?[0-9]+$/.test(word) || Math.abs(Number(word)) > 32768 || Number(word) === 32768)
      break;
    numbers.push(Number(word));
  }
  for (let i = 0; i + 2 < numbers.length; i += 3) {
    const [x, y, c] = [numbers[i], numbers[i + 1], numbers[i + 2]];
    if (x >= 0 && x < 640 && y >= 0 && y < 480) screen[y * 640 + x] = c & 255;
  }
  const seen = new Set();
  let highest = 0, right = 0, bottom = 0;
  for (let y = 19; y <= 478; ++y) {
    for (let x = 1; x <= 638; ++x) {
      const c = screen[y * 640 + x];
      if (c === 0) continue;
      seen.add(c);
      highest = Math.max(highest, c);
      right = Math.max(right, x);
      bottom = Math.max(bottom, y);
    }
  }
  const holds = (mode) => highest < kRooms[mode].colours && right <= kRooms[mode].lastX &&
      bottom <= kRooms[mode].lastY;
  if (holds(here)) return null;
  const best = [12, 13, 9].find(holds) ?? (highest > 15 ? 13 : 12);
  const why = highest >= kRooms[here].colours ?
      `${seen.size} colours` :
      `it reaches ${right + 1} across and ${bottom + 1} down`;
  return {edition: best === here ? null : best, why};
}

function sameBytes(a, b) {
  return a && a.length === b.length && a.every((byte, i) => byte === b[i]);
}

// One full stop at the end, whatever the reason ends in.
const refused = (page, fileName, why) => page.say(`${fileName} cannot be opened: ${String(why).replace(/\.+$/, "")}.`, "trouble");

// Asks about the work on the screen, when there is unsaved work: true to go on, and whether
// to save it first.
async function mayReplaceWork(page) {
  const {holds, name} = page.held();
  if (!holds) return {go: true, saveFirst: false};
  const answer = await UnsavedQuestion.ask(`${name} has changes that are not saved. Save ${name} before the other picture is opened?`);
  return {go: answer !== "cancel", saveFirst: answer === "save"};
}

// A picture file already in the folder, into the editor.
async function show(page, name) {
  const {go, saveFirst} = await mayReplaceWork(page);
  if (!go) return false;
  page.openInEditor(name.slice(0, -4), saveFirst);
  return true;
}

// A picture file's bytes under a name of the folder, then into the editor; first asked
// before it replaces a picture of that name, then about the work on the screen.
async function place(page, name, bytes, fileName = name) {
  const {folder} = page;
  // (The same bytes again, as a picture handed from another edition's page, replace nothing.)
  const same = folder.has(name) && sameBytes(folder.read(name), bytes);
  if (folder.has(name) && !same &&
      !window.confirm(`There is a picture ${name} already. Replace it?`))
    return false;
  const {go, saveFirst} = await mayReplaceWork(page);
  if (!go) return false;
  folder.write(name, bytes);
  page.openInEditor(name.slice(0, -4), saveFirst);
  page.say(`${fileName} is open as the picture ${name.slice(0, -4)}.`);
  return true;
}

// This page's edition, by its screen.
const here = (page) => {
  const {width, height} = page.screenSize();
  return width === 320 ? 13 : height === 350 ? 9 : 12;
};

// A picture file this edition cannot hold whole is asked about first: "open" here, "cancel",
// or "moved" when it went to its own edition's page (handed over as the system's files are).
async function askAboutEdition(page, file, bytes) {
  const mode = here(page);
  const belongs = editionFor(bytes, mode);
  if (!belongs) return 'open';
  const question = belongs.edition ?
      `${file.name} is a TINT${belongs.edition} picture (${belongs.why}). TINT${
          mode} shows and saves only what it holds.` :
      `${file.name} does not fit TINT${mode} whole (${belongs.why}).`;
  const answer = await UnsavedQuestion.ask(
      question,
      belongs.edition ? {save: `Open in TINT${belongs.edition}`, dontSave: 'Open here anyway'} :
                        {save: 'Open here anyway', dontSave: 'Cancel'});
  if (answer === 'cancel' || (!belongs.edition && answer === 'dont-save')) return 'cancel';
  if (!belongs.edition || answer === 'dont-save') return 'open';
  await FileLaunch.handOver(file.name, bytes);
  window.location.assign(`tint${belongs.edition}.html?open`);
  return 'moved';
}

// Why a file is not taken before it is read (null when it is): its kind or its size. A picture
// file of the largest screen with a record for every pixel is a few MB.
function refusedBeforeReading(file, png, photo) {
  if (!png && !photo && !/\.ssf$/i.test(file.name)) return 'it is neither an SSF picture file nor a picture the browser reads';
  if (png || photo) return PngImport.refusedSize(file.size);
  return file.size > kLargestPictureFile ? 'it is larger than 64 MB, more than any picture file' : null;
}

// A file from the user: an SSF picture file as it is, a PNG or any picture the browser reads
// (JPEG, WebP, AVIF, GIF, HEIC where it can) made one first.
async function openFile(page, file) {
  const png = /\.png$/i.test(file.name) || file.type === "image/png";
  const photo = !png && (/^image\//.test(file.type) || kPhotoNames.test(file.name));
  const refusal = refusedBeforeReading(file, png, photo);
  if (refusal) {
    refused(page, file.name, refusal);
    return false;
  }
  const name = pictureNameFor(file.name);
  const bytes = new Uint8Array(await file.arrayBuffer());
  if (!png && !photo) {
    const asked = await askAboutEdition(page, file, bytes);
    return asked === 'open' ? place(page, name, bytes, file.name) : asked === 'moved';
  }
  try {
    const image = png ? await pngImage(page, bytes) :
                        await PhotoFit.decoded(bytes, file.type, page.screenSize());
    const pictureFile = await new Promise((resolve, reject) =>
      page.openImage(image, (made, error) => (made ? resolve(made) : reject(new Error(error)))));
    return place(page, name, pictureFile, file.name);
  } catch (error) {
    refused(page, file.name, error.message);
    return false;
  }
}

// A PNG by the PNG rules (png-import.js) up to the largest photo; one larger than the picture
// inside the frame (and not of the screen's own size) is then fitted into it by the browser.
async function pngImage(page, bytes) {
  const screen = page.screenSize();
  const side = PhotoFit.kLargestSide;
  const image = await PngImport.read(
      bytes, {width: side, height: side, what: `a picture is taken (${side} x ${side})`});
  if (!PhotoFit.mustFit(screen, image.width, image.height)) return image;
  return PhotoFit.decoded(bytes, 'image/png', screen);
}

// {folder, say, openImage, screenSize, held: () => {holds, name}, openInEditor(name, saveFirst)}
function connect(page) {
  const openThis = (file) => openFile(page, file);
  const chooser = document.getElementById("open-file");
  document.getElementById("open").addEventListener("click", () => chooser.click());
  chooser.addEventListener("change", () => {
    const file = chooser.files[0];
    chooser.value = "";
    if (file) openThis(file);
  });

  // A file dropped anywhere on the page.
  document.addEventListener("dragover", (event) => {
    if (![...event.dataTransfer.types].includes("Files")) return;
    event.preventDefault();
    event.dataTransfer.dropEffect = "copy";
  });
  document.addEventListener("drop", (event) => {
    const file = event.dataTransfer.files[0];
    if (!file) return;
    event.preventDefault();
    if (event.dataTransfer.files.length > 1) page.say(`Only the first of the files dropped is opened: ${file.name}.`);
    openThis(file);
  });

  // A file the system gave the installed app, handed over by the index page.
  FileLaunch.take().then((file) => file && openThis(file)).catch((error) => page.say(`The file given to Tintwell could not be read: ${error.message}`, "trouble"));

  return {openFile: openThis, place: (...args) => place(page, ...args), show: (name) => show(page, name)};
}

export {connect, pictureNameFor, editionFor};
