// The keys of the page: every key reaches the program the one way, as a key-down on the canvas,
// which the page host reads (page_events.cpp). The page's on-screen keys and its text field hand
// theirs over with `send`; a key pressed while something else on the page has the focus is
// handed over too, unless a dialog or a text field has it, or it works the button or link that
// has the focus. Tab always moves the focus, so that the buttons can be reached from the screen.

// Where the browser's own handling of a key is wanted.
function keptByPage(event) {
  const target = event.target;
  if (!(target instanceof Element)) return false;
  if (target.closest("dialog[open], #menu.open")) return true;
  if (target.closest("input, textarea, select, [contenteditable=''], [contenteditable='true']")) return true;
  if (target.closest("button, a[href], summary") && (event.key === "Enter" || event.key === " ")) return true;
  return false;
}

function connect(canvas) {
  // A key-down for the program, as the keyboard gives it ({key, code, ctrlKey, shiftKey, ...});
  // true when the program or the host took it.
  function send(init) {
    const event = new KeyboardEvent("keydown", {bubbles: true, cancelable: true, ...init});
    return !canvas.dispatchEvent(event);
  }

  document.addEventListener("keydown", (event) => {
    const plainTab = event.key === "Tab" && !event.ctrlKey && !event.altKey && !event.metaKey;
    if (plainTab) {
      // The browser moves the focus; the program never took Tab for anything.
      if (event.target === canvas) event.stopPropagation();
      return;
    }
    if (event.target === canvas || !event.isTrusted || keptByPage(event)) return;
    const taken = send({
      key: event.key, code: event.code, location: event.location, repeat: event.repeat,
      ctrlKey: event.ctrlKey, altKey: event.altKey, shiftKey: event.shiftKey, metaKey: event.metaKey,
    });
    if (taken) event.preventDefault();
  }, true);

  return {send};
}

export {connect};
