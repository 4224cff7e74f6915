// The host's wait between two bursts of ticks, which input, a command or a new size of the page
// ends early (wake). The time the program ran between its waits is counted for the benchmark
// (busyMs of the page's hook).
import {hook} from "./page-hook.js";

let endWait = null;  // ends the host's wait
let resumedMs = null;

export function wait(ms) {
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

export function wake() {
  if (endWait) endWait();
}
