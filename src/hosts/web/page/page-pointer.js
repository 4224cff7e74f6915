// The pointer on the canvas: the mouse, a finger or a pen, through the browser's pointer events,
// made the mouse driver's buttons for the page host (page_events.cpp): 1 left, 2 right, 4 middle.
// - The mouse's buttons are its own.
// - A finger or a pen's tip is the left button; the right-button toggle (key-strip.js) makes the
//   next touch the right button instead. A pen's barrel button is the right button.
// - One pointer at a time draws. Two fingers on the screen zoom and move the view (the host's
//   pinch, screen_view.h): a second finger ends the first one's stroke where it is, so what it
//   drew before stays and nothing more is drawn until both are lifted. A tap of two fingers
//   twice shows the whole screen again.
// - The wheel goes to the host's view: with Ctrl (or a trackpad's pinch, which browsers give as
//   a wheel with Ctrl) it zooms around the pointer, and while zoomed it moves the picture.
// A press starts on the canvas (or the band of the top rows above a zoomed screen); the canvas
// then holds the pointer (pointer capture), so its moves and its release are followed over the
// whole page, and the browser neither scrolls, zooms nor goes back with the gesture (the canvas
// and the stage are `touch-action: none`).

const kMove = 0, kDown = 1, kUp = 2;
const kPinchStart = 3, kPinch = 4, kPinchEnd = 5, kWheel = 6, kWhole = 7;
// A tap of two fingers: both lifted within kTapMs, having moved less than kTapMoves CSS
// pixels; a second one within kDoubleTapMs of the first shows the whole screen.
const kTapMs = 300, kTapMoves = 12, kDoubleTapMs = 450;
// A wheel's lines and pages, in pixels.
const kLinePixels = 40, kPagePixels = 800;

// The driver's buttons of a pointer event, in its state after the event.
function buttonsOf(event, touchBit) {
  const b = event.buttons;
  if (event.pointerType === "mouse") return (b & 1) | (b & 2) | (b & 4);
  if (event.pointerType === "pen" && (b & 2)) return 2;  // the barrel button
  return b & (1 | 32) ? touchBit : 0;  // the tip, or a pen's eraser end
}

// options: canvas; band (the top rows above a zoomed screen); stage (the wheel over it);
// rightButton: {armed(), used()}; focusScreen(): gives the canvas the focus unless the page's
// text field is being typed in.
function create({canvas, band, stage, rightButton, focusScreen}) {
  let send = null;  // the host's, once it listens
  let owner = null;  // the pointer that holds the buttons
  let ownerEvent = null;  // its last event
  let held = 0;
  let touchBit = 1;
  const fingers = new Map();  // the fingers down on the screen: pointerId -> {x, y}
  let pinch = null;  // while two fingers are (or were) down: {startMs, x, y, d, moved, ended}
  let lastTapMs = -Infinity;  // the last tap of two fingers

  function report(kind, event, bit) {
    if (send) send(kind, event.clientX, event.clientY, bit, 0, 0);
  }
  function reportView(kind, x, y, a = 0, b = 0, bit = 0) {
    if (send) send(kind, x, y, bit, a, b);
  }

  // Reports the buttons that went down or up since the last event of the owner.
  function follow(event, now) {
    ownerEvent = event;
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

  function capture(pointerId) {
    try {
      canvas.setPointerCapture(pointerId);
    } catch (e) {
      // the pointer is gone already; its release still comes
    }
  }

  // The first two fingers' middle and the distance between them.
  function twoFingers() {
    const [p, q] = fingers.values();
    return {x: (p.x + q.x) / 2, y: (p.y + q.y) / 2, d: Math.hypot(p.x - q.x, p.y - q.y)};
  }

  function startPinch() {
    // The first finger's stroke ends where it is, without a move.
    if (owner !== null && ownerEvent) letGo(ownerEvent);
    const two = twoFingers();
    pinch = {startMs: performance.now(), x: two.x, y: two.y, d: two.d, moved: false, ended: false};
    reportView(kPinchStart, two.x, two.y, two.d);
  }

  function movePinch() {
    const two = twoFingers();
    if (Math.hypot(two.x - pinch.x, two.y - pinch.y) > kTapMoves || Math.abs(two.d - pinch.d) > kTapMoves) pinch.moved = true;
    reportView(kPinch, two.x, two.y, two.d);
  }

  // A finger lifted; true when it was part of a pinch.
  function fingerUp(event) {
    fingers.delete(event.pointerId);
    if (!pinch) return false;
    if (!pinch.ended && fingers.size < 2) {
      pinch.ended = true;
      reportView(kPinchEnd, event.clientX, event.clientY);
    }
    if (fingers.size > 0) return true;
    const now = performance.now();
    if (!pinch.moved && now - pinch.startMs < kTapMs) {
      if (now - lastTapMs < kDoubleTapMs) {
        reportView(kWhole, event.clientX, event.clientY);
        lastTapMs = -Infinity;
      } else {
        lastTapMs = now;
      }
    }
    pinch = null;
    return true;
  }

  function pressed(event) {
    event.preventDefault();
    if (event.pointerType === "touch") {
      fingers.set(event.pointerId, {x: event.clientX, y: event.clientY});
      capture(event.pointerId);
      if (fingers.size === 2) {
        focusScreen();
        startPinch();
        return;
      }
      if (pinch || fingers.size > 2) return;  // left out while a pinch holds the view
    }
    if (owner !== null && owner !== event.pointerId) return;
    focusScreen();
    if (owner === null) {
      touchBit = event.pointerType !== "mouse" && rightButton.armed() ? 2 : 1;
      owner = event.pointerId;
      capture(event.pointerId);
    }
    follow(event, buttonsOf(event, touchBit));
  }
  canvas.addEventListener("pointerdown", pressed);
  band.addEventListener("pointerdown", pressed);

  // Moves over the whole page: the owner's, or the mouse and a hovering pen while nothing is
  // held (off the canvas they count at its nearest edge); the fingers of a pinch.
  document.addEventListener("pointermove", (event) => {
    if (fingers.has(event.pointerId)) {
      fingers.set(event.pointerId, {x: event.clientX, y: event.clientY});
      if (pinch) {
        if (fingers.size >= 2 && !pinch.ended) movePinch();
        return;
      }
    }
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
    if (fingers.has(event.pointerId) && fingerUp(event)) return;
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
  band.addEventListener("contextmenu", (event) => event.preventDefault());

  // The wheel over the stage is the view's; the browser's own zoom stays off the picture.
  stage.addEventListener("wheel", (event) => {
    event.preventDefault();
    const unit = event.deltaMode === 1 ? kLinePixels : event.deltaMode === 2 ? kPagePixels : 1;
    reportView(kWheel, event.clientX, event.clientY, event.deltaX * unit, event.deltaY * unit, event.ctrlKey ? 1 : 0);
  }, {passive: false});
  // Safari gives a trackpad's pinch as gesture events of its own (and a touch screen's too,
  // beside the fingers' own events, which the pinch above follows).
  let gesture = false;
  stage.addEventListener("gesturestart", (event) => {
    event.preventDefault();
    if (fingers.size) return;
    gesture = true;
    reportView(kPinchStart, event.clientX, event.clientY, 100);
  });
  stage.addEventListener("gesturechange", (event) => {
    event.preventDefault();
    if (gesture) reportView(kPinch, event.clientX, event.clientY, 100 * event.scale);
  });
  stage.addEventListener("gestureend", (event) => {
    event.preventDefault();
    if (gesture) reportView(kPinchEnd, event.clientX, event.clientY);
    gesture = false;
  });

  return {
    listen(fn) {
      send = fn;
    },
  };
}

export {create};
