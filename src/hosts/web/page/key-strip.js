// The on-screen keys: a strip beside the screen (below it on a portrait screen) with the keys a
// finger needs: the function keys under their tools' names and the right-button toggle for
// touch, then the colour keys, the arrows, and the letters of the editor's commands and answers
// with Escape and Enter (undo and redo are the bar's). In numpad mode the digits the mode walks
// with take the place of the arrows and letters, laid out as a numpad. Where the screen has no
// room for all of them the strip has two pages: the tools and colours, and the other keys.
// Each key reaches the program as the keyboard's own key does (page-keys.js), when the finger
// is lifted over it (a key slid off is not pressed); the arrows, the colours and the digits
// repeat while held, as a keyboard's keys do. The strip is shown at first on a touch screen, and
// anywhere with the Keys button of the bar; the choice is kept for the site.

const kShownKey = "tintwell.keyStrip";
// A held key repeats as a keyboard's does: after a first delay, at a steady rate.
const kRepeatDelayMs = 400;
const kRepeatEveryMs = 1000 / 30;

// label, what a screen reader says, the small line above the label, and the key-down it gives.
const fn = (n, tool) => ({label: tool, title: `F${n}: ${tool}`, small: `F${n}`, key: {key: `F${n}`, code: `F${n}`}});
const letter = (c, label, title) => ({label, title, small: c, key: {key: c.toLowerCase(), code: `Key${c}`}});
const arrow = (name, label) => ({label, title: `${name} arrow`, key: {key: `Arrow${name}`, code: `Arrow${name}`}, repeats: true, arrow: name});
const digit = (d, label, title) => ({label: d, small: label, title: `${d}: ${title}`, key: {key: d, code: `Digit${d}`}, repeats: true});
const kColours = [
  {label: "Colour \u2212", title: "The previous colour (c)", small: "c", key: {key: "c", code: "KeyC"}, repeats: true},
  {label: "Colour +", title: "The next colour (C)", small: "C", key: {key: "C", code: "KeyC", shiftKey: true}, repeats: true},
];
const kTools = [
  fn(1, "Pencil"), fn(2, "Line"), fn(3, "Circle"), fn(4, "Fill"), fn(5, "Spray"), fn(6, "Eraser"),
  fn(7, "Numpad"), fn(8, "Brush"), fn(9, "Text"), fn(10, "Stars"), fn(11, "Box"), fn(12, "Copy"),
];
const kEscape = {label: "Esc", title: "Escape: back to the title screen", key: {key: "Escape", code: "Escape"}};
const kOthers = [
  arrow("Left", "\u2190"), arrow("Up", "\u2191"), arrow("Down", "\u2193"), arrow("Right", "\u2192"),
  letter("N", "Name", "N: show or hide the picture name"),
  letter("S", "Save", "S: save the picture"),
  letter("A", "Save as", "A: save the picture under another name"),
  letter("R", "Reload", "R: load the picture again from its file"),
  letter("Q", "Clear", "Q: clear the screen (asks Y/N)"),
  letter("Y", "Yes", "Y: yes"),
  letter("N", "No", "N: no"),
  kEscape,
  {label: "Enter", title: "Enter", key: {key: "Enter", code: "Enter"}},
  {label: "Whole screen", title: "The whole screen again after zooming (Ctrl+0)", key: {key: "0", code: "Digit0", ctrlKey: true}},
];
// Numpad mode: each digit but 5 moves the cursor one pixel its way and paints there.
const kNumpad = [
  digit("7", "\u2196", "up and left"), digit("8", "\u2191", "up"), digit("9", "\u2197", "up and right"), kColours[1],
  digit("4", "\u2190", "left"), null, digit("6", "\u2192", "right"), kColours[0],
  digit("1", "\u2199", "down and left"), digit("2", "\u2193", "down"), digit("3", "\u2198", "down and right"), kEscape,
];

// What the arrows do with the tool in hand (tool codes: 2 Circle, 6 Spray, 7 Eraser, 9 Brush);
// with any other tool they do nothing in the editor.
const kSize = {Up: ["Size +", "a larger size"], Down: ["Size \u2212", "a smaller size"]};
const kArrowsOf = {
  2: {Up: ["Size +", "a larger circle (radius up to 300)"], Down: ["Size \u2212", "a smaller circle"],
      Right: ["Aspect +", "the ellipse's height over its width up by 0.1: from the round default, 0.1 is a flat ellipse, 1 as tall as wide in pixels, 2.9 a tall one"],
      Left: ["Aspect \u2212", "the ellipse's aspect down by 0.1; pressed once more than Aspect +, the round default again"]},
  6: kSize, 7: kSize, 9: kSize,
};

function touchScreen() {
  return window.matchMedia("(pointer: coarse)").matches;
}

// A key of the strip. It acts when the pointer that pressed it is let go over it; a key that
// repeats acts after the first delay and then at the rate while it is held over it, and its
// release then adds nothing. A click from the keyboard (Enter or Space on the focused key) acts
// too. A press leaves the focus where it was (the screen, or the text field with the phone's
// keyboard open).
function keyButton({label, title, small}, act, repeats) {
  const button = document.createElement("button");
  button.type = "button";
  button.title = title;
  button.setAttribute("aria-label", title);
  const caption = document.createElement("span");
  button.caption = caption;
  if (small) {
    const top = document.createElement("small");
    top.textContent = small;
    button.append(top, document.createElement("br"));
  }
  caption.textContent = label;
  button.append(caption);
  followPresses(button, act, repeats);
  button.addEventListener("mousedown", (event) => event.preventDefault());
  button.addEventListener("click", (event) => {
    if (event.detail === 0) act(false);  // Enter or Space; a pointer's click is its release's
  });
  return button;
}

// The pointer that pressed a key, followed until it is let go.
function followPresses(button, act, repeats) {
  let press = null;  // {id, timer, repeated}
  const over = (event) => {
    const box = button.getBoundingClientRect();
    return event.clientX >= box.left && event.clientX < box.right && event.clientY >= box.top && event.clientY < box.bottom;
  };
  const stop = () => {
    if (!press) return;
    clearTimeout(press.timer);
    press = null;
    button.classList.remove("pressed");
  };
  const repeat = () => {
    act(press.repeated);
    press.repeated = true;
    press.timer = setTimeout(repeat, kRepeatEveryMs);
  };
  button.addEventListener("pointerdown", (event) => {
    event.preventDefault();
    if (press || (event.pointerType === "mouse" && event.button !== 0)) return;
    try {
      button.setPointerCapture(event.pointerId);
    } catch (e) {
      // the release is still seen over the key
    }
    press = {id: event.pointerId, timer: null, repeated: false};
    if (repeats) press.timer = setTimeout(repeat, kRepeatDelayMs);
    button.classList.add("pressed");
  });
  button.addEventListener("pointermove", (event) => {
    if (!press || event.pointerId !== press.id) return;
    const inside = over(event);
    button.classList.toggle("pressed", inside);
    // Slid off: the repeats stop, and the release is not a press.
    if (!inside && !press.repeated) {
      clearTimeout(press.timer);
      press.timer = null;
    } else if (!inside) {
      stop();
    }
  });
  button.addEventListener("pointerup", (event) => {
    if (!press || event.pointerId !== press.id) return;
    const acts = !press.repeated && over(event);
    stop();
    if (acts) act(false);
  });
  button.addEventListener("pointercancel", stop);
  button.addEventListener("lostpointercapture", (event) => press && event.pointerId === press.id && stop());
}

function group(strip, name) {
  const keys = document.createElement("div");
  keys.className = `keys ${name}`;
  strip.append(keys);
  return keys;
}

// The Keys button of the bar shows and hides the strip; the choice is kept for the site.
function shownSwitch(bar, strip, changed, focusScreen) {
  const button = document.createElement("button");
  button.id = "show-keys";
  button.type = "button";
  button.textContent = "Keys";
  button.title = "Show or hide the on-screen keys";
  bar.querySelector("#menu-button").before(button);
  let stored = null;
  try {
    stored = localStorage.getItem(kShownKey);
  } catch (e) {
    // no storage: as the screen suggests
  }
  let shown = stored === null ? touchScreen() : stored === "1";
  const show = () => {
    strip.hidden = !shown;
    document.body.classList.toggle("with-keys", shown);
    button.setAttribute("aria-pressed", String(shown));
    changed();
  };
  button.addEventListener("click", () => {
    shown = !shown;
    try {
      localStorage.setItem(kShownKey, shown ? "1" : "0");
    } catch (e) {
      // this page only
    }
    show();
    focusScreen();
  });
  show();
}

// The right button for the next touch: on until that touch ends, or until tapped again.
function rightButtonToggle() {
  let armed = false;
  const toggle = keyButton({label: "Right button", title: "Right button for the next touch"}, () => {
    armed = !armed;
    showArmed();
  }, false);
  toggle.id = "right-button";
  toggle.classList.add("toggle");
  const showArmed = () => {
    toggle.setAttribute("aria-pressed", String(armed));
    toggle.caption.textContent = armed ? "Right button: next touch" : "Right button";
    document.body.classList.toggle("right-button", armed);
  };
  showArmed();
  return {
    toggle,
    armed: () => armed,
    used() {
      armed = false;
      showArmed();
    },
  };
}

// The keys in their groups: the tools, the right button and the colours; the other keys; the
// numpad. Gives the groups and the arrows' buttons.
function addKeys(strip, keyOf, toggle) {
  const add = (keys, k) => {
    const button = keyButton(k, keyOf(k), !!k.repeats);
    button.dataset.key = k.key.key;
    keys.append(button);
    return button;
  };
  const tools = group(strip, "tools");
  for (const k of kTools) add(tools, k);
  tools.append(toggle);
  for (const k of kColours) add(tools, k);
  const others = group(strip, "others");
  const arrows = {};
  for (const k of kOthers) {
    const button = add(others, k);
    if (k.arrow) arrows[k.arrow] = {button, label: k.label, title: k.title};
  }
  const numpad = group(strip, "numpad");
  numpad.hidden = true;
  for (const k of kNumpad) {
    if (k) {
      add(numpad, k);
    } else {
      const gap = document.createElement("span");
      gap.className = "gap";
      numpad.append(gap);
    }
  }
  return {tools, others, numpad, arrows};
}

// The pages of the strip, where they are two, and the switch between them. Two pages where the
// keys would leave the screen less than the room it needs: beside the screen when they do not
// all fit the height, below it when the screen could not have the whole width.
function paging(k, {tools, others, numpad}) {
  const showPage = (to) => {
    k.page = to;
    const paged = k.strip.classList.contains("paged");
    tools.hidden = paged && k.page !== 0;
    others.hidden = k.numpadMode || (paged && k.page !== 1);
    numpad.hidden = !k.numpadMode || (paged && k.page !== 1);
    k.changed();
  };
  const pageKey = (keys, label, title, to) => {
    const button = keyButton({label, title}, () => showPage(to), false);
    button.classList.add("page");
    keys.append(button);
  };
  pageKey(tools, "More keys \u25b8", "The arrows, the letters, Escape and Enter", 1);
  pageKey(others, "\u25c2 Tools", "The tools and the colours", 0);
  pageKey(numpad, "\u25c2 Tools", "The tools and the colours", 0);
  const fit = () => {
    const {strip, stage} = k;
    if (strip.hidden) return;
    strip.classList.remove("paged");
    showPage(k.page);
    const beside = strip.getBoundingClientRect().left > stage.getBoundingClientRect().left + 1;
    const box = stage.getBoundingClientRect();
    const tooSmall = beside ? strip.scrollHeight > strip.clientHeight + 1 : box.height + 1 < (box.width * 3) / 4;
    strip.classList.toggle("paged", tooSmall);
    showPage(k.page);
  };
  return {showPage, fit};
}

// The tool in hand names what the arrows do; numpad mode shows its digits.
function showTool(k, arrows, pages, tool, inNumpad) {
  const does = kArrowsOf[tool] || {};
  for (const [name, {button, label, title}] of Object.entries(arrows)) {
    const what = does[name];
    button.caption.textContent = what ? `${label} ${what[0]}` : label;
    button.title = what ? `${title}: ${what[1]}` : title;
    button.setAttribute("aria-label", button.title);
    button.classList.toggle("unused", tool >= 0 && !what);
  }
  if (inNumpad !== k.numpadMode) {
    k.numpadMode = inNumpad;
    pages.showPage(inNumpad ? 1 : 0);
    pages.fit();
  }
}

// options: stage (the strip follows it), bar (the Keys button joins it), send(init) for a key,
// focusScreen(), changed() when the strip shows or hides or changes its size (the stage's size
// changes).
function create({stage, bar, send, focusScreen, changed}) {
  const strip = document.createElement("nav");
  strip.id = "key-strip";
  strip.setAttribute("aria-label", "On-screen keys");
  stage.after(strip);
  const keyOf = (k) => (repeated) => {
    send({...k.key, repeat: repeated});
    focusScreen();
  };
  const right = rightButtonToggle();
  const groups = addKeys(strip, keyOf, right.toggle);
  const k = {strip, stage, changed, page: 0, numpadMode: false};
  const pages = paging(k, groups);
  // The stage and the strip change their sizes with the page's and with the notices beside
  // them.
  const watch = new ResizeObserver(() => requestAnimationFrame(pages.fit));
  for (const box of [document.body, stage, strip]) watch.observe(box);
  shownSwitch(bar, strip, () => {
    changed();
    pages.fit();
  }, focusScreen);
  return {
    showTool: (tool, inNumpad) => showTool(k, groups.arrows, pages, tool, inNumpad),
    rightButton: {armed: right.armed, used: right.used},
  };
}

export {create};
