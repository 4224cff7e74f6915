// The controls beside the canvas: undo and redo, the menu with the downloads (opening a picture
// is picture-open.js's), full screen, installing the app and help, and the browser's question
// before leaving while the picture has unsaved changes or is still on its way to the browser's
// storage.
import * as AppInstall from "./app-install.js";

// The menu drops from its button under the bar, and goes at a choice, a press elsewhere or
// Escape. (On a wide screen its buttons stand in the bar and the button is not shown.)
function connectMenu(focusScreen) {
  const opener = document.getElementById("menu-button");
  const menu = document.getElementById("menu");
  const open = () => menu.classList.contains("open");
  const show = (on) => {
    if (on) {
      const at = opener.getBoundingClientRect();
      menu.style.top = `${at.bottom + 4}px`;
      menu.style.right = `${Math.max(4, window.innerWidth - at.right)}px`;
    }
    menu.classList.toggle("open", on);
    opener.setAttribute("aria-expanded", String(on));
  };
  opener.addEventListener("click", () => {
    show(!open());
    if (open()) menu.querySelector("button:not([hidden])").focus({preventScroll: true});
    else focusScreen();
  });
  menu.addEventListener("click", (event) => {
    if (event.target.closest("button")) show(false);
  });
  document.addEventListener("pointerdown", (event) => {
    if (open() && !menu.contains(event.target) && !opener.contains(event.target)) show(false);
  }, true);
  menu.addEventListener("keydown", (event) => {
    if (event.key !== "Escape") return;
    event.preventDefault();
    show(false);
    opener.focus({preventScroll: true});
  });
}

function connect({folder, command, say, unsaved, toggleFullScreen, focusScreen}) {
  const button = (id, action) => document.getElementById(id).addEventListener("click", action);

  connectMenu(focusScreen);
  AppInstall.offerInstall(document.getElementById("install"));
  button("undo", () => command("undo"));
  button("redo", () => command("redo"));
  button("export-ssf", () => command("exportPicture"));
  button("export-png", () => command("screenshot"));

  // Full screen: where the browser allows it the page then holds the whole keyboard, so that
  // Escape reaches the program (holding Escape leaves full screen).
  button("fullscreen", toggleFullScreen);
  document.addEventListener("fullscreenchange", () => {
    const keyboard = navigator.keyboard;
    if (document.fullscreenElement && keyboard && keyboard.lock) keyboard.lock().catch(() => {});
    else if (keyboard && keyboard.unlock) keyboard.unlock();
  });

  const help = document.getElementById("help");
  // Help opens at its top.
  button("show-help", () => {
    help.showModal();
    help.scrollTop = 0;
    document.getElementById("help-top").focus({preventScroll: true});
  });
  help.addEventListener("close", focusScreen);

  button("start-again", () => window.location.reload());

  // Another tab of the site may have stored pictures meanwhile.
  const refresh = () => folder.refresh().catch((error) => say(`The stored pictures could not be read: ${error.message}`, "trouble"));
  window.addEventListener("focus", refresh);
  document.addEventListener("visibilitychange", () => {
    if (document.visibilityState === "visible") refresh();
  });

  window.addEventListener("beforeunload", (event) => {
    if (!unsaved() && !folder.busy()) return;
    event.preventDefault();
    event.returnValue = "";
  });

  document.getElementById("notice").addEventListener("click", (event) => (event.currentTarget.hidden = true));
  focusScreen();
}

export {connect};
