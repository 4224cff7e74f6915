// The page's own messages: the failure page, which takes the place of the screen when Tintwell
// cannot run or has stopped, and the notices below the screen.
import {hook} from "./page-hook.js";

// download: when given, a Download SSF button of the picture as it stands.
export function fail(reason, detail, download = null) {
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
export function stopped(name, error, download) {
  const why = (error && error.message) || String(error);
  fail("Tintwell stopped: a part of the page failed.",
       `The page's ${name} gave an error (${why}). ${download ? "Download SSF keeps the picture as it stands on your disk; then r" : "R"}eload the page to start again: the pictures you saved are kept.`,
       download);
}

// A notice goes by itself after a few seconds (one about trouble stays longer); a tap on it
// puts it away at once.
let noticeTimer = null;
export function say(message, kind) {
  const notice = document.getElementById("notice");
  notice.textContent = message;
  notice.className = kind || "";
  notice.hidden = false;
  clearTimeout(noticeTimer);
  noticeTimer = setTimeout(() => (notice.hidden = true), kind === "trouble" ? 12000 : 5000);
}
