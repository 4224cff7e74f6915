// The pointer on the canvas: the mouse, a finger or a pen, through the browser's pointer events,
// made the mouse driver's buttons for the page host (page_events.cpp): 1 left, 2 right, 4 middle.
// - The mouse's buttons are its own.
// - A finger or a pen's tip is the left button; the right-button toggle (key-strip.js) makes the
//   next touch the right button instead. A pen's barrel button is the right button.
// - One pointer at a time: a second finger while the first is down is left out.
// A press starts on the canvas; the canvas then holds the pointer (pointer capture), so its
// moves and its release are followed over the whole page, and the browser neither scrolls,
// zooms nor goes back with the gesture (the canvas and the stage are `touch-action: none`).
"use strict";

const PagePointer = (() => {
  const kMove = 0, kDown = 1, kUp = 2;

  // The driver's buttons of a pointer event, in its state after the event.
  function buttonsOf(event, touchBit) {
    const b = event.buttons;
    if (event.pointerType === "mouse") return (b & 1) | (b & 2) | (b & 4);
    if (event.pointerType === "pen" && (b & 2)) return 2;  // the barrel button
    return b & (1 | 32) ? touchBit : 0;  // the tip, or a pen's eraser end
  }

  // options: canvas; rightButton: {armed(), used()}; focusScreen(): gives the canvas the focus
  // unless the page's text field is being typed in.
  function create({canvas, rightButton, focusScreen}) {
    let send = null;  // the host's, once it listens
    let owner = null;  // the pointer that holds the buttons
    let held = 0;
    let touchBit = 1;

    function report(kind, event, bit) {
      if (send) send(kind, event.clientX, event.clientY, bit);
    }

    // Reports the buttons that went down or up since the last event of the owner.
    function follow(event, now) {
      report(kMove, event, 0);
      for (const bit of [1, 2, 4]) {
        if ((now & bit) && !(held & bit)) report(kDown, event, bit);
        if (!(now & bit) && (held & bit)) report(kUp, event, bit);
      }
      held = now;
    }

    function letGo(event) {
      follow(event, 0);
      owner = null;
      if (touchBit === 2) rightButton.used();
      touchBit = 1;
    }

    canvas.addEventListener("pointerdown", (event) => {
      event.preventDefault();
      if (owner !== null && owner !== event.pointerId) return;
      focusScreen();
      if (owner === null) {
        touchBit = event.pointerType !== "mouse" && rightButton.armed() ? 2 : 1;
        owner = event.pointerId;
        try {
          canvas.setPointerCapture(event.pointerId);
        } catch (e) {
          // the pointer is gone already; its release still comes
        }
      }
      follow(event, buttonsOf(event, touchBit));
    });

    // Moves over the whole page: the owner's, or the mouse and a hovering pen while nothing is
    // held (off the canvas they count at its nearest edge).
    document.addEventListener("pointermove", (event) => {
      if (owner === null) {
        if (event.pointerType !== "touch") report(kMove, event, 0);
        return;
      }
      if (event.pointerId !== owner) return;
      const now = buttonsOf(event, touchBit);
      if (now === 0 && event.pointerType !== "mouse") return letGo(event);
      follow(event, now);
      if (now === 0) owner = null;
    });

    const ended = (event) => {
      if (event.pointerId !== owner) return;
      const now = event.type === "pointerup" && event.pointerType === "mouse" ? buttonsOf(event, 1) : 0;
      if (now === 0) letGo(event);
      else follow(event, now);
    };
    document.addEventListener("pointerup", ended);
    document.addEventListener("pointercancel", ended);
    canvas.addEventListener("lostpointercapture", (event) => {
      if (event.pointerId === owner && held) letGo(event);
    });

    canvas.addEventListener("contextmenu", (event) => event.preventDefault());

    return {
      listen(fn) {
        send = fn;
      },
    };
  }

  return {create};
})();
