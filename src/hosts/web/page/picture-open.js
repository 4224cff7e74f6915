// A picture from outside into the editor: a file chosen with Open..., a file dropped on the page,
// a file the system gives the installed app (handed over by the index page, file-launch.js), or
// a recovery copy restored. The file joins the program's folder (a PNG made a picture file first,
// as the converter makes one: png-import.js and the host), and then the host opens it through
// the session as a user would: Escape, Load, the name, Enter. When unsaved work would leave the
// screen the page asks first.
"use strict";

const PictureOpen = (() => {
  const kLongest = 8;  // the longest name New takes, and so the names of the pictures
  const kLargestPictureFile = 64 * 1024 * 1024;

  // A file name from the user's disk as a picture name the program can be given: plain printable
  // characters with no spaces, no path, at most eight of them, the extension .SSF.
  function pictureNameFor(fileName) {
    const base = fileName.replace(/\.[^.]*$/, "").trim().replace(/[^\x21-\x7e]|[\/\\]/g, "_").replace(/^\.+/, "");
    return `${base.slice(0, kLongest) || "PICTURE"}.SSF`;
  }

  // {folder, say, openImage, screenSize, held: () => {holds, name}, openInEditor(name, saveFirst)}
  function connect(page) {
    const {folder, say} = page;
    // One full stop at the end, whatever the reason ends in.
    const refused = (fileName, why) => say(`${fileName} cannot be opened: ${String(why).replace(/\.+$/, "")}.`, "trouble");

    // Asks about the work on the screen, when there is unsaved work: true to go on, and whether
    // to save it first.
    async function mayReplaceWork() {
      const {holds, name} = page.held();
      if (!holds) return {go: true, saveFirst: false};
      const answer = await UnsavedQuestion.ask(`${name} has changes that are not saved. Save ${name} before the other picture is opened?`);
      return {go: answer !== "cancel", saveFirst: answer === "save"};
    }

    // A picture file already in the folder, into the editor.
    async function show(name) {
      const {go, saveFirst} = await mayReplaceWork();
      if (!go) return false;
      page.openInEditor(name.slice(0, -4), saveFirst);
      return true;
    }

    // A picture file's bytes under a name of the folder, then into the editor; first asked
    // before it replaces a picture of that name, then about the work on the screen.
    async function place(name, bytes, fileName = name) {
      if (folder.has(name) && !window.confirm(`There is a picture ${name} already. Replace it?`)) return false;
      const {go, saveFirst} = await mayReplaceWork();
      if (!go) return false;
      folder.write(name, bytes);
      page.openInEditor(name.slice(0, -4), saveFirst);
      say(`${fileName} is open as the picture ${name.slice(0, -4)}.`);
      return true;
    }

    // A file from the user: an SSF picture file as it is, a PNG made one first.
    async function openFile(file) {
      const png = /\.png$/i.test(file.name) || file.type === "image/png";
      if (!png && !/\.ssf$/i.test(file.name)) {
        refused(file.name, "it is neither an SSF picture file nor a PNG picture");
        return false;
      }
      const name = pictureNameFor(file.name);
      // Looked at before the file is read. A picture file of the largest screen with a record
      // for every pixel is a few MB.
      const tooLarge = png ? PngImport.refusedSize(file.size) : file.size > kLargestPictureFile ? "it is larger than 64 MB, more than any picture file" : null;
      if (tooLarge) {
        refused(file.name, tooLarge);
        return false;
      }
      const bytes = new Uint8Array(await file.arrayBuffer());
      if (!png) return place(name, bytes, file.name);
      try {
        const image = await PngImport.read(bytes, page.screenSize());
        const pictureFile = await new Promise((resolve, reject) =>
          page.openImage(image, (made, error) => (made ? resolve(made) : reject(new Error(error)))));
        return place(name, pictureFile, file.name);
      } catch (error) {
        refused(file.name, error.message);
        return false;
      }
    }

    const chooser = document.getElementById("open-file");
    document.getElementById("open").addEventListener("click", () => chooser.click());
    chooser.addEventListener("change", () => {
      const file = chooser.files[0];
      chooser.value = "";
      if (file) openFile(file);
    });

    // A file dropped anywhere on the page.
    document.addEventListener("dragover", (event) => {
      if (![...event.dataTransfer.types].includes("Files")) return;
      event.preventDefault();
      event.dataTransfer.dropEffect = "copy";
    });
    document.addEventListener("drop", (event) => {
      const file = event.dataTransfer.files[0];
      if (!file) return;
      event.preventDefault();
      if (event.dataTransfer.files.length > 1) say(`Only the first of the files dropped is opened: ${file.name}.`);
      openFile(file);
    });

    // A file the system gave the installed app, handed over by the index page.
    FileLaunch.take().then((file) => file && openFile(file)).catch((error) => say(`The file given to Tintwell could not be read: ${error.message}`, "trouble"));

    return {openFile, place, show};
  }

  return {connect, pictureNameFor};
})();
