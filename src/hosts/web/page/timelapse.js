// The page's "Download timelapse": the session so far, sped up as the window's Ctrl+F6 speeds it
// up, as a WebM video. The program hands its frames over (page_timelapse.cpp); they are played
// onto a canvas of their own at their times and recorded with the browser's MediaRecorder, so
// the download comes when the timelapse has played (at most 23 seconds). A browser without
// MediaRecorder, a canvas's stream or WebM gets no button.
"use strict";

const Timelapse = (() => {
  function videoType() {
    if (typeof MediaRecorder !== "function" || !HTMLCanvasElement.prototype.captureStream) return null;
    for (const type of ["video/webm;codecs=vp9", "video/webm;codecs=vp8", "video/webm"]) {
      if (MediaRecorder.isTypeSupported(type)) return type;
    }
    return null;
  }

  const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

  // Plays the frames (rectangles of colour numbers) onto a canvas and records it.
  async function record(frames, width, height, palette, type) {
    const canvas = document.createElement("canvas");
    canvas.width = width;
    canvas.height = height;
    const context = canvas.getContext("2d", {alpha: false});
    const image = context.createImageData(width, height);
    const stream = canvas.captureStream(0);
    const track = stream.getVideoTracks()[0];
    const recorder = new MediaRecorder(stream, {mimeType: type});
    const chunks = [];
    recorder.ondataavailable = (event) => event.data.size && chunks.push(event.data);
    const stopped = new Promise((resolve) => (recorder.onstop = resolve));
    recorder.start();
    for (const frame of frames) {
      for (let y = 0; y < frame.height; ++y) {
        for (let x = 0; x < frame.width; ++x) {
          const c = frame.pixels[y * frame.width + x];
          const at = ((frame.top + y) * width + frame.left + x) * 4;
          image.data[at] = palette[3 * c];
          image.data[at + 1] = palette[3 * c + 1];
          image.data[at + 2] = palette[3 * c + 2];
          image.data[at + 3] = 255;
        }
      }
      context.putImageData(image, 0, 0);
      track.requestFrame();
      await sleep(frame.centiseconds * 10);
    }
    track.requestFrame();  // the last frame once more, at the end of its time
    recorder.stop();
    await stopped;
    return new Blob(chunks, {type: "video/webm"});
  }

  // Adds the button after "Download PNG" and gives the page object what the program calls.
  function connect({page, command, say, handOut}) {
    const type = videoType();
    let frames = null;
    let button = null;
    // The program's calls, which come only after the button asked: the frames, then the end.
    page.timelapseFrame = (left, top, width, height, pixels, centiseconds) =>
      frames && frames.push({left, top, width, height, pixels, centiseconds});
    page.timelapseDone = async (width, height, palette, name) => {
      if (!frames) return;
      const taken = frames;
      say("Making the timelapse: it plays through once first.");
      try {
        handOut(await record(taken, width, height, palette, type), name);
      } catch (error) {
        say(`The browser could not make the timelapse: ${error.message || error}`, "trouble");
      }
      frames = null;
      button.disabled = false;
    };
    if (!type) return;
    button = document.createElement("button");
    button.id = "export-timelapse";
    button.type = "button";
    button.textContent = "Download timelapse";
    button.title = "Download the session so far, sped up, as a WebM video (it plays first, up to 23 seconds)";
    document.getElementById("export-png").after(button);
    button.addEventListener("click", () => {
      if (frames) return;
      frames = [];
      button.disabled = true;
      command("timelapse");
    });
  }

  return {connect};
})();
