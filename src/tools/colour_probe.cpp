// The colour probe of the 256-colour edition: F or f shows the colour number of the pixel under
// the pointer at text row 2, in that colour. A 0 would not show in colour 0, so while the probed
// colour is 0 the number is printed again in colour 15 on every pass.
#include "devices/device.h"
#include "tools/pointer_hidden.h"
#include "tools/tools.h"

namespace tw {

void ColourProbeKey(Editor& ed, Device& dev) {
  if (!dev.edition.colourProbe) return;
  if (IsLetterKey(ed, 'F')) {
    HidePointer(ed, dev);
    ed.probeColour = static_cast<int16_t>(GetPixel(dev, ed.mouseX, ed.mouseY));
    SetTextColour(dev, 0);
    MoveTextCursor(dev, 2, 1);
    PrintText(dev, "XXXX", true);
    SetTextColour(dev, ed.probeColour);
    MoveTextCursor(dev, 2, 1);
    PrintNumber(dev, ed.probeColour, true);
    ShowPointer(ed, dev);
  }
  if (ed.probeColour == 0) {
    SetTextColour(dev, 15);
    MoveTextCursor(dev, 2, 1);
    PrintNumber(dev, ed.probeColour, true);
  }
}

}  // namespace tw
