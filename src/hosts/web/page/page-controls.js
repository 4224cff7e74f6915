// The controls beside the canvas: undo and redo, the downloads, opening a picture (SSF or PNG)
// from the user's disk, full screen, help, and the browser's question before leaving while the picture
// has unsaved changes or is still on its way to the browser's storage.
"use strict";

const PageControls = (() => {
  // A file name from the user's disk as a picture name the program can be given: plain printable
  // characters, no path, the extension .SSF.
  function pictureNameFor(fileName) {
    const base = fileName.replace(/\.[^.]*$/, "").replace(/[^\x20-\x7e]|[\/\\]/g, "_").trim();
    return `${base.replace(/^\.+/, "") || "PICTURE"}.SSF`;
  }

  function connect({canvas, folder, command, say, unsaved, openImage, screenSize, toggleFullScreen}) {
    const button = (id, action) => document.getElementById(id).addEventListener("click", action);

    button("undo", () => command("undo"));
    button("redo", () => command("redo"));
    button("export-ssf", () => command("exportPicture"));
    button("export-png", () => command("screenshot"));

    // Opening: the file joins the pictures, and Load on the title screen draws it. A PNG is
    // made a picture file first, as the converter makes one.
    const chooser = document.getElementById("open-file");
    button("open", () => chooser.click());
    const joined = (file, name) => {
      const picture = name.slice(0, -4);
      say(`${file.name} is now the picture ${picture}: choose Load on the title screen and type ${picture}.`);
    };
    const refused = (file, why) => say(`${file.name} cannot be opened: ${why}.`, "trouble");
    chooser.addEventListener("change", async () => {
      const file = chooser.files[0];
      chooser.value = "";
      canvas.focus();
      if (!file) return;
      const png = /\.png$/i.test(file.name);
      if (!png && !/\.ssf$/i.test(file.name)) {
        refused(file, "it is neither an SSF picture file nor a PNG picture");
        return;
      }
      const name = pictureNameFor(file.name);
      if (folder.has(name) && !window.confirm(`There is a picture ${name} already. Replace it?`)) return;
      const tooLarge = png && PngImport.refusedSize(file.size);
      if (tooLarge) return refused(file, tooLarge);
      const bytes = new Uint8Array(await file.arrayBuffer());
      if (!png) {
        folder.write(name, bytes);
        joined(file, name);
        return;
      }
      try {
        const image = await PngImport.read(bytes, screenSize());
        openImage(image, (pictureFile, error) => {
          if (!pictureFile) return refused(file, error);
          folder.write(name, pictureFile);
          joined(file, name);
        });
      } catch (error) {
        refused(file, error.message);
      }
    });

    // Full screen: where the browser allows it the page then holds the whole keyboard, so that
    // Escape reaches the program (holding Escape leaves full screen).
    button("fullscreen", toggleFullScreen);
    document.addEventListener("fullscreenchange", () => {
      const keyboard = navigator.keyboard;
      if (document.fullscreenElement && keyboard && keyboard.lock) keyboard.lock().catch(() => {});
      else if (keyboard && keyboard.unlock) keyboard.unlock();
    });

    const help = document.getElementById("help");
    button("show-help", () => help.showModal());
    help.addEventListener("close", () => canvas.focus());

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
    canvas.focus();
  }

  return {connect, pictureNameFor};
})();
