// The page of one edition: checks that the browser can run it, fills the program's folder from
// the browser's storage, starts the program (tintNN.js and .wasm) and gives it the page: the
// canvas it draws on, the stage it sits in, the buttons beside it. The program's own host code
// (src/hosts/web/) reads the keys and the mouse and paces the ticks; this script does what only
// the page can: show frames, hand files to the user and take files from them, full screen,
// help, and the page's own messages. It boots (page-boot.js), makes the page's object the
// contract lists (page-object.js), starts the program (program-start.js) and connects the
// page's features to it.
import "./app-install.js";
import * as PageClipboard from "./clipboard.js";
import * as FileLaunch from "./file-launch.js";
import * as Files from "./hand-out.js";
import * as KeyStrip from "./key-strip.js";
import * as LineInput from "./line-input.js";
import * as Loading from "./loading.js";
import {boot} from "./page-boot.js";
import * as Commands from "./page-commands.js";
import {PageContract} from "./page-contract.js";
import * as PageControls from "./page-controls.js";
import {fail, say, stopped} from "./page-failure.js";
import * as PageFault from "./page-fault.js";
import {firstFrame, hook, pageStarted} from "./page-hook.js";
import * as PageKeys from "./page-keys.js";
import {pageObject} from "./page-object.js";
import * as PagePointer from "./page-pointer.js";
import * as Screen from "./page-screen.js";
import {wait, wake} from "./page-wait.js";
import * as PictureDownload from "./picture-download.js";
import * as PictureFolder from "./picture-folder.js";
import * as PictureOpen from "./picture-open.js";
import {startProgram} from "./program-start.js";
import * as RecoveryCopy from "./recovery-copy.js";
import * as Timelapse from "./timelapse.js";
import * as UnreadablePictures from "./unreadable-pictures.js";
import * as UnsavedQuestion from "./unsaved-question.js";

const edition = document.body.dataset.edition;
const program = `tint${edition}`;
const canvas = document.getElementById("screen");
const stage = document.getElementById("stage");
const loading = Loading.create(stage, `Tintwell ${edition}`);
// The program's title reports come a few times a second; input since the last one may have
// changed the picture too.
const reports = {lastInputMs: -Infinity, lastReportMs: -Infinity};
// The parts made once the program runs.
const later = {folder: null, recovery: null, clipboard: null};

// The screen, the keys (page-keys.js: the keyboard's wherever the focus is, the strip's, and the
// text field's while the program waits for a line) and the pointer.
function connectInput() {
  const screen = Screen.create({canvas, stage, loading, restaged: wake});
  const noteInput = () => (reports.lastInputMs = performance.now());
  canvas.addEventListener("keydown", noteInput);
  canvas.addEventListener("pointerdown", noteInput);
  const keys = PageKeys.connect(canvas);
  const line = LineInput.create({send: keys.send, screen: canvas, stage});
  const focusScreen = () => {
    if (!line.active()) canvas.focus({preventScroll: true});
  };
  Commands.followEachWith(focusScreen);
  const strip = KeyStrip.create({stage, bar: document.getElementById("bar"), send: keys.send, focusScreen, changed: screen.restage});
  const pointer = PagePointer.create({canvas, band: screen.band, stage, rightButton: strip.rightButton, focusScreen});
  // A click beside the screen gives it the focus (and the focus does not go to the page).
  stage.addEventListener("mousedown", (event) => {
    if (event.target !== stage) return;
    event.preventDefault();
    focusScreen();
  });
  return {screen, line, focusScreen, strip, pointer};
}

// Full screen: the stage alone.
async function toggleFullScreen(focusScreen) {
  try {
    if (document.fullscreenElement) await document.exitFullscreen();
    else await stage.requestFullscreen();
  } catch (error) {
    say(`Full screen is not available: ${error.message}`, "trouble");
  }
  focusScreen();
}

// The program is about to end with unsaved work: the page's own question.
async function askEnd(name) {
  const answer = await UnsavedQuestion.ask(`Save ${name} before quitting?`);
  Commands.command({save: "endSave", "dont-save": "endDontSave"}[answer] || "endCancel");
}

// The page's object, guarded (page-fault.js); null when it lacks a call the program makes.
function makePage(input) {
  const fault = PageFault.create((name, error, download) => {
    loading.done();
    stopped(name, error, download);
  });
  const timelapse = Timelapse.connect({command: Commands.command, say, handOut: Files.handOut});
  const page = pageObject({
    ...input, wait, wake, commands: Commands, files: Files, later, say, askEnd, hook, reports, timelapse, fault,
    toggleFullScreen: () => toggleFullScreen(input.focusScreen),
    ended: () => (document.getElementById("ended").hidden = false),
  });
  const guarded = fault.guard(page);
  // Every call the program makes into the page is here, or the two are of different builds.
  const missing = PageContract.calls.filter((name) => typeof guarded[name] !== "function");
  if (!missing.length) return guarded;
  loading.done();
  fail("Tintwell could not be started: this page and its program do not belong together.",
       `The program calls ${missing.join(", ")}, which this page does not have. Reload the page; if the site was just updated, a second reload gives both the new files.`);
  return null;
}

// The program's folder, filled from the storage before the program runs.
const fillFolder = ({storage, records}, unreadable) => (m) => {
  later.folder = PictureFolder.create(m.FS, storage, (message) => say(message, "trouble"),
                                      {saveAs: () => Commands.command("saveAs"), unreadable: unreadable.tell});
  later.folder.fill(records);
  later.folder.watch();
};

// The hook's views of the program's memory, and the page's features that work with the program.
async function connectFeatures(module, input) {
  const {folder} = later;
  const {command} = Commands;
  hook.screen = () => {
    const at = hook.screenAt;
    return {width: at.width, height: at.height, pixels: Array.from(module.HEAPU8.subarray(at.pointer, at.pointer + at.width * at.height))};
  };
  hook.ticks = () => module.HEAPU32[hook.ticksAt >> 2];
  // An image handed to the program as the page's PNG reader hands one: {made, error}.
  hook.handImage = (image) => new Promise((resolve) => Commands.openImage(image, (bytes, error) => resolve({made: !!bytes, error})));
  hook.folder = folder;
  const unsaved = () => hook.unsaved || hook.holds || reports.lastInputMs > reports.lastReportMs || folder.anyRefused();
  const screenSize = () => ({width: hook.screenAt.width, height: hook.screenAt.height});
  PageControls.connect({folder, command, say, unsaved, toggleFullScreen: () => toggleFullScreen(input.focusScreen), focusScreen: input.focusScreen});
  PictureDownload.connect({screenSize, command});
  // The host tells both a few times a second; the title's mark may be the newer.
  const held = () => ({holds: hook.holds || hook.unsaved, name: hook.heldName || document.title.replace(/^.* - | \*$/g, "")});
  const opener = PictureOpen.connect({folder, say, openImage: Commands.openImage, screenSize, held, openInEditor: Commands.openInEditor});
  later.clipboard = PageClipboard.connect({command, say, opener, folder, screenSize});
  FileLaunch.noteEdition(edition);
  await firstFrame;
  later.recovery = await RecoveryCopy.connect({edition, folder, say, opener}).catch((error) => {
    console.warn(`No recovery copies: ${error.message || error}`);
    return null;
  });
}

async function start() {
  const input = connectInput();
  let unreadable = null;
  // Records that are not pictures are left out and named, with what to do.
  const read = ({storage, unreadable: unread}) => {
    unreadable = UnreadablePictures.create({storage, handOut: Files.handOut, say});
    unreadable.tell(unread);
  };
  const booted = await boot({program, loading, read});
  if (!booted) return;
  const page = makePage(input);
  if (!page) return;
  const module = await startProgram({edition, program, wasm: booted.wasm, loading}, page, fillFolder(booted, unreadable));
  if (!module) return;
  await connectFeatures(module, input);
  pageStarted();
}

start();
