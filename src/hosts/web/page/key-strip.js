// The on-screen keys: a strip beside the screen (below it on a portrait screen) with the keys a
// finger needs: the function keys under their tools' names, the colour keys, the arrows, the
// letters of the editor's commands and answers, Escape, Enter, Undo and Redo, and the
// right-button toggle for touch. Each key reaches the program as the keyboard's own key does
// (page-keys.js). The strip is shown at first on a touch screen, and anywhere with the Keys
// button of the bar; the choice is kept for the site.
"use strict";

const KeyStrip = (() => {
  const kShownKey = "tintwell.keyStrip";

  // label, what a screen reader says, and the key-down it gives.
  const fn = (n, tool) => ({label: tool, title: `F${n}: ${tool}`, small: `F${n}`, key: {key: `F${n}`, code: `F${n}`}});
  const letter = (c, label, title) => ({label, title, small: c, key: {key: c.toLowerCase(), code: `Key${c}`}});
  const kKeys = [
    fn(1, "Pencil"), fn(2, "Line"), fn(3, "Circle"), fn(4, "Fill"), fn(5, "Spray"), fn(6, "Eraser"),
    fn(7, "Numpad"), fn(8, "Brush"), fn(9, "Text"), fn(10, "Stars"), fn(11, "Box"), fn(12, "Copy"),
    {label: "Colour \u2212", title: "The previous colour (c)", small: "c", key: {key: "c", code: "KeyC"}},
    {label: "Colour +", title: "The next colour (C)", small: "C", key: {key: "C", code: "KeyC", shiftKey: true}},
    {label: "\u2190", title: "Left arrow", key: {key: "ArrowLeft", code: "ArrowLeft"}},
    {label: "\u2191", title: "Up arrow", key: {key: "ArrowUp", code: "ArrowUp"}},
    {label: "\u2193", title: "Down arrow", key: {key: "ArrowDown", code: "ArrowDown"}},
    {label: "\u2192", title: "Right arrow", key: {key: "ArrowRight", code: "ArrowRight"}},
    letter("N", "Name", "N: show or hide the picture name"),
    letter("S", "Save", "S: save the picture"),
    letter("A", "Save as", "A: save the picture under another name"),
    letter("R", "Reload", "R: load the picture again from its file"),
    letter("Q", "Clear", "Q: clear the screen (asks Y/N)"),
    letter("Y", "Yes", "Y: yes"),
    letter("N", "No", "N: no"),
    {label: "Esc", title: "Escape: back to the title screen", key: {key: "Escape", code: "Escape"}},
    {label: "Enter", title: "Enter", key: {key: "Enter", code: "Enter"}},
    {label: "Undo", title: "Undo (Ctrl+Z)", key: {key: "z", code: "KeyZ", ctrlKey: true}},
    {label: "Redo", title: "Redo (Ctrl+Y)", key: {key: "y", code: "KeyY", ctrlKey: true}},
    {label: "Whole screen", title: "The whole screen again after zooming (Ctrl+0)", key: {key: "0", code: "Digit0", ctrlKey: true}},
  ];

  function touchScreen() {
    return window.matchMedia("(pointer: coarse)").matches;
  }

  // options: stage (the strip follows it), bar (the Keys button joins it), send(init) for a key,
  // focusScreen(), changed() when the strip shows or hides (the stage's size changes).
  function create({stage, bar, send, focusScreen, changed}) {
    const strip = document.createElement("nav");
    strip.id = "key-strip";
    strip.setAttribute("aria-label", "On-screen keys");
    stage.after(strip);

    // A press on a key leaves the focus where it was (the screen, or the text field with the
    // phone's keyboard open); the key goes when it is let go.
    function keyButton(label, title, small) {
      const button = document.createElement("button");
      button.type = "button";
      button.title = title;
      button.setAttribute("aria-label", title);
      if (small) {
        const top = document.createElement("small");
        top.textContent = small;
        button.append(top, document.createElement("br"));
      }
      button.append(label);
      button.addEventListener("pointerdown", (event) => event.preventDefault());
      button.addEventListener("mousedown", (event) => event.preventDefault());
      strip.append(button);
      return button;
    }

    // The right button for the next touch: on until that touch ends, or until tapped again.
    let armed = false;
    const toggle = keyButton("Right button", "Right button for the next touch", null);
    toggle.id = "right-button";
    toggle.classList.add("toggle");
    const showArmed = () => {
      toggle.setAttribute("aria-pressed", String(armed));
      toggle.textContent = armed ? "Right button: next touch" : "Right button";
      document.body.classList.toggle("right-button", armed);
    };
    toggle.addEventListener("click", () => {
      armed = !armed;
      showArmed();
    });
    showArmed();

    for (const k of kKeys) {
      const button = keyButton(k.label, k.title, k.small);
      button.dataset.key = k.key.key;
      button.addEventListener("click", () => {
        send(k.key);
        focusScreen();
      });
    }

    // The Keys button of the bar shows and hides the strip.
    const showButton = document.createElement("button");
    showButton.id = "show-keys";
    showButton.type = "button";
    showButton.textContent = "Keys";
    showButton.title = "Show or hide the on-screen keys";
    bar.querySelector("#show-help").before(showButton);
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
      showButton.setAttribute("aria-pressed", String(shown));
      changed();
    };
    showButton.addEventListener("click", () => {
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

    return {
      rightButton: {
        armed: () => armed,
        used() {
          armed = false;
          showArmed();
        },
      },
    };
  }

  return {create};
})();
