// Opened straight from the disk (file://), a browser loads none of the page's modules and not its
// program: this one plain script (not a module, so that it runs there too) says so, in words, and
// what to do instead. Served from a web server it does nothing.
"use strict";

(() => {
  if (window.location.protocol !== "file:") return;
  const reason = "Tintwell has been opened as a file, and a browser does not let a page opened from a file load its program.";
  const detail = "Serve the folder with a web server instead: in Tintwell's source folder run \u201cmake serve\u201d and open http://127.0.0.1:8080/, or put the folder on any static web server and open it from there.";
  const show = () => {
    if (document.body.classList.contains("edition")) {
      document.body.classList.add("failed");
      document.getElementById("failure-reason").textContent = reason;
      document.getElementById("failure-detail").textContent = detail;
      document.getElementById("failure").hidden = false;
      return;
    }
    const notice = document.createElement("p");
    notice.id = "app-notice";
    notice.className = "trouble";
    notice.setAttribute("role", "status");
    notice.textContent = `${reason} ${detail}`;
    document.body.append(notice);
  };
  if (document.readyState === "loading") document.addEventListener("DOMContentLoaded", show, {once: true});
  else show();
})();
