// The site as an app that works offline: every page registers the service worker
// (service-worker.js), which keeps the site's files; when a new build's worker has filled its
// cache, the page says once "A new version is ready: reload", and the reload lets the new worker
// take over. A page opened from a file (file://) cannot load its program: it says so, in words.

const servedFromFile = () => window.location.protocol === "file:";

// A line at the foot of the page, with a button when there is something to do.
function tell(text, action, label) {
  let bar = document.getElementById("app-notice");
  if (!bar) {
    bar = document.createElement("p");
    bar.id = "app-notice";
    bar.setAttribute("role", "status");
    document.body.appendChild(bar);
  }
  bar.replaceChildren(text);
  if (action) {
    const button = document.createElement("button");
    button.type = "button";
    button.textContent = label;
    button.addEventListener("click", action);
    bar.append(" ", button);
  }
  bar.hidden = false;
  return bar;
}

// The new worker takes over; the page then loads again from the new build (asking first, as
// every leaving does, while a picture is not saved).
function takeOver(worker) {
  navigator.serviceWorker.addEventListener("controllerchange", () => window.location.reload(), {once: true});
  worker.postMessage("take over");
}

let told = false;
function offerNewVersion(worker) {
  if (told) return;
  told = true;
  tell("A new version is ready: ", () => takeOver(worker), "reload");
}

async function register() {
  if (servedFromFile() || !("serviceWorker" in navigator)) return null;
  const registration = await navigator.serviceWorker.register("service-worker.js");
  // A new build waits while this page runs on the one before it. With no page controlled yet
  // (the first visit) the new worker is simply the first one.
  const waiting = (worker) => {
    if (navigator.serviceWorker.controller) offerNewVersion(worker);
  };
  const watch = (worker) => {
    if (!worker) return;
    worker.addEventListener("statechange", () => {
      if (worker.state === "installed") waiting(worker);
    });
  };
  // The browser may have begun to fetch the new build with the page itself.
  if (registration.waiting) waiting(registration.waiting);
  watch(registration.installing);
  registration.addEventListener("updatefound", () => watch(registration.installing));
  return registration;
}

// Installing the app: where the browser offers it (beforeinstallprompt, which it sends once
// the site can be installed) the Install button shows its prompt. The offer may come before
// the button is there, so it is kept.
let installOffer = null;
const installButtons = [];
const installed = () => window.matchMedia("(display-mode: standalone)").matches || navigator.standalone === true;
window.addEventListener("beforeinstallprompt", (event) => {
  event.preventDefault();
  installOffer = event;
  for (const button of installButtons) button.hidden = false;
});
window.addEventListener("appinstalled", () => {
  installOffer = null;
  for (const button of installButtons) button.hidden = true;
});
function offerInstall(button) {
  if (!button) return;
  installButtons.push(button);
  button.hidden = !installOffer || installed();
  button.addEventListener("click", async () => {
    const offer = installOffer;
    if (!offer) return;
    installOffer = null;
    button.hidden = true;
    await offer.prompt();
    const {outcome} = await offer.userChoice;
    if (outcome !== "accepted") console.info("Installing was declined");
  });
}
// Safari on an iPhone or iPad offers no prompt: the app is added from its Share menu.
const addedFromShareMenu = () => /iPhone|iPad|iPod/.test(navigator.userAgent) ||
  (navigator.platform === "MacIntel" && navigator.maxTouchPoints > 1);

// The words for installing it by hand: Safari's Share menu on an iPhone or iPad, the browser's
// own menu elsewhere; none once it is installed or while the Install button offers it.
function showInstallWords(ios, other) {
  const show = () => {
    const done = installed();
    ios.hidden = done || !addedFromShareMenu();
    other.hidden = done || addedFromShareMenu() || !!installOffer;
  };
  show();
  window.addEventListener("beforeinstallprompt", show);
  window.addEventListener("appinstalled", show);
}

// The page's file:// message, shown on the index page; an edition's page shows it as its
// failure (tintwell-page.js).
function start() {
  if (servedFromFile()) return;  // said by served-from-file.js
  // An edition's page registers the worker once its first screen is shown, so that the worker's
  // fetching of the whole site does not share the connection with the program file.
  const first = document.body.classList.contains("edition")
    ? new Promise((resolve) => document.addEventListener("tintwell-first-screen", resolve, {once: true})) : Promise.resolve();
  registered = first.then(register).catch((error) => {
    console.warn(`The site's files cannot be kept for offline use: ${error.message || error}`);
    return null;
  });
}

// The service worker's registration, once the page has made it (null when it has none).
let registered = Promise.resolve(null);

export {start, offerInstall, showInstallWords, registered};

start();
