// The title screen and its menu.
#include "devices/mouse.h"
#include "editor/editor.h"
#include "shell/program.h"

namespace tw {
namespace {

constexpr const char* kCreditLine = "(c) 2026 the Tintwell contributors";

struct Box {
  int x1, y1, x2, y2;
};
// A hit rectangle: x and y must lie strictly between the bounds.
struct Hit {
  // With New at {142, 167, 62, 71}, x from 143 to 166 and y from 63 to 70 hit; the bounds
  // themselves miss.
  int xLow, xHigh, yLow, yHigh;
};

// Boxes and hit rectangles are in pixels, the other positions in text rows and columns. Nothing
// derives one from the other, so moving firstItemRow or itemColumn means moving the four
// rectangles too.
struct TitleLayout {
  int titleColumn;
  int creditRow, creditColumn;
  Box inner, middle, outer;
  int firstItemRow;  // New; Load, List and Exit follow every second row
  int itemColumn;
  Hit newItem, loadItem, listItem, exitItem;
};

// The layouts are static so that the reference handed out can outlive the call. PerEdition takes
// them in the order 13, 12, 9; all share one type, so a swap would still compile.
const TitleLayout& LayoutFor(const EditionProfile& edition) {
  // clang-format off
  static constexpr TitleLayout k13{
      .titleColumn = 12, .creditRow = 22, .creditColumn = 4,
      .inner = {110, 50, 205, 135}, .middle = {108, 48, 207, 137}, .outer = {106, 46, 209, 139},
      .firstItemRow = 9, .itemColumn = 19,
      .newItem = {142, 167, 62, 71}, .loadItem = {142, 176, 78, 87},
      .listItem = {142, 176, 94, 103}, .exitItem = {142, 176, 110, 119}};
  static constexpr TitleLayout k12{
      .titleColumn = 33, .creditRow = 28, .creditColumn = 24,
      .inner = {280, 150, 355, 315}, .middle = {278, 148, 357, 317}, .outer = {276, 146, 359, 319},
      .firstItemRow = 12, .itemColumn = 39,
      .newItem = {300, 330, 177, 188}, .loadItem = {300, 338, 209, 220},
      .listItem = {300, 338, 241, 253}, .exitItem = {300, 338, 273, 285}};
  static constexpr TitleLayout k9{
      .titleColumn = 32, .creditRow = 22, .creditColumn = 24,
      .inner = {280, 100, 355, 220}, .middle = {277, 98, 358, 222}, .outer = {274, 96, 361, 224},
      .firstItemRow = 9, .itemColumn = 39,
      .newItem = {302, 327, 111, 124}, .loadItem = {302, 336, 139, 151},
      .listItem = {302, 336, 167, 179}, .exitItem = {302, 336, 196, 207}};
  // clang-format on
  return PerEdition(edition, k13, k12, k9);
}

// This tests a state, not a new press: a button already held when the menu is first polled chooses
// at once. Left together with another button is not 1 and chooses nothing.
bool Chosen(const Editor& ed, const Hit& hit) {
  return ed.mouseX > hit.xLow && ed.mouseX < hit.xHigh && ed.mouseY > hit.yLow &&
         ed.mouseY < hit.yHigh && ed.mouseButtons == 1;
}

// ShowTitle runs this on each visit, so coming back to the title drops the colour, tool and sizes
// in use. The brushSize of 75 lies above the range of ClampSizes, which lowers it to 9.
void SetEditorDefaults(Editor& ed) {
  ed.drawColour = 1;
  ed.toolSize = 10;
  ed.currentTool = kToolPencil;
  ed.spraySize = 5;
  ed.brushSize = 75;
  ed.nameShown = 0;
  ed.aspect = 0.0f;
  ed.refreshCounter = 0;
}

}  // namespace

// The point comes from the same rectangles that RunTitleMenu tests, so it follows when one moves.
// New in edition 13 gives (142 + 167) / 2 = 154 and (62 + 71) / 2 = 66, both strictly inside.
ScreenPoint TitleMenuPoint(const EditionProfile& edition, TitleItem item) {
  const TitleLayout& layout = LayoutFor(edition);
  const Hit& hit = item == TitleItem::kNew    ? layout.newItem
                   : item == TitleItem::kLoad ? layout.loadItem
                   : item == TitleItem::kList ? layout.listItem
                                              : layout.exitItem;
  return {(hit.xLow + hit.xHigh) / 2, (hit.yLow + hit.yHigh) / 2};
}

Entry ShowTitle(Editor& ed, Device& dev) {
  EndErrorHandling(dev);  // the handling of a missing file ends here
  const TitleLayout& layout = LayoutFor(dev.edition);
  ArmToolTraps(ed, dev, 12);
  ClearScreen(dev);
  SetTextColour(dev, 11);
  MoveTextCursor(dev, 3, layout.titleColumn);
  PrintText(dev, dev.edition.titleLine, true);
  MoveTextCursor(dev, layout.creditRow, layout.creditColumn);
  PrintText(dev, kCreditLine, true);
  DrawBox(dev, layout.inner.x1, layout.inner.y1, layout.inner.x2, layout.inner.y2, 10);
  DrawBox(dev, layout.middle.x1, layout.middle.y1, layout.middle.x2, layout.middle.y2, 2);
  DrawBox(dev, layout.outer.x1, layout.outer.y1, layout.outer.x2, layout.outer.y2, 11);
  SetTextColour(dev, 13);
  const char* items[] = {"New", "Load", "List", "Exit"};
  for (int i = 0; i < 4; ++i) {
    // Edition 13 puts the words on rows 9, 11, 13 and 15. Their order must match the hit
    // rectangles, which are tested separately.
    MoveTextCursor(dev, layout.firstItemRow + 2 * i, layout.itemColumn);
    PrintText(dev, items[i], true);
  }
  // Reset comes first because it leaves the pointer hidden; then the pointer is shown, over the
  // finished screen. Function 3 goes last so that the stub is ready for MouseStatus in
  // RunTitleMenu.
  MouseCall(dev, ed.mouseStub, 0);
  MouseCall(dev, ed.mouseStub, 1);
  MouseCall(dev, ed.mouseStub, 3);
  SetEditorDefaults(ed);
  return Entry::RunTitleMenu;
}

// Polls once and names itself as the next entry, so the waiting is done by the dispatch loop. A
// click wins over a key: when an item is chosen, ReadKey is not reached.
Entry RunTitleMenu(Editor& ed, Device& dev) {
  const TitleLayout& layout = LayoutFor(dev.edition);
  // This call takes mouseY ahead of mouseX.
  MouseStatus(dev, ed.mouseStub, ed.mouseY, ed.mouseX, ed.mouseButtons);
  if (Chosen(ed, layout.newItem)) return Entry::AskNewName;
  if (Chosen(ed, layout.loadItem)) return Entry::AskLoadName;
  if (Chosen(ed, layout.listItem)) return Entry::ListPictures;
  if (Chosen(ed, layout.exitItem)) return Entry::Exit;
  ed.keyPressed = ReadKey(dev);
  if (ed.keyPressed == "\x1b") return Entry::Exit;
  return Entry::RunTitleMenu;
}

}  // namespace tw
