// The arrow keys that change the sizes and the ellipse aspect, and the clamps that keep all four
// values in range on every pass. aspect is single precision throughout: each step adds the float
// nearest to 0.1 and is stored as a float, so three Right then three Left presses leave about
// 1.49e-8, not 0.
#include "devices/device.h"
#include "tools/tools.h"

namespace tw {
namespace {

struct Rect {
  int x1, y1, x2, y2;
};

// The preview area as the two clears cover it: after an aspect key, and after a size decrease of
// Eraser or Brush.
struct PreviewClears {
  Rect afterAspect;
  Rect afterShrink;
};

const PreviewClears& ClearsFor(const Device& dev) {
  static constexpr PreviewClears k13{{290, 0, 319, 16}, {290, 0, 319, 16}};
  static constexpr PreviewClears k16Colour{{600, 0, 639, 16}, {590, 0, 639, 18}};
  return PerEdition(dev.edition, k13, k16Colour, k16Colour);
}

void ClearPreviewArea(Device& dev, const Rect& r) {
  FillBox(dev, r.x1, r.y1, r.x2, r.y2, 0);
}

constexpr float kAspectStep = 0.1f;
constexpr float kAspectMax = 2.9f;

}  // namespace

void SizeAndAspectKeys(Editor& ed, Device& dev) {
  const std::string& key = ed.keyPressed;
  const bool up = key == ExtendedKey(72);
  const bool down = key == ExtendedKey(80);
  const bool right = key == ExtendedKey(77);
  const bool left = key == ExtendedKey(75);
  const PreviewClears& clears = ClearsFor(dev);

  if (up && ed.currentTool == kToolCircle) ed.toolSize = SaturatingAdd(ed.toolSize, 1);
  if (down && ed.currentTool == kToolCircle) ed.toolSize = SaturatingAdd(ed.toolSize, -1);
  if (right && ed.currentTool == kToolCircle) {
    ed.aspect = static_cast<float>(ed.aspect + kAspectStep);
    ClearPreviewArea(dev, clears.afterAspect);
  }
  if (left && ed.currentTool == kToolCircle) {
    ed.aspect = static_cast<float>(ed.aspect - kAspectStep);
    ClearPreviewArea(dev, clears.afterAspect);
  }
  if (up && ed.currentTool == kToolSpray) ed.spraySize = SaturatingAdd(ed.spraySize, 1);
  if (down && ed.currentTool == kToolSpray) ed.spraySize = SaturatingAdd(ed.spraySize, -1);
  if (up && ed.currentTool == kToolEraser) ed.brushSize = SaturatingAdd(ed.brushSize, 1);
  if (down && ed.currentTool == kToolEraser) {
    ed.brushSize = SaturatingAdd(ed.brushSize, -1);
    ClearPreviewArea(dev, clears.afterShrink);
  }
  if (up && ed.currentTool == kToolBrush) ed.brushSize = SaturatingAdd(ed.brushSize, 1);
  if (down && ed.currentTool == kToolBrush) {
    ed.brushSize = SaturatingAdd(ed.brushSize, -1);
    ClearPreviewArea(dev, clears.afterShrink);
  }

  ClampSizes(ed);
}

void ClampSizes(Editor& ed) {
  if (ed.aspect > kAspectMax) ed.aspect = kAspectMax;
  if (ed.aspect < 0.0f) ed.aspect = 0.0f;
  if (ed.toolSize < 1) ed.toolSize = 1;
  if (ed.toolSize > 300) ed.toolSize = 300;
  if (ed.spraySize < 1) ed.spraySize = 1;
  if (ed.spraySize > 75) ed.spraySize = 75;
  if (ed.brushSize < 0) ed.brushSize = 0;
  if (ed.brushSize > 9) ed.brushSize = 9;
}

}  // namespace tw
