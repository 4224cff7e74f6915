// The colour keys: D resets the drawing colour to 1, C steps it up and c steps it down, wrapping
// at the ends of the edition's range. In the 256-colour edition the wrap tests run on every pass
// and blank the read-out before it shrinks; in the 16-colour editions they run right after the
// key, and C shows the word "Color" in the new colour until the next pass overprints it.
#include "devices/device.h"
#include "program/status_bar.h"
#include "tools/tools.h"

namespace tw {
namespace {

void ColourKeys256(Editor& ed, Device& dev) {
  const int16_t top = dev.edition.colourMax;
  if (ed.keyPressed == "C") ed.drawColour = SaturatingAdd(ed.drawColour, 1);
  if (ed.drawColour > top) {
    SetTextColour(dev, 0);
    PrintReadoutNumbers(ed, dev);  // in colour 0 it wipes the old one
    ed.drawColour = 0;
    SetTextColour(dev, 0);
  }
  if (ed.keyPressed == "c") ed.drawColour = SaturatingAdd(ed.drawColour, -1);
  if (ed.drawColour < 0) {
    SetTextColour(dev, 0);
    PrintReadoutNumbers(ed, dev);  // in colour 0 it wipes the old one
    ed.drawColour = top;
    SetTextColour(dev, top);
  }
}

void ColourKeys16(Editor& ed, Device& dev) {
  const int16_t top = dev.edition.colourMax;
  if (ed.keyPressed == "C") {
    ed.drawColour = SaturatingAdd(ed.drawColour, 1);
    if (ed.drawColour > top) ed.drawColour = 0;
    SetTextColour(dev, ed.drawColour);
    MoveTextCursor(dev, 1, 1);
    PrintText(dev, "Color", true);
  }
  if (ed.keyPressed == "c") {
    ed.drawColour = SaturatingAdd(ed.drawColour, -1);
    if (ed.drawColour < 0) ed.drawColour = top;
    SetTextColour(dev, ed.drawColour);
  }
}

}  // namespace

void DefaultColourKey(Editor& ed, Device&) {
  if (IsLetterKey(ed, 'D')) ed.drawColour = 1;
}

void ColourKeys(Editor& ed, Device& dev) {
  // The 256-colour edition wraps on every pass; the 16-colour ones right after the key.
  const bool wrapEveryPass = PerEdition(dev.edition, true, false, false);
  if (wrapEveryPass) {
    ColourKeys256(ed, dev);
  } else {
    ColourKeys16(ed, dev);
  }
}

}  // namespace tw
