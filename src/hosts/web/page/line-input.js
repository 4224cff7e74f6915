// Typing a line: while the program waits for one (a picture's name, a line of the Text tool, the
// starfield's answer) a real text field has the focus, so that a phone opens its keyboard. The
// field only passes the keys on: each character goes to the program as its key, and so do
// Enter and Backspace; the program echoes the line on its screen as always. When the wait ends
// the field lets go of the focus and the screen has it again.

// What the program can type: plain printable characters.
const typable = (text) => text.replace(/[^\x20-\x7e]/g, "");

// The form with its field, at the stage's corner.
function makeForm(stage) {
  const form = document.createElement("form");
  form.id = "line-entry";
  form.hidden = true;
  form.setAttribute("autocomplete", "off");
  const label = document.createElement("label");
  label.textContent = "Type: ";
  const field = document.createElement("input");
  field.id = "line-text";
  field.type = "text";
  for (const [name, value] of [["autocomplete", "off"], ["autocapitalize", "off"], ["autocorrect", "off"],
                               ["spellcheck", "false"], ["enterkeyhint", "done"], ["aria-label", "The line Tintwell is waiting for"]]) {
    field.setAttribute(name, value);
  }
  label.append(field);
  form.append(label);
  stage.append(form);
  return {form, field};
}

const character = (c) => ({key: c, code: ""});

// options: send(init) for a key, screen (the canvas, which takes the focus back), stage (the
// field shows at its corner).
function create({send, screen, stage}) {
  const {form, field} = makeForm(stage);
  let active = false;
  let passed = "";  // what the field holds that has gone to the program

  // The field holds the line as the program has it: what changes it (a character, Backspace,
  // a phone's keyboard that names no keys, its corrections) goes to the program as the keys
  // that make the same change. Any other key the keyboard names (Enter, Escape, the function
  // keys, Ctrl with a letter, Backspace in an empty field) goes as it is and stays out of it.
  field.addEventListener("keydown", (event) => {
    if (event.isComposing || event.key === "Unidentified" || event.key === "Process") return;
    if (event.key === "Tab" && !event.ctrlKey && !event.altKey) return;
    const plain = !event.ctrlKey && !event.altKey && !event.metaKey;
    if (plain && event.key.length === 1) return;
    if (plain && event.key === "Backspace" && field.value !== "") return;
    const taken = send({
      key: event.key, code: event.code, ctrlKey: event.ctrlKey, altKey: event.altKey,
      shiftKey: event.shiftKey, metaKey: event.metaKey,
    });
    if (taken) event.preventDefault();
  });
  field.addEventListener("input", () => {
    const now = typable(field.value);
    let same = 0;
    while (same < now.length && same < passed.length && now[same] === passed[same]) ++same;
    for (let i = passed.length; i > same; --i) send({key: "Backspace", code: "Backspace"});
    for (const c of now.slice(same)) send(character(c));
    passed = now;
  });
  // A phone's Done or Go with no Enter key-down.
  form.addEventListener("submit", (event) => {
    event.preventDefault();
    send({key: "Enter", code: "Enter"});
  });

  return {
    active: () => active,
    // The program's wait for a line begins or ends.
    reading(on) {
      if (on === active) return;
      active = on;
      field.value = "";
      passed = "";
      form.hidden = !on;
      document.body.classList.toggle("reading-line", on);
      if (on) {
        field.focus({preventScroll: true});
      } else if (document.activeElement === field) {
        screen.focus({preventScroll: true});
      }
    },
  };
}

export {create};
