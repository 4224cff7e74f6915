// Numpad mode: drawing pixel by pixel from the keyboard. The cursor is the shared working point;
// each digit key but 5 and 0 steps it one pixel towards the digit's place on the keypad and sets
// the pixel it reaches to the drawing colour. The mode runs its own passes in place of the
// editor's for as long as the tool stays 8, and most of the editor's letter commands work in it.
#include <cstdint>
#include <string>

#include "devices/mouse.h"
#include "editor/editor.h"
#include "extras/extras.h"
#include "program/function_key_table.h"
#include "tools/tools.h"

namespace tw {
namespace {

struct NumpadStep {
  char key;
  int8_t dx;
  int8_t dy;
};

// In the order the keys are tested.
constexpr NumpadStep kNumpadSteps[] = {
    {'8', 0, -1},   // up
    {'7', -1, -1},  // up and left
    {'4', -1, 0},   // left
    {'1', -1, 1},   // down and left
    {'2', 0, 1},    // down
    {'3', 1, 1},    // down and right
    {'6', 1, 0},    // right
    {'9', 1, -1},   // up and right
};

constexpr const char* kEscape = "\x1b";

int NumpadLabelColumn(const Device& dev) {
  return PerEdition(dev.edition, 15, 18, 15);
}

// The 640 x 480 edition draws the frame after the label, the others first in the pass.
bool FrameFirst(const Device& dev) {
  return PerEdition(dev.edition, true, false, true);
}

// C and c step the colour; the wrap runs on every pass and prints nothing.
void NumpadColourKeys(Editor& ed, Device& dev) {
  const int16_t top = dev.edition.colourMax;
  if (ed.keyPressed == "C") ed.drawColour = SaturatingAdd(ed.drawColour, 1);
  if (ed.keyPressed == "c") ed.drawColour = SaturatingAdd(ed.drawColour, -1);
  if (ed.drawColour < 0) ed.drawColour = top;
  if (ed.drawColour > top) ed.drawColour = 0;
}

// The cursor has no bounds of its own: it may leave the screen, where nothing is drawn, but it
// stops at the ends of the 16-bit range.
void NumpadDigitKeys(Editor& ed, Device& dev) {
  if (ed.keyPressed.size() != 1) return;
  for (const NumpadStep& step : kNumpadSteps) {
    if (ed.keyPressed[0] != step.key) continue;
    ed.pointX = SaturatingAdd(ed.pointX, step.dx);
    ed.pointY = SaturatingAdd(ed.pointY, step.dy);
    SetPixel(dev, ed.pointX, ed.pointY, ed.drawColour);
    return;
  }
}

}  // namespace

Entry EnterNumpadMode(Editor& ed, Device& dev) {
  // F7's handler left its trap held; arming the tool keys again lets F7 and the others work.
  ArmToolTraps(ed, dev, PerEdition(dev.edition, 9, 8, 9));
  SetPixel(dev, ed.mouseX, ed.mouseY, 0);
  ed.pointX = ed.mouseX;
  ed.pointY = ed.mouseY;
  MouseCall(dev, ed.mouseStub, 1);
  MouseCall(dev, ed.mouseStub, 3);
  return Entry::NumpadPass;
}

Entry NumpadPass(Editor& ed, Device& dev) {
  if (FrameFirst(dev)) DrawPictureFrame(ed, dev);
  // A tool key's handler may have chosen another tool since the last pass.
  if (ed.currentTool != kToolNumpad) return Entry::EnterEditor;
  SetLabelColour(ed, dev);
  MoveTextCursor(dev, 1, NumpadLabelColumn(dev));
  PrintText(dev, NameOfTool(kToolNumpad), true);
  if (!FrameFirst(dev)) DrawPictureFrame(ed, dev);
  MouseStatus(dev, ed.mouseStub, ed.mouseY, ed.mouseX, ed.mouseButtons);
  PrintReadoutNumbers(ed, dev);  // in the text colour the label left
  if (ed.mouseButtons == 1) {
    ed.pointX = ed.mouseX;
    ed.pointY = ed.mouseY;
    SetPixel(dev, ed.pointX, ed.pointY, 0);
  }
  ed.keyPressed = ReadKey(dev);
  if (IsLetterKey(ed, 'R')) return Entry::LoadPicture;
  if (IsLetterKey(ed, 'S')) return Entry::SavePicture;
  if (IsLetterKey(ed, 'A')) return Entry::SavePictureAs;
  UpdateNameDisplay(ed, dev);
  DefaultColourKey(ed, dev);
  if (IsLetterKey(ed, 'Q')) {
    MouseCall(dev, ed.mouseStub, 2);
    return Entry::ClearScreenConfirmation;
  }
  if (ed.keyPressed == kEscape) {
    MouseCall(dev, ed.mouseStub, 2);
    return Entry::ShowTitle;
  }
  NumpadColourKeys(ed, dev);
  NumpadDigitKeys(ed, dev);
  return Entry::NumpadPass;
}

}  // namespace tw
