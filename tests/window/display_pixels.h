// The whole X display read at once, for the tools that look at what the display shows: the
// connection and the image are given back when it goes.
#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace tw::window {

class DisplayPixels {
 public:
  DisplayPixels() = default;
  DisplayPixels(const DisplayPixels&) = delete;
  DisplayPixels& operator=(const DisplayPixels&) = delete;
  ~DisplayPixels();

  // Opens the display DISPLAY names and learns its size; false when there is none.
  bool Open();
  // Reads every pixel of the display as it is now; false when it cannot be read.
  bool Read();

  int width() const { return width_; }
  int height() const { return height_; }
  // The pixel read at (x, y), as 0xRRGGBB.
  unsigned long At(int x, int y) const { return XGetPixel(image_, x, y) & 0xFFFFFFul; }

 private:
  Display* display_ = nullptr;
  XImage* image_ = nullptr;
  int width_ = 0, height_ = 0;
};

}  // namespace tw::window
