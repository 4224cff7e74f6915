// The setting for the screen's size: filling the stage (sharp, smoothed one step down where no
// whole factor fills it) or whole factors only, every screen pixel the same number of device
// pixels. Kept for the site; the page host reads it with the stage (page_host.cpp).

const kWholeKey = "tintwell.wholePixels";

function create(checkbox, changed) {
  let whole = false;
  try {
    whole = localStorage.getItem(kWholeKey) === "1";
  } catch (e) {
    // no storage: the default
  }
  checkbox.checked = whole;
  checkbox.addEventListener("change", () => {
    whole = checkbox.checked;
    try {
      localStorage.setItem(kWholeKey, whole ? "1" : "0");
    } catch (e) {
      // this page only
    }
    changed();
  });
  return {wholeOnly: () => whole};
}

export {create};
