// Ellipse outlines. The aspect is the y radius over the x radius: below 1 the x radius is the
// given radius, above 1 the y radius is. Without an aspect the shape is the one that looks round
// on the edition's monitor. Radii are rounded to whole pixels; an ellipse whose smaller radius
// rounds to 0 is a straight run across its larger diameter, and one whose radii both round to 0
// is its centre pixel.
#include <cmath>
#include <cstdint>

#include "devices/device.h"

namespace tw {

namespace {

// Radii beyond this are refused: nothing of such an ellipse could be seen on any screen of ours,
// and walking its outline would take a very long time.
constexpr double kMaxRadius = 32767.0;

double DefaultAspect(const Device& dev) {
  return dev.edition.circleAspect;
}

// The screen as the outline plots on it, read once from the device: the pixel stores could
// otherwise alias the device's own fields, which would then be read again for every pixel.
struct Canvas {
  uint8_t* pixels;
  long long width;
  long long height;
  uint8_t c;

  void Plot(long long x, long long y) const {
    if (x >= 0 && y >= 0 && x < width && y < height) pixels[y * width + x] = c;
  }
  // The four mirror images of (dx, dy) around the centre.
  void Plot4(long long cx, long long cy, long long dx, long long dy) const {
    Plot(cx + dx, cy + dy);
    Plot(cx - dx, cy + dy);
    Plot(cx + dx, cy - dy);
    Plot(cx - dx, cy - dy);
  }
};

// Rounds a value of at least 0 to the nearest whole number, halves up: floor(v + 0.5), which for
// such values is the truncation of v + 0.5.
long long RoundHalfUp(double v) {
  return static_cast<long long>(v + 0.5);  // NOLINT(bugprone-incorrect-roundings): v >= 0
}

// The outline with whole radii a (x) and b (y). Each column of the quarter gets the pixel nearest
// the curve, and so does each row; together they leave no gap where the curve is steep or flat.
void Outline(const Canvas& canvas, long long cx, long long cy, long long a, long long b) {
  if (a == 0 || b == 0) {
    for (long long dx = 0; dx <= a; ++dx) canvas.Plot4(cx, cy, dx, 0);
    for (long long dy = 0; dy <= b; ++dy) canvas.Plot4(cx, cy, 0, dy);
    return;
  }
  const double a2 = static_cast<double>(a) * static_cast<double>(a);
  const double b2 = static_cast<double>(b) * static_cast<double>(b);
  for (long long dx = 0; dx <= a; ++dx) {
    const double d = static_cast<double>(dx);
    const double y = std::sqrt(b2 * (a2 - d * d)) / static_cast<double>(a);
    canvas.Plot4(cx, cy, dx, RoundHalfUp(y));
  }
  for (long long dy = 0; dy <= b; ++dy) {
    const double d = static_cast<double>(dy);
    const double x = std::sqrt(a2 * (b2 - d * d)) / static_cast<double>(b);
    canvas.Plot4(cx, cy, RoundHalfUp(x), dy);
  }
}

void Ellipse(Device& dev, int x, int y, double radius, int colour, double aspect) {
  const uint8_t c = ScreenColour(dev, colour);
  const double r = std::fabs(radius);
  const double k = std::fabs(aspect);
  if (std::isnan(r) || std::isnan(k) || r > kMaxRadius) {
    RaiseError(dev, kIllegalFunctionCall);
    return;
  }
  double rx = r;
  double ry = r;
  if (k < 1.0) ry = r * k;
  if (k > 1.0) rx = r / k;
  // std::round rounds halves away from zero.
  const Canvas canvas{dev.pixels.data(), dev.width, dev.height, c};
  Outline(canvas, x, y, static_cast<long long>(std::round(rx)),
          static_cast<long long>(std::round(ry)));
}

}  // namespace

void DrawEllipse(Device& dev, int x, int y, double radius, int colour) {
  StepBoundary(dev);
  Ellipse(dev, x, y, radius, colour, DefaultAspect(dev));
}

void DrawEllipse(Device& dev, int x, int y, double radius, int colour, double aspect) {
  StepBoundary(dev);
  Ellipse(dev, x, y, radius, colour, aspect);
}

}  // namespace tw
