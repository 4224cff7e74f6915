// The page of one edition: checks that the browser can run it, fills the program's folder from
// the browser's storage, starts the program (tintNN.js and .wasm) and gives it the page: the
// canvas it draws on, the stage it sits in, the buttons beside it. The program's own host code
// (src/hosts/web/) reads the keys and the mouse and paces the ticks; this script does what only
// the page can: show frames, hand files to the user and take files from them, full screen,
// help, and the page's own messages.
"use strict";

(() => {
  const edition = document.body.dataset.edition;
  const program = `tint${edition}`;
  const canvas = document.getElementById("screen");
  const stage = document.getElementById("stage");
  const notice = document.getElementById("notice");
  const loading = Loading.create(stage, `Tintwell ${edition}`);
  let endWait = null;  // ends the host's wait (wait and wake, below)

  // The page's numbers for its commands, as the program reads them: page-contract.js, which the
  // build writes from the program's own list (page_contract.h).
  const commands = PageContract.commands;

  // What the tests and the benchmark read (and nothing else uses): when the first screen was
  // shown, how many frames have been, the screen's colour numbers, whether the storage has caught
  // up, the work the session holds, how long the program has run between its waits, how many
  // pointer events the host got.
  const hook = {firstScreenMs: null, framesShown: 0, ended: false, unsaved: false, holds: false, heldName: "",
                busyMs: 0, pointerEvents: 0};
  window.tintwell = hook;
  let shown = null;
  const firstFrame = new Promise((resolve) => (shown = resolve));
  let started = null;
  hook.ready = new Promise((resolve) => (started = resolve));

  // ---- failure ------------------------------------------------------------------------------

  // download: when given, a Download SSF button of the picture as it stands.
  function fail(reason, detail, download = null) {
    document.body.classList.add("failed");
    document.getElementById("failure-reason").textContent = reason;
    const said = document.getElementById("failure-detail");
    said.textContent = detail || "";
    if (download) {
      const button = document.createElement("button");
      button.type = "button";
      button.id = "failure-download";
      button.textContent = "Download SSF";
      button.addEventListener("click", download);
      const line = document.createElement("p");
      line.append(button);
      said.after(line);
    }
    document.getElementById("failure").hidden = false;
    hook.failure = reason;
  }

  // A call of the program into the page failed: the program waits for good (page-fault.js).
  function stopped(name, error, download) {
    loading.done();
    const why = (error && error.message) || String(error);
    fail("Tintwell stopped: a part of the page failed.",
         `The page's ${name} gave an error (${why}). ${download ? "Download SSF keeps the picture as it stands on your disk; then r" : "R"}eload the page to start again: the pictures you saved are kept.`,
         download);
  }

  // A notice goes by itself after a few seconds (one about trouble stays longer); a tap on it
  // puts it away at once.
  let noticeTimer = null;
  function say(message, kind) {
    notice.textContent = message;
    notice.className = kind || "";
    notice.hidden = false;
    clearTimeout(noticeTimer);
    noticeTimer = setTimeout(() => (notice.hidden = true), kind === "trouble" ? 12000 : 5000);
  }

  // ---- the stage and the canvas -------------------------------------------------------------

  let stageBox = null;
  function measureStage() {
    const box = stage.getBoundingClientRect();
    stageBox = {left: box.left, top: box.top, width: box.width, height: box.height, ratio: window.devicePixelRatio || 1,
                wholeOnly: fit && fit.wholeOnly()};
  }
  const restage = () => {
    measureStage();
    wake();
  };
  const fit = ScreenFit.create(document.getElementById("whole-pixels"), restage);
  new ResizeObserver(restage).observe(stage);
  window.addEventListener("resize", restage);

  const context = canvas.getContext("2d", {alpha: false});
  // The band of the top rows (the status bar) above a zoomed screen, shown by the host.
  const band = document.createElement("canvas");
  band.id = "status-band";
  band.hidden = true;
  band.style.position = "fixed";
  band.style.cursor = "none";
  canvas.after(band);
  const bandContext = band.getContext("2d", {alpha: false});

  // One canvas pixel a device pixel when the frame is shown at its size: the frame is already
  // scaled (shown_frame.cpp), and its corner is given in the page's device pixels. A frame at
  // the whole factor above the shown size is smoothed down by the browser.
  function paint(target, targetContext, pixels, width, height, left, top, ratio, shownW, shownH) {
    if (target.width !== width || target.height !== height) {
      target.width = width;
      target.height = height;
    }
    const smoothed = shownW !== width || shownH !== height;
    target.classList.toggle("smoothed", smoothed);
    target.style.imageRendering = smoothed ? "auto" : "pixelated";
    target.style.width = `${shownW / ratio}px`;
    target.style.height = `${shownH / ratio}px`;
    target.style.left = `${left / ratio}px`;
    target.style.top = `${top / ratio}px`;
    targetContext.putImageData(new ImageData(pixels, width, height), 0, 0);
  }
  function showBand(pixels, width, height, left, top, ratio, shownW, shownH) {
    band.hidden = !pixels;
    if (pixels) paint(band, bandContext, pixels, width, height, left, top, ratio, shownW, shownH);
  }
  function showFrame(pixels, width, height, left, top, ratio, shownW, shownH) {
    paint(canvas, context, pixels, width, height, left, top, ratio, shownW, shownH);
    ++hook.framesShown;
    if (hook.firstScreenMs === null) {
      hook.firstScreenMs = performance.now();
      loading.done();
      document.body.classList.add("running");
      document.dispatchEvent(new Event("tintwell-first-screen"));
      shown();
    }
  }

  // The program's title reports come a few times a second; input since the last one may have
  // changed the picture too.
  let lastInputMs = -Infinity;
  let lastReportMs = -Infinity;
  const noteInput = () => (lastInputMs = performance.now());
  canvas.addEventListener("keydown", noteInput);
  canvas.addEventListener("pointerdown", noteInput);

  // Every key reaches the program (page-keys.js): the keyboard's wherever the focus is, the
  // strip's, and the text field's while the program waits for a line.
  const keys = PageKeys.connect(canvas);
  const line = LineInput.create({send: keys.send, screen: canvas, stage});
  function focusScreen() {
    if (!line.active()) canvas.focus({preventScroll: true});
  }
  const strip = KeyStrip.create({stage, bar: document.getElementById("bar"), send: keys.send, focusScreen, changed: restage});
  const pointer = PagePointer.create({canvas, band, stage, rightButton: strip.rightButton, focusScreen});
  // A click beside the screen gives it the focus (and the focus does not go to the page).
  stage.addEventListener("mousedown", (event) => {
    if (event.target !== stage) return;
    event.preventDefault();
    focusScreen();
  });

  // Full screen: the stage alone.
  async function toggleFullScreen() {
    try {
      if (document.fullscreenElement) await document.exitFullscreen();
      else await stage.requestFullscreen();
    } catch (error) {
      say(`Full screen is not available: ${error.message}`, "trouble");
    }
    focusScreen();
  }

  // ---- the page's commands ------------------------------------------------------------------

  // One queue of the commands, each with what it carries ({command, name, saveFirst} to open a
  // picture of the folder, {command, image} for an image to make a picture file of), which the
  // host takes whole, one at a time.
  const waiting = [];
  function command(name, carried = {}) {
    waiting.push({...carried, command: commands[name]});
    wake();
    focusScreen();
  }
  // The answer of the image the host took last: the host makes its picture file at once.
  let answering = null;
  function takeCommand() {
    const entry = waiting.shift() || null;
    if (entry && entry.image) answering = entry.answer;
    return entry;
  }

  // The host's wait between two bursts of ticks, which input, a command or a new size of the
  // page ends early.
  // The time the program ran between its waits is counted for the benchmark (busyMs).
  let resumedMs = null;
  function wait(ms) {
    if (resumedMs !== null) hook.busyMs += performance.now() - resumedMs;
    return new Promise((resolve) => {
      const timer = setTimeout(() => wake(), ms);
      endWait = () => {
        clearTimeout(timer);
        endWait = null;
        resumedMs = performance.now();
        resolve();
      };
    });
  }
  function wake() {
    if (endWait) endWait();
  }

  function handOut(blob, name) {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    hook.lastHandedOut = {name, blob};
  }

  function handOutPictureFile(bytes, name) {
    handOut(new Blob([bytes], {type: "application/octet-stream"}), name);
  }

  // The names of the screenshots handed out, kept by the browser for the site, so that a number
  // is never given twice.
  const kShotNames = "tintwell.screenshots";
  let shotNames = new Set();
  try {
    shotNames = new Set(JSON.parse(localStorage.getItem(kShotNames) || "[]"));
  } catch (e) {
    // no storage for them: this page's own count
  }
  function screenshotNameFree(name) {
    return !shotNames.has(name);
  }
  function keepShotName(name) {
    shotNames.add(name);
    try {
      localStorage.setItem(kShotNames, JSON.stringify([...shotNames]));
    } catch (e) {
      // this page's own count only
    }
  }

  // The screen as a PNG picture, as shown or raw (picture-download.js).
  function handOutScreenshot(screen) {
    keepShotName(screen.name);
    PictureDownload.handOut(screen, handOut, say).catch((error) => say(`The PNG picture could not be made: ${error.message}`, "trouble"));
  }

  // An image the user opened, for the program to make a picture file of; and a picture of the
  // folder to open in the editor (picture-open.js).
  const openImage = (image, answer) => command("openedImage", {image, answer});
  const openInEditor = (name, saveFirst) => command("openPicture", {name, saveFirst});

  // The program is about to end with unsaved work: the page's own question.
  async function askEnd(name) {
    const answer = await UnsavedQuestion.ask(`Save ${name} before quitting?`);
    command({save: "endSave", "dont-save": "endDontSave"}[answer] || "endCancel");
  }

  // ---- start --------------------------------------------------------------------------------

  function loadScript(src) {
    return new Promise((resolve, reject) => {
      const script = document.createElement("script");
      script.src = src;
      script.onload = resolve;
      script.onerror = () => reject(new Error(`${src} could not be loaded`));
      document.head.appendChild(script);
    });
  }

  async function start() {
    if (AppInstall.servedFromFile()) {
      fail(AppInstall.fileMessage.reason, AppInstall.fileMessage.detail);
      return;
    }
    if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function") {
      fail("This browser cannot run WebAssembly, which Tintwell is made of.",
           "Use a current version of Firefox, Chromium, Chrome, Edge or Safari, with WebAssembly allowed.");
      return;
    }
    let storage, records, unread;
    try {
      storage = await PictureStorage.open();
    } catch (error) {
      fail("This browser does not let the page keep pictures (IndexedDB is not available).",
           `Tintwell keeps your pictures in the browser's own storage. It may be turned off in the settings, or refused in a private window. (${error.message || error})`);
      return;
    }
    try {
      ({records, unreadable: unread} = await storage.readAll());
    } catch (error) {
      fail("The pictures kept in this browser could not be read.",
           `The browser's storage for this site gave an error: ${error.message || error}. Reload the page; if it happens again, the browser's storage may be damaged.`);
      return;
    }
    // Records that are not pictures are left out and named, with what to do.
    const unreadable = UnreadablePictures.create({storage, handOut, say});
    unreadable.tell(unread);
    let wasm;
    try {
      [wasm] = await Promise.all([loading.open(`${program}.wasm`), loadScript(`${program}.js`)]);
    } catch (error) {
      loading.done();
      fail("Tintwell could not be started.", `${error.message} Check the connection and reload the page.`);
      return;
    }
    let folder = null, recovery = null, clipboard = null;
    const page = {
      stage: () => stageBox,
      showFrame,
      showBand,
      wait,
      wake,
      takeCommand,
      handOutPictureFile,
      handOutScreenshot,
      handOutCopy: (screen) => clipboard && clipboard.handOutCopy(screen),
      screenshotNameFree,
      openFailed: (message) => say(message, "trouble"),
      // The work the session holds, told at every look at the title.
      reportHeldWork(holds, name) {
        hook.holds = holds;
        hook.heldName = name;
      },
      // The held picture's file, for the page's own storage.
      keepRecoveryCopy: (bytes, name) => recovery && recovery.keep(bytes, name),
      dropRecoveryCopy: () => recovery && recovery.drop(),
      askEnd,
      openedImageAnswered(bytes, error) {
        const answer = answering;
        answering = null;
        if (answer) answer(bytes, error);
      },
      pictureRefused: (name) => folder.refused(name),
      publishScreen: (pointer, width, height) => (hook.screenAt = {pointer, width, height}),
      publishTickCount: (pointer) => (hook.ticksAt = pointer),
      // "Tintwell 12 - CAT *": the picture's name, and the mark while it has unsaved changes.
      showTitle(title, unsaved) {
        if (document.title !== title) document.title = title;
        hook.unsaved = unsaved;
        lastReportMs = performance.now();
      },
      toggleFullScreen,
      readingLine: (on) => line.reading(on),
      showTool: (tool, numpad) => strip.showTool(tool, numpad),
      listenToPointer: (send) => pointer.listen((...event) => {
        ++hook.pointerEvents;
        send(...event);
      }),
      // The program ended: any unsaved work was saved or given up when the page asked.
      programEnded() {
        hook.ended = true;
        hook.holds = hook.unsaved = false;
        lastReportMs = Infinity;  // and input since does not count
        if (recovery) recovery.drop();
        document.getElementById("ended").hidden = false;
      },
    };
    Timelapse.connect({page, command, say, handOut});
    const guarded = PageFault.guard(page, stopped);
    // Every call the program makes into the page is here, or the two are of different builds.
    const missing = PageContract.calls.filter((name) => typeof guarded[name] !== "function");
    if (missing.length) {
      loading.done();
      fail("Tintwell could not be started: this page and its program do not belong together.",
           `The program calls ${missing.join(", ")}, which this page does not have. Reload the page; if the site was just updated, a second reload gives both the new files.`);
      return;
    }
    let module = null;
    try {
      module = await createTintwell({
        tintwellPage: guarded,
        // The program file as it comes, compiled while it comes where the server names its type;
        // it runs only once it proves to be the one this page's build made (program-check.js).
        instantiateWasm(imports, receive) {
          const theBuilds = ProgramCheck.isTheBuilds(wasm.clone(), edition);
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
        },
        preRun: [(m) => {
          folder = PictureFolder.create(m.FS, storage, (message) => say(message, "trouble"),
                                        {saveAs: () => command("saveAs"), unreadable: unreadable.tell});
          folder.fill(records);
          folder.watch();
        }],
        onAbort: (what) => fail("Tintwell stopped with an error.", Loading.plainAbort(what)),
        print: (text) => console.log(text),
        printErr: (text) => console.warn(text),
      });
    } catch (error) {
      loading.done();
      fail("Tintwell could not be started.", Loading.plainAbort(error));
      return;
    }
    hook.screen = () => {
      const at = hook.screenAt;
      return {width: at.width, height: at.height, pixels: Array.from(module.HEAPU8.subarray(at.pointer, at.pointer + at.width * at.height))};
    };
    hook.ticks = () => module.HEAPU32[hook.ticksAt >> 2];
    hook.folder = folder;
    const unsaved = () => hook.unsaved || hook.holds || lastInputMs > lastReportMs || folder.anyRefused();
    const screenSize = () => ({width: hook.screenAt.width, height: hook.screenAt.height});
    PageControls.connect({folder, command, say, unsaved, toggleFullScreen, focusScreen});
    PictureDownload.connect({screenSize, command});
    // The host tells both a few times a second; the title's mark may be the newer.
    const held = () => ({holds: hook.holds || hook.unsaved, name: hook.heldName || document.title.replace(/^.* - | \*$/g, "")});
    const opener = PictureOpen.connect({folder, say, openImage, screenSize, held, openInEditor});
    clipboard = PageClipboard.connect({command, say, opener, folder, screenSize});
    FileLaunch.noteEdition(edition);
    await firstFrame;
    recovery = await RecoveryCopy.connect({edition, folder, say, opener}).catch((error) => {
      console.warn(`No recovery copies: ${error.message || error}`);
      return null;
    });
    started();
  }

  measureStage();
  start();
})();
