// The page's object, which the program calls (page_calls.cpp): exactly the calls the contract
// lists (page_contract.h, as page-contract.js), made of the page's parts. The parts made once the
// program runs (the folder, the recovery copies, the clipboard) are in `later` until then.
//   p: {screen, wait, wake, commands, files, later, say, askEnd, toggleFullScreen, line, strip,
//       pointer, hook, reports: {lastReportMs}, timelapse: {frame, done}, fault, ended()}
export function pageObject(p) {
  const {hook, later} = p;
  return {
    stage: p.screen.stage,
    showFrame: p.screen.showFrame,
    showBand: p.screen.showBand,
    wait: p.wait,
    wake: p.wake,
    takeCommand: p.commands.takeCommand,
    listenToCommands: p.commands.listen,
    openedImageAnswered: p.commands.openedImageAnswered,
    handOutPictureFile: p.files.handOutPictureFile,
    handOutScreenshot: p.files.handOutScreenshot,
    handOutCopy: (screen) => later.clipboard && later.clipboard.handOutCopy(screen),
    screenshotNameFree: p.files.screenshotNameFree,
    openFailed: (message) => p.say(message, "trouble"),
    // The work the session holds, told at every look at the title.
    reportHeldWork(holds, name) {
      hook.holds = holds;
      hook.heldName = name;
    },
    // The held picture's file, for the page's own storage.
    keepRecoveryCopy: (bytes, name) => later.recovery && later.recovery.keep(bytes, name),
    dropRecoveryCopy: () => later.recovery && later.recovery.drop(),
    askEnd: p.askEnd,
    pictureRefused: (name) => later.folder.refused(name),
    publishScreen: (pointer, width, height) => (hook.screenAt = {pointer, width, height}),
    publishTickCount: (pointer) => (hook.ticksAt = pointer),
    // "Tintwell 12 - CAT *": the picture's name, and the mark while it has unsaved changes.
    showTitle(title, unsaved) {
      if (document.title !== title) document.title = title;
      hook.unsaved = unsaved;
      p.reports.lastReportMs = performance.now();
    },
    toggleFullScreen: p.toggleFullScreen,
    readingLine: (on) => p.line.reading(on),
    showTool: (tool, numpad) => p.strip.showTool(tool, numpad),
    listenToPointer: (send) => p.pointer.listen((...event) => {
      ++hook.pointerEvents;
      send(...event);
    }),
    // The program ended: any unsaved work was saved or given up when the page asked.
    programEnded() {
      hook.ended = true;
      hook.holds = hook.unsaved = false;
      p.reports.lastReportMs = Infinity;  // and input since does not count
      if (later.recovery) later.recovery.drop();
      p.ended();
    },
    timelapseFrame: p.timelapse.frame,
    timelapseDone: p.timelapse.done,
    offerPictureAsItStands: p.fault.offerPictureAsItStands,
  };
}
