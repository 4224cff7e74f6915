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

void Plot(Device& dev, long long x, long long y, uint8_t c) {
  if (x >= 0 && y >= 0 && x < dev.width && y < dev.height) {
    dev.pixels[static_cast<size_t>(y) * dev.width + static_cast<size_t>(x)] = c;
  }
}

// The four mirror images of (dx, dy) around the centre.
void Plot4(Device& dev, long long cx, long long cy, long long dx, long long dy, uint8_t c) {
  Plot(dev, cx + dx, cy + dy, c);
  Plot(dev, cx - dx, cy + dy, c);
  Plot(dev, cx + dx, cy - dy, c);
  Plot(dev, cx - dx, cy - dy, c);
}

// The outline with whole radii a (x) and b (y). Each column of the quarter gets the pixel nearest
// the curve, and so does each row; together they leave no gap where the curve is steep or flat.
void Outline(Device& dev, long long cx, long long cy, long long a, long long b, uint8_t c) {
  if (a == 0 || b == 0) {
    for (long long dx = 0; dx <= a; ++dx) Plot4(dev, cx, cy, dx, 0, c);
    for (long long dy = 0; dy <= b; ++dy) Plot4(dev, cx, cy, 0, dy, c);
    return;
  }
  const double a2 = static_cast<double>(a) * static_cast<double>(a);
  const double b2 = static_cast<double>(b) * static_cast<double>(b);
  for (long long dx = 0; dx <= a; ++dx) {
    const double d = static_cast<double>(dx);
    const double y = std::sqrt(b2 * (a2 - d * d)) / static_cast<double>(a);
    Plot4(dev, cx, cy, dx, static_cast<long long>(std::floor(y + 0.5)), c);
  }
  for (long long dy = 0; dy <= b; ++dy) {
    const double d = static_cast<double>(dy);
    const double x = std::sqrt(a2 * (b2 - d * d)) / static_cast<double>(b);
    Plot4(dev, cx, cy, static_cast<long long>(std::floor(x + 0.5)), dy, c);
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
  Outline(dev, x, y, static_cast<long long>(std::round(rx)), static_cast<long long>(std::round(ry)),
          c);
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
