// The stage and the canvas: the stage's place and size as the host lays the screen out on it,
// and the frames the host shows, on the canvas and on the band of the top rows (the status bar)
// above a zoomed screen.
import {hook, firstFrameShown} from "./page-hook.js";
import * as ScreenFit from "./screen-fit.js";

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

// The band of the top rows above a zoomed screen, shown by the host.
function makeBand(canvas) {
  const band = document.createElement("canvas");
  band.id = "status-band";
  band.hidden = true;
  band.style.position = "fixed";
  band.style.cursor = "none";
  canvas.after(band);
  return band;
}

// The first screen ends the loading screen.
function firstScreen(loading) {
  hook.firstScreenMs = performance.now();
  loading.done();
  document.body.classList.add("running");
  document.dispatchEvent(new Event("tintwell-first-screen"));
  firstFrameShown();
}

// restaged: told when the stage changed its place or size (or the whole-pixels choice).
export function create({canvas, stage, loading, restaged}) {
  let stageBox = null, fit = null;
  function measure() {
    const box = stage.getBoundingClientRect();
    stageBox = {left: box.left, top: box.top, width: box.width, height: box.height, ratio: window.devicePixelRatio || 1,
                wholeOnly: fit && fit.wholeOnly()};
  }
  const restage = () => {
    measure();
    restaged();
  };
  fit = ScreenFit.create(document.getElementById("whole-pixels"), restage);
  new ResizeObserver(restage).observe(stage);
  window.addEventListener("resize", restage);
  measure();
  const context = canvas.getContext("2d", {alpha: false});
  const band = makeBand(canvas);
  const bandContext = band.getContext("2d", {alpha: false});
  function showBand(pixels, width, height, left, top, ratio, shownW, shownH) {
    band.hidden = !pixels;
    if (pixels) paint(band, bandContext, pixels, width, height, left, top, ratio, shownW, shownH);
  }
  function showFrame(pixels, width, height, left, top, ratio, shownW, shownH) {
    paint(canvas, context, pixels, width, height, left, top, ratio, shownW, shownH);
    ++hook.framesShown;
    if (hook.firstScreenMs === null) firstScreen(loading);
  }
  return {stage: () => stageBox, showFrame, showBand, band, restage};
}
