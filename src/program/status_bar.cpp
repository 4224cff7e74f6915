// The status bar, drawn again from the editor variables on every pass: the read-out at the left,
// the tool label with its size read-out and preview, and the picture frame below the bar.
// Nothing is compared with what is on the screen: text is printed over text, short labels are
// followed by a pad of "X" in colour 0, and fixed rectangles remove stale previews.
#include "program/status_bar.h"

#include <cstring>

#include "program/function_key_table.h"

namespace tw {

void StatusBarClear(Device& dev) {
  FillBox(dev, 0, 0, 639, 17, 0);
}

namespace {

struct Rect {
  int x1, y1, x2, y2;
};

struct StatusBarLayout {
  int labelColumn;
  int sizeColumnCircleSpray;
  int sizeColumnEraserBrush;
  int previewX, previewY;  // centre of the ellipse preview
  double previewRadius;
  int squareX, squareY;  // centre of the square preview
  Rect pencilClear;
  Rect labelClear;
  Rect periodicClear;
  Rect frame;
};

const StatusBarLayout& LayoutFor(const Device& dev) {
  // clang-format off
  static constexpr StatusBarLayout k13{
      .labelColumn = 16, .sizeColumnCircleSpray = 32, .sizeColumnEraserBrush = 31,
      .previewX = 310, .previewY = 6, .previewRadius = 7.0, .squareX = 310, .squareY = 7,
      .pencilClear = {300, 0, 319, 16}, .labelClear = {290, 0, 319, 16},
      .periodicClear = {290, 0, 319, 17}, .frame = {0, 18, 319, 199}};
  static constexpr StatusBarLayout k12{
      .labelColumn = 18, .sizeColumnCircleSpray = 30, .sizeColumnEraserBrush = 30,
      .previewX = 620, .previewY = 8, .previewRadius = 8.0, .squareX = 620, .squareY = 7,
      .pencilClear = {600, 0, 639, 16}, .labelClear = {600, 0, 639, 16},
      .periodicClear = {600, 0, 639, 17}, .frame = {0, 18, 639, 479}};
  static constexpr StatusBarLayout k9{
      .labelColumn = 18, .sizeColumnCircleSpray = 30, .sizeColumnEraserBrush = 30,
      .previewX = 620, .previewY = 8, .previewRadius = 8.0, .squareX = 620, .squareY = 7,
      .pencilClear = {600, 0, 639, 16}, .labelClear = {600, 0, 639, 16},
      .periodicClear = {600, 0, 639, 17}, .frame = {0, 18, 639, 349}};
  // clang-format on
  return PerEdition(dev.edition, k13, k12, k9);
}

void Clear(Device& dev, const Rect& r) {
  FillBox(dev, r.x1, r.y1, r.x2, r.y2, 0);
}

void Label(Editor& ed, Device& dev, const char* text) {
  SetLabelColour(ed, dev);
  MoveTextCursor(dev, 1, LayoutFor(dev).labelColumn);
  PrintText(dev, text, true);
}

// "X" characters in colour 0 that blank the cells after a short label.
void Pad(Device& dev, int column, const char* pad) {
  MoveTextCursor(dev, 1, column);
  SetTextColour(dev, 0);
  PrintText(dev, pad, true);
}

// The label clear, the label, then its pad right after it.
void ClearedLabel(Editor& ed, Device& dev, const char* text, const char* pad) {
  Clear(dev, LayoutFor(dev).labelClear);
  Label(ed, dev, text);
  Pad(dev, LayoutFor(dev).labelColumn + static_cast<int>(std::strlen(text)), pad);
}

void SizeReadout(Device& dev, int column, int size) {
  MoveTextCursor(dev, 1, column);
  PrintText(dev, "Size", false);
  PrintNumber(dev, size, true);
}

void SquarePreview(Editor& ed, Device& dev, int colour) {
  const StatusBarLayout& g = LayoutFor(dev);
  FillBox(dev, g.squareX - ed.brushSize, g.squareY - ed.brushSize, g.squareX + ed.brushSize,
          g.squareY + ed.brushSize, colour);
}

}  // namespace

void PrintReadoutNumbers(Editor& ed, Device& dev) {
  MoveTextCursor(dev, 1, 1);
  PrintNumber(dev, ed.mouseX, false);
  PrintNumber(dev, ed.mouseY, false);
  PrintNumber(dev, ed.drawColour, true);
}

void SetLabelColour(Editor& ed, Device& dev) {
  ed.labelColour = ed.drawColour == 0 ? 15 : ed.drawColour;
  SetTextColour(dev, ed.labelColour);
}

void DrawReadout(Editor& ed, Device& dev) {
  SetTextColour(dev, ed.drawColour);
  PrintReadoutNumbers(ed, dev);
  if (ed.drawColour == 0) {
    // Printed in colour 0 it cannot be seen; the second printing makes it readable.
    SetTextColour(dev, 15);
    PrintReadoutNumbers(ed, dev);
  }
}

void DrawToolLabel(Editor& ed, Device& dev) {
  const StatusBarLayout& g = LayoutFor(dev);
  const int L = g.labelColumn;
  // Each test reads currentTool when it is reached: a handler may change it in between.
  if (ed.currentTool == kToolPencil) {
    Clear(dev, g.pencilClear);
    Label(ed, dev, NameOfTool(kToolPencil));
  }
  ed.refreshCounter = SaturatingAdd(ed.refreshCounter, 1);
  if ((ed.currentTool == kToolCircle || ed.currentTool == kToolEraser) && ed.refreshCounter > 100) {
    Clear(dev, g.periodicClear);
    ed.refreshCounter = 0;
  }
  if (ed.currentTool == kToolCircle) {
    Label(ed, dev, NameOfTool(kToolCircle));
    SizeReadout(dev, g.sizeColumnCircleSpray, ed.toolSize);
    if (ed.aspect > 0.0f) {
      DrawEllipse(dev, g.previewX, g.previewY, g.previewRadius, ed.labelColour, ed.aspect);
    } else if (ed.aspect == 0.0f) {
      DrawEllipse(dev, g.previewX, g.previewY, g.previewRadius, ed.labelColour);
    }
  }
  if (ed.currentTool == kToolLine || ed.currentTool == kToolLineEnd) {
    ClearedLabel(ed, dev, NameOfTool(kToolLine), "XX");
  }
  if (ed.currentTool == kToolFill) {
    ClearedLabel(ed, dev, NameOfTool(kToolFill), "XX");
  }
  if (ed.currentTool == kToolSpray) {
    Clear(dev, g.labelClear);
    Label(ed, dev, NameOfTool(kToolSpray));
    SizeReadout(dev, g.sizeColumnCircleSpray, ed.spraySize);
    Pad(dev, L + 5, "XX");
  }
  if (ed.currentTool == kToolEraser) {
    Label(ed, dev, NameOfTool(kToolEraser));
    SizeReadout(dev, g.sizeColumnEraserBrush, ed.brushSize + 1);
    SquarePreview(ed, dev, 15);
  }
  if (ed.currentTool == kToolBrush) {
    Label(ed, dev, NameOfTool(kToolBrush));
    SizeReadout(dev, g.sizeColumnEraserBrush, ed.brushSize + 1);
    Pad(dev, L + 5, "X");
    // The 256-colour edition shows the brush in the drawing colour, the others in white.
    const int brushColour = PerEdition(dev.edition, static_cast<int>(ed.drawColour), 15, 15);
    SquarePreview(ed, dev, brushColour);
  }
  if (ed.currentTool == kToolText) {
    Label(ed, dev, NameOfTool(kToolText));
    Pad(dev, L + 4, "XX");
  }
  if (ed.currentTool == kToolBox) {
    ClearedLabel(ed, dev, NameOfTool(kToolBox), "XXX");
  }
  if (ed.currentTool == kToolCopy) {
    ClearedLabel(ed, dev, NameOfTool(kToolCopy), "XX");
  }
}

void DrawPasteLabel(Editor& ed, Device& dev) {
  ClearedLabel(ed, dev, "Paste", "XX");
}

void DrawPictureFrame(Editor& ed, Device& dev) {
  const Rect& f = LayoutFor(dev).frame;
  DrawBox(dev, f.x1, f.y1, f.x2, f.y2, ed.drawColour);
}

void UpdateNameDisplay(Editor& ed, Device& dev) {
  const int column = PerEdition(dev.edition, 23, 40, 43);
  if (IsLetterKey(ed, 'N')) ed.nameShown = SaturatingAdd(ed.nameShown, 1);
  if (ed.nameShown > 1) {
    // Printed once in the background colour, the name disappears.
    MoveTextCursor(dev, 1, column);
    SetTextColour(dev, 0);
    PrintText(dev, ed.pictureName, true);
    ed.nameShown = 0;
  }
  if (ed.nameShown == 1) {
    MoveTextCursor(dev, 1, column);
    SetTextColour(dev, ed.labelColour);
    PrintText(dev, ed.pictureName, true);
  }
}

}  // namespace tw
