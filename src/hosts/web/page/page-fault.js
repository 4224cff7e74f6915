// A call of the program into the page that fails (throws, or its promise is rejected) stops the
// program where it is, instead of leaving it frozen with only a line in the console: the failure
// page says which call failed and why, and offers the picture as it stands (Download SSF), which
// the host makes while the program waits for good. After a fault every call gives the program
// an answer that changes nothing, and its next wait never ends.
"use strict";

const PageFault = (() => {
  // What a call answers once the page has failed: nothing to take, nothing refused, a stage of
  // its last size.
  const kAnswers = {takeCommand: null, screenshotNameFree: false, pictureRefused: false};
  const never = () => new Promise(() => {});

  // page: the page's object; stopped(name, error, download): told once, at the first fault,
  // with a function that hands out the picture as it stands (or null when the host has not
  // given the way to it). Gives the object the program is to call.
  function guard(page, stopped) {
    let fault = false, passing = false, stage = {left: 0, top: 0, width: 1, height: 1, ratio: 1, wholeOnly: false};
    let give = null;
    const download = () => {
      if (!give) return;
      passing = true;
      try {
        give();
      } finally {
        passing = false;
      }
    };
    const answer = (name) => (name === "wait" ? never() : name === "stage" ? stage : kAnswers[name]);
    function failed(name, error) {
      if (fault) return;
      fault = true;
      console.warn(`Tintwell stopped: the page's ${name} failed:`, error);
      stopped(name, error, give ? download : null);
    }
    // The host's way to the picture as it stands.
    page.offerPictureAsItStands = (way) => (give = way);
    const guarded = {};
    for (const name of Object.keys(page)) {
      if (typeof page[name] !== "function") continue;
      guarded[name] = (...args) => {
        if (fault && !passing) return answer(name);
        try {
          const result = page[name](...args);
          if (name === "stage" && result) stage = result;
          if (result && typeof result.then === "function") {
            return result.catch((error) => {
              failed(name, error);
              return name === "wait" ? never() : undefined;
            });
          }
          return result;
        } catch (error) {
          failed(name, error);
          return answer(name);
        }
      };
    }
    return guarded;
  }

  return {guard};
})();
