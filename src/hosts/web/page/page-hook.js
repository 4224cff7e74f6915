// What the tests and the benchmark read (and nothing else uses), as window.tintwell: when the
// first screen was shown, how many frames have been, the screen's colour numbers, whether the
// storage has caught up, the work the session holds, how long the program has run between its
// waits, how many pointer events the host got.

export const hook = {firstScreenMs: null, framesShown: 0, ended: false, unsaved: false, holds: false, heldName: "",
                     busyMs: 0, pointerEvents: 0};
window.tintwell = hook;

let shown = null;
// The first screen, shown.
export const firstFrame = new Promise((resolve) => (shown = resolve));
export const firstFrameShown = () => shown();

let started = null;
hook.ready = new Promise((resolve) => (started = resolve));
// The page has started: the program runs, with every part of the page connected.
export const pageStarted = () => started();
