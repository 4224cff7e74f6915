// The page's own question about unsaved work, with three answers: Save, Don't Save and Cancel.
// It is asked before the program ends with unsaved work (Escape or Exit on the title screen) and
// before a picture opened from outside would take the place of unsaved work. A modal dialog, so
// no key reaches the program while it is up; Escape is Cancel.

let dialog = null;

function make() {
  dialog = document.createElement("dialog");
  dialog.id = "unsaved-question";
  dialog.innerHTML = '<p></p><form method="dialog"><button value="save"></button> <button value="dont-save"></button> <button value="cancel">Cancel</button></form>';
  document.body.appendChild(dialog);
}

// Resolves with "save", "dont-save" or "cancel"; `focus` is the answer Enter gives at first.
function ask(question, {save = "Save", dontSave = "Don't Save", focus = "save"} = {}) {
  if (!dialog) make();
  dialog.querySelector("p").textContent = question;
  dialog.querySelector('[value="save"]').textContent = save;
  dialog.querySelector('[value="dont-save"]').textContent = dontSave;
  return new Promise((resolve) => {
    dialog.returnValue = "cancel";
    dialog.addEventListener("close", () => resolve(dialog.returnValue || "cancel"), {once: true});
    dialog.showModal();
    dialog.querySelector(`[value="${focus}"]`).focus();
  });
}

export {ask};
