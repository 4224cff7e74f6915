// A timelapse's frames, for the tests that run the programs: prints the GIF's size, its frames'
// times and whether it loops, and writes the picture after its last frame as an indexed PNG.
//   tintwell_gif_frames FILE.gif [LAST.png]   exit status 0, or 2 when FILE cannot be read
#include "gif_frames.h"

#include <cstdio>
#include <string>

#include "hosts/png/png_shot.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: tintwell_gif_frames FILE.gif [LAST.png]\n");
    return 2;
  }
  tw::GifRead gif;
  std::string error;
  if (!tw::ReadGif(argv[1], gif, error)) {
    std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
    return 2;
  }
  std::printf("size %dx%d\nframes %zu\nloops %s\ncentiseconds", gif.width, gif.height,
              gif.frames.size(), gif.loopsForever ? "yes" : "no");
  for (const tw::GifFrameRead& frame : gif.frames) std::printf(" %d", frame.centiseconds);
  std::printf("\n");
  if (argc == 3) {
    const tw::IndexedImage image{gif.width, gif.height, gif.last, gif.palette};
    if (!tw::WriteIndexedPng(argv[2], image, error)) {
      std::fprintf(stderr, "%s: %s\n", argv[2], error.c_str());
      return 2;
    }
  }
  return 0;
}
