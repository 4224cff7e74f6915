// Temporary bodies until the drawing primitives land; removed by the drawing work.
#include "devices/device.h"
namespace tw {
void SetPixel(Device& dev, int x, int y) { SetPixel(dev, x, y, dev.textColour); }
// The step boundary comes before the pixel is stored, so each call passes one, and the overload
// without a colour gets its own through here.
void SetPixel(Device& dev, int x, int y, int c) { StepBoundary(dev); PutPixel(dev, x, y, ScreenColour(dev, c)); }
// Pixels lie row by row, so with a width of 320 the point (5, 2) is at 645; the bounds check comes
// before the index is used, and a point off the screen gives -1.
int GetPixel(Device& dev, int x, int y) { StepBoundary(dev); return OnScreen(dev, x, y) ? dev.pixels[y * dev.width + x] : -1; }
void DrawLine(Device&, int, int, int, int, int) {}
void DrawBox(Device& dev, int x1, int y1, int x2, int y2, int c) {
  // Corners may come in either order and both ends are drawn.
  for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x) { SetPixel(dev, x, y1, c); SetPixel(dev, x, y2, c); }
  for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) { SetPixel(dev, x1, y, c); SetPixel(dev, x2, y, c); }
}
// Calls PutPixel directly, so unlike DrawBox it makes no StepBoundary call per pixel.
void FillBox(Device& dev, int x1, int y1, int x2, int y2, int c) {
  for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y)
    for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x) PutPixel(dev, x, y, ScreenColour(dev, c));
}
void DrawEllipse(Device&, int, int, double, int) {}
void DrawEllipse(Device&, int, int, double, int, double) {}
void FloodFill(Device&, int, int, int, int) {}
// Leaves the caller's span as it was.
void GetBlock(Device&, int, int, int, int, std::span<int16_t>) {}
void PutBlock(Device&, int, int, std::span<const int16_t>) {}
// Four bytes plus one a pixel: 10 by 5 gives 54.
long BlockBytes(const Device&, int w, int h) { return 4L + w * h; }
}  // namespace tw
