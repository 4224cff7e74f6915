// An animated GIF read back through giflib for the tests: its size, colour table and loop, and
// each frame's rectangle, time and transparent colour, with the picture the frames make up to
// the last one (a transparent pixel leaves the one before), and, when asked for, after each.
#pragma once

#include <gif_lib.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace tw {

struct GifFrameRead {
  int left = 0, top = 0, width = 0, height = 0;
  int centiseconds = 0;
  int disposal = 0;
  bool local = false;            // a colour table of its own
  int transparent = -1;          // the colour number that leaves the pixel before, or -1
  bool usesTransparent = false;  // some pixel is transparent
  // Each edge of the rectangle holds a pixel the frame changes (the frame before it shown).
  bool tight = false;
};

struct GifRead {
  int width = 0, height = 0;
  std::vector<std::array<uint8_t, 3>> palette;
  bool loopsForever = false;
  std::vector<GifFrameRead> frames;
  std::vector<uint8_t> last;                // the picture after the last frame, width x height
  std::vector<std::vector<uint8_t>> steps;  // the picture after each frame, when asked for
  int TotalCentiseconds() const {
    int total = 0;
    for (const GifFrameRead& f : frames) total += f.centiseconds;
    return total;
  }
};

inline bool ReadGif(const std::string& path, GifRead& out, std::string& error,
                    bool keepSteps = false) {
  int code = 0;
  GifFileType* gif = DGifOpenFileName(path.c_str(), &code);
  if (!gif) {
    error = GifErrorString(code);
    return false;
  }
  if (DGifSlurp(gif) != GIF_OK) {
    error = GifErrorString(gif->Error);
    DGifCloseFile(gif, &code);
    return false;
  }
  out = GifRead{};
  out.width = gif->SWidth;
  out.height = gif->SHeight;
  if (gif->SColorMap) {
    for (int i = 0; i < gif->SColorMap->ColorCount; ++i) {
      const GifColorType& c = gif->SColorMap->Colors[i];
      out.palette.push_back({c.Red, c.Green, c.Blue});
    }
  }
  out.last.assign(static_cast<size_t>(out.width) * out.height, 0);
  for (int i = 0; i < gif->ImageCount; ++i) {
    const SavedImage& image = gif->SavedImages[i];
    for (int e = 0; e + 1 < image.ExtensionBlockCount; ++e) {
      const ExtensionBlock& block = image.ExtensionBlocks[e];
      const ExtensionBlock& next = image.ExtensionBlocks[e + 1];
      if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
          std::memcmp(block.Bytes, "NETSCAPE2.0", 11) == 0 && next.ByteCount == 3 &&
          next.Bytes[0] == 1 && next.Bytes[1] == 0 && next.Bytes[2] == 0) {
        out.loopsForever = true;
      }
    }
    GifFrameRead frame;
    const GifImageDesc& d = image.ImageDesc;
    frame.left = d.Left;
    frame.top = d.Top;
    frame.width = d.Width;
    frame.height = d.Height;
    frame.local = d.ColorMap != nullptr;
    GraphicsControlBlock control;
    if (DGifSavedExtensionToGCB(gif, i, &control) == GIF_OK) {
      frame.centiseconds = control.DelayTime;
      frame.disposal = control.DisposalMode;
      frame.transparent = control.TransparentColor;
    }
    bool top = false, bottom = false, leftEdge = false, rightEdge = false;
    for (int y = 0; y < d.Height; ++y) {
      for (int x = 0; x < d.Width; ++x) {
        const uint8_t p = image.RasterBits[static_cast<size_t>(y) * d.Width + x];
        uint8_t& q = out.last[static_cast<size_t>(d.Top + y) * out.width + d.Left + x];
        if (p == frame.transparent) {
          frame.usesTransparent = true;
          continue;
        }
        if (p != q || i == 0) {
          top = top || y == 0;
          bottom = bottom || y == d.Height - 1;
          leftEdge = leftEdge || x == 0;
          rightEdge = rightEdge || x == d.Width - 1;
        }
        q = p;
      }
    }
    frame.tight = top && bottom && leftEdge && rightEdge;
    out.frames.push_back(frame);
    if (keepSteps) out.steps.push_back(out.last);
  }
  DGifCloseFile(gif, &code);
  return true;
}

}  // namespace tw
