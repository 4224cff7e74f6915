// Files handed to the user: the picture file, the screen as a PNG picture (picture-download.js)
// under screenshot names the browser keeps for the site, so that a number is never given twice.
import {say} from "./page-failure.js";
import {hook} from "./page-hook.js";
import * as PictureDownload from "./picture-download.js";

export function handOut(blob, name) {
  const link = document.createElement("a");
  link.href = URL.createObjectURL(blob);
  link.download = name;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  hook.lastHandedOut = {name, blob};
}

export function handOutPictureFile(bytes, name) {
  handOut(new Blob([bytes], {type: "application/octet-stream"}), name);
}

// The names of the screenshots handed out.
const kShotNames = "tintwell.screenshots";
let shotNames = new Set();
try {
  shotNames = new Set(JSON.parse(localStorage.getItem(kShotNames) || "[]"));
} catch (e) {
  // no storage for them: this page's own count
}

export function screenshotNameFree(name) {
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
export function handOutScreenshot(screen) {
  keepShotName(screen.name);
  PictureDownload.handOut(screen, handOut, say).catch((error) => say(`The PNG picture could not be made: ${error.message}`, "trouble"));
}
