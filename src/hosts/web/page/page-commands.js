// The page's commands to the host: one queue of them, each with what it carries ({command, name,
// saveFirst} to open a picture of the folder, {command, image} for an image to make a picture
// file of), which the host takes whole, one at a time (takeCommand). Their numbers are the
// program's own (page-contract.js, which the build writes from page_contract.h).
import {PageContract} from "./page-contract.js";
import {wake} from "./page-wait.js";

const numbers = PageContract.commands;
const waiting = [];
let answering = null;  // the answer of the image the host took last: it answers at once
let afterCommand = () => {};
let tellHost = () => {};  // the host asks for commands only once told one waits

// What follows every command (the screen takes the focus back).
export const followEachWith = (then) => (afterCommand = then);

// The host's word for a command queued (listenToCommands); it is told of any already waiting.
export function listen(tell) {
  tellHost = tell;
  if (waiting.length > 0) tellHost();
}

export function command(name, carried = {}) {
  waiting.push({...carried, command: numbers[name]});
  tellHost();
  wake();
  afterCommand();
}

export function takeCommand() {
  const entry = waiting.shift() || null;
  if (entry && entry.image) answering = entry.answer;
  return entry;
}

// The picture file the host made of the image it took, or why it made none.
export function openedImageAnswered(bytes, error) {
  const answer = answering;
  answering = null;
  if (answer) answer(bytes, error);
}

// An image the user opened, for the program to make a picture file of; and a picture of the
// folder to open in the editor (picture-open.js).
export const openImage = (image, answer) => command("openedImage", {image, answer});
export const openInEditor = (name, saveFirst) => command("openPicture", {name, saveFirst});
