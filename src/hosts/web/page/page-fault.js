// A call of the program into the page that fails (throws, or its promise is rejected) stops the
// program where it is, instead of leaving it frozen with only a line in the console: the failure
// page says which call failed and why, and offers the picture as it stands (Download SSF), which
// the host makes while the program waits for good. After a fault every call gives the program
// an answer that changes nothing, and its next wait never ends.

// What a call answers once the page has failed: nothing to take, nothing refused, a stage of
// its last size.
const kAnswers = {takeCommand: null, screenshotNameFree: false, pictureRefused: false};
const never = () => new Promise(() => {});

// stopped(name, error, download): told once, at the first fault, with a function that hands out
// the picture as it stands (or null when the host has not given the way to it). Gives the page's
// offerPictureAsItStands (the host's way to that picture) and the guard of the page's object.
function create(stopped) {
  const state = {fault: false, passing: false, give: null,
                 stage: {left: 0, top: 0, width: 1, height: 1, ratio: 1, wholeOnly: false}};
  const download = () => {
    if (!state.give) return;
    state.passing = true;
    try {
      state.give();
    } finally {
      state.passing = false;
    }
  };
  function failed(name, error) {
    if (state.fault) return;
    state.fault = true;
    console.warn(`Tintwell stopped: the page's ${name} failed:`, error);
    stopped(name, error, state.give ? download : null);
  }
  return {offerPictureAsItStands: (way) => (state.give = way), guard: (page) => guard(page, state, failed)};
}

// The object the program is to call: each of the page's functions, answering as above once the
// page has failed.
function guard(page, state, failed) {
  const answer = (name) => (name === "wait" ? never() : name === "stage" ? state.stage : kAnswers[name]);
  const guarded = {};
  for (const name of Object.keys(page)) {
    if (typeof page[name] !== "function") continue;
    guarded[name] = (...args) => {
      if (state.fault && !state.passing) return answer(name);
      try {
        const result = page[name](...args);
        if (name === "stage" && result) state.stage = result;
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

export {create};
