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
function create(options) {
  const {canvas, band, stage} = options;
  const p = {
    ...options,
    send: null,  // the host's, once it listens
    owner: null,  // the pointer that holds the buttons
    ownerEvent: null,  // its last event
    held: 0,
    touchBit: 1,
    fingers: new Map(),  // the fingers down on the screen: pointerId -> {x, y}
    pinch: null,  // while two fingers are (or were) down: {startMs, x, y, d, moved, ended}
    lastTapMs: -Infinity,  // the last tap of two fingers
  };
  canvas.addEventListener("pointerdown", (event) => pressed(p, event));
  band.addEventListener("pointerdown", (event) => pressed(p, event));
  document.addEventListener("pointermove", (event) => moved(p, event));
  const ended = (event) => released(p, event);
  document.addEventListener("pointerup", ended);
  document.addEventListener("pointercancel", ended);
  canvas.addEventListener("lostpointercapture", (event) => {
    if (event.pointerId === p.owner && p.held) letGo(p, event);
  });
  canvas.addEventListener("contextmenu", (event) => event.preventDefault());
  band.addEventListener("contextmenu", (event) => event.preventDefault());
  listenToWheel(p, stage);
  listenToGestures(p, stage);
  return {
    listen(fn) {
      p.send = fn;
    },
  };
}

function report(p, kind, event, bit) {
  if (p.send) p.send(kind, event.clientX, event.clientY, bit, 0, 0);
}
function reportView(p, kind, x, y, a = 0, b = 0, bit = 0) {
  if (p.send) p.send(kind, x, y, bit, a, b);
}

// Reports the buttons that went down or up since the last event of the owner.
function follow(p, event, now) {
  p.ownerEvent = event;
  report(p, kMove, event, 0);
  for (const bit of [1, 2, 4]) {
    if ((now & bit) && !(p.held & bit)) report(p, kDown, event, bit);
    if (!(now & bit) && (p.held & bit)) report(p, kUp, event, bit);
  }
  p.held = now;
}

function letGo(p, event) {
  follow(p, event, 0);
  p.owner = null;
  if (p.touchBit === 2) p.rightButton.used();
  p.touchBit = 1;
}

function capture(p, pointerId) {
  try {
    p.canvas.setPointerCapture(pointerId);
  } catch (e) {
    // the pointer is gone already; its release still comes
  }
}

// The first two fingers' middle and the distance between them.
function twoFingers(p) {
  const [a, b] = p.fingers.values();
  return {x: (a.x + b.x) / 2, y: (a.y + b.y) / 2, d: Math.hypot(a.x - b.x, a.y - b.y)};
}

function startPinch(p) {
  // The first finger's stroke ends where it is, without a move.
  if (p.owner !== null && p.ownerEvent) letGo(p, p.ownerEvent);
  const two = twoFingers(p);
  p.pinch = {startMs: performance.now(), x: two.x, y: two.y, d: two.d, moved: false, ended: false};
  reportView(p, kPinchStart, two.x, two.y, two.d);
}

function movePinch(p) {
  const two = twoFingers(p);
  const {pinch} = p;
  if (Math.hypot(two.x - pinch.x, two.y - pinch.y) > kTapMoves || Math.abs(two.d - pinch.d) > kTapMoves) pinch.moved = true;
  reportView(p, kPinch, two.x, two.y, two.d);
}

// A finger lifted; true when it was part of a pinch.
function fingerUp(p, event) {
  p.fingers.delete(event.pointerId);
  const {pinch} = p;
  if (!pinch) return false;
  if (!pinch.ended && p.fingers.size < 2) {
    pinch.ended = true;
    reportView(p, kPinchEnd, event.clientX, event.clientY);
  }
  if (p.fingers.size > 0) return true;
  const now = performance.now();
  if (!pinch.moved && now - pinch.startMs < kTapMs) {
    if (now - p.lastTapMs < kDoubleTapMs) {
      reportView(p, kWhole, event.clientX, event.clientY);
      p.lastTapMs = -Infinity;
    } else {
      p.lastTapMs = now;
    }
  }
  p.pinch = null;
  return true;
}

function pressed(p, event) {
  event.preventDefault();
  if (event.pointerType === "touch") {
    p.fingers.set(event.pointerId, {x: event.clientX, y: event.clientY});
    capture(p, event.pointerId);
    if (p.fingers.size === 2) {
      p.focusScreen();
      startPinch(p);
      return;
    }
    if (p.pinch || p.fingers.size > 2) return;  // left out while a pinch holds the view
  }
  if (p.owner !== null && p.owner !== event.pointerId) return;
  p.focusScreen();
  if (p.owner === null) {
    p.touchBit = event.pointerType !== "mouse" && p.rightButton.armed() ? 2 : 1;
    p.owner = event.pointerId;
    capture(p, event.pointerId);
  }
  follow(p, event, buttonsOf(event, p.touchBit));
}

// Moves over the whole page: the owner's, or the mouse and a hovering pen while nothing is
// held (off the canvas they count at its nearest edge); the fingers of a pinch.
function moved(p, event) {
  if (p.fingers.has(event.pointerId)) {
    p.fingers.set(event.pointerId, {x: event.clientX, y: event.clientY});
    if (p.pinch) {
      if (p.fingers.size >= 2 && !p.pinch.ended) movePinch(p);
      return;
    }
  }
  if (p.owner === null) {
    if (event.pointerType !== "touch") report(p, kMove, event, 0);
    return;
  }
  if (event.pointerId !== p.owner) return;
  const now = buttonsOf(event, p.touchBit);
  if (now === 0 && event.pointerType !== "mouse") return letGo(p, event);
  follow(p, event, now);
  if (now === 0) p.owner = null;
}

function released(p, event) {
  if (p.fingers.has(event.pointerId) && fingerUp(p, event)) return;
  if (event.pointerId !== p.owner) return;
  const now = event.type === "pointerup" && event.pointerType === "mouse" ? buttonsOf(event, 1) : 0;
  if (now === 0) letGo(p, event);
  else follow(p, event, now);
}

// The wheel over the stage is the view's; the browser's own zoom stays off the picture.
function listenToWheel(p, stage) {
  stage.addEventListener("wheel", (event) => {
    event.preventDefault();
    const unit = event.deltaMode === 1 ? kLinePixels : event.deltaMode === 2 ? kPagePixels : 1;
    reportView(p, kWheel, event.clientX, event.clientY, event.deltaX * unit, event.deltaY * unit, event.ctrlKey ? 1 : 0);
  }, {passive: false});
}

// Safari gives a trackpad's pinch as gesture events of its own (and a touch screen's too,
// beside the fingers' own events, which the pinch above follows).
function listenToGestures(p, stage) {
  let gesture = false;
  stage.addEventListener("gesturestart", (event) => {
    event.preventDefault();
    if (p.fingers.size) return;
    gesture = true;
    reportView(p, kPinchStart, event.clientX, event.clientY, 100);
  });
  stage.addEventListener("gesturechange", (event) => {
    event.preventDefault();
    if (gesture) reportView(p, kPinch, event.clientX, event.clientY, 100 * event.scale);
  });
  stage.addEventListener("gestureend", (event) => {
    event.preventDefault();
    if (gesture) reportView(p, kPinchEnd, event.clientX, event.clientY);
    gesture = false;
  });
}

export {create};
