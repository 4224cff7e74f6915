/*
 * Connects to the X display, stores the root window's size, then fetches that whole rectangle as
 * an image, so Open must succeed before Read; the destructor frees whichever of the two was
 * obtained.
 */
#include "display_pixels.h"

namespace tw::window {

DisplayPixels::~DisplayPixels() {
  if (image_) XDestroyImage(image_);
  if (display_) XCloseDisplay(display_);
}

bool DisplayPixels::Open() {
  display_ = XOpenDisplay(nullptr);
  if (!display_) return false;
  XWindowAttributes attributes;
  XGetWindowAttributes(display_, DefaultRootWindow(display_), &attributes);
  width_ = attributes.width;
  height_ = attributes.height;
  return true;
}

bool DisplayPixels::Read() {
  image_ = XGetImage(display_, DefaultRootWindow(display_), 0, 0, static_cast<unsigned>(width_),
                     static_cast<unsigned>(height_), AllPlanes, ZPixmap);
  return image_ != nullptr;
}

}  // namespace tw::window
