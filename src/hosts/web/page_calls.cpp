// The calls into the page script, each through the contract's TINTWELL_PAGE_JS; pointers are
// offsets into the module's memory.
#include "hosts/web/page_calls.h"

#include <emscripten.h>

#include <cstring>

#include "hosts/web/page_contract.h"

namespace tw::web {
namespace {

// clang-format off
TINTWELL_PAGE_JS(void, JsStageOfPage, stage, (double* out), {
  const box = stage();
  const at = out >> 3;
  HEAPF64[at] = box.left;
  HEAPF64[at + 1] = box.top;
  HEAPF64[at + 2] = box.width;
  HEAPF64[at + 3] = box.height;
  HEAPF64[at + 4] = box.ratio;
  HEAPF64[at + 5] = box.wholeOnly ? 1 : 0;
});

// The pixels are a view straight onto the module's memory, not a copy, so they are what stands at
// `frame` when the page reads them. Each is four bytes: a 320 x 200 frame spans 256,000 bytes. The
// page takes the ratio before the shown size, unlike the C++ side, so the two argument lists must
// not be lined up by position.
TINTWELL_PAGE_JS(void, JsShowFrame, showFrame, (const uint32_t* frame, int width, int height,
                 int left, int top, int shownW, int shownH, double ratio), {
  const pixels = new Uint8ClampedArray(HEAPU8.buffer, frame, width * height * 4);
  showFrame(pixels, width, height, left, top, ratio, shownW, shownH);
});

// A height of 0 or less gives the page null instead of pixels, and `frame` is then not looked at;
// the position and sizes still go through.
TINTWELL_PAGE_JS(void, JsShowBand, showBand, (const uint32_t* frame, int width, int height,
                 int left, int top, int shownW, int shownH, double ratio), {
  const pixels = height > 0 ? new Uint8ClampedArray(HEAPU8.buffer, frame, width * height * 4) : null;
  showBand(pixels, width, height, left, top, ratio, shownW, shownH);
});

// The page's wait() gives a promise, and `await` needs an async function around it, hence the
// other macro.
TINTWELL_PAGE_ASYNC_JS(void, JsWaitOnPage, wait, (double ms), {
  await wait(ms);
});

TINTWELL_PAGE_JS(void, JsWakePage, wake, (), {
  wake();
});

// The next command, {command, name, saveFirst, image}: its number is returned (-1 when none
// waits), saveFirst written as 0 or 1, and the name and the image copied into the room the host
// makes for exactly what the page gives (TintwellCommandNameRoom, TintwellCommandImageRoom).
TINTWELL_PAGE_JS(int, JsTakePageCommand, takeCommand, (void* entry, int* saveFirst), {
  const taken = takeCommand();
  if (!taken) return -1;
  HEAP32[saveFirst >> 2] = taken.saveFirst ? 1 : 0;
  if (typeof taken.name === "string") {
    // lengthBytesUTF8 leaves out the end's 0, so one byte is added for it: "é.pic" is 6 bytes in
    // UTF-8 and asks for 7.
    const bytes = lengthBytesUTF8(taken.name) + 1;
    // The room is made while the arguments are worked out, so the pointer handed to stringToUTF8
    // is already that of the resized name.
    stringToUTF8(taken.name, _TintwellCommandNameRoom(entry, bytes), bytes);
  }
  const image = taken.image;
  if (image) {
    // -1 says there is no palette at all; a palette of length 0 stays 0, which counts as a palette
    // image and is refused for its size.
    const paletteBytes = image.palette ? image.palette.length : -1;
    // The order is that of TintwellCommandImageRoom's parameters after `entry`.
    const sizes = [image.width, image.height, image.data.length, paletteBytes];
    if (_TintwellCommandImageRoom(entry, ...sizes)) {
      // Both pointers are asked for only after the room is made, since sizing the buffers can move
      // them. HEAPU8 is likewise read afresh below, because an allocation that grows the memory
      // replaces it.
      const data = _TintwellCommandImageData(entry);
      const palette = _TintwellCommandImagePalette(entry);
      HEAPU8.set(image.data, data);
      // Without a palette there is nothing to read from, and set() on a missing one would throw.
      if (paletteBytes > 0) HEAPU8.set(image.palette, palette);
    }
  }
  return taken.command;
});

// slice() copies the bytes, so the page's array stays good after the C++ string has gone or the
// memory has grown.
TINTWELL_PAGE_JS(void, JsHandOutPictureFile, handOutPictureFile, (const char* bytes, int size,
                 const char* name), {
  handOutPictureFile(HEAPU8.slice(bytes, bytes + size), UTF8ToString(name));
});

// One byte a pixel, and three for each palette colour: 16 colours copy 48 bytes. Both arrays are
// copies the page may keep.
TINTWELL_PAGE_JS(void, JsHandOutScreenshot, handOutScreenshot, (const uint8_t* pixels, int width,
                 int height, const uint8_t* palette, int colours, const char* name, bool share), {
  handOutScreenshot({
    indices: HEAPU8.slice(pixels, pixels + width * height), width, height,
    palette: HEAPU8.slice(palette, palette + colours * 3), name: UTF8ToString(name), share});
});

TINTWELL_PAGE_JS(void, JsHandOutCopy, handOutCopy, (const uint8_t* pixels, int width, int height,
                 const uint8_t* palette, int colours), {
  handOutCopy({
    indices: HEAPU8.slice(pixels, pixels + width * height), width, height,
    palette: HEAPU8.slice(palette, palette + colours * 3)});
});

TINTWELL_PAGE_JS(int, JsScreenshotNameFree, screenshotNameFree, (const char* name), {
  return screenshotNameFree(UTF8ToString(name)) ? 1 : 0;
});

// A negative size stands for no file and reaches the page as null; a size of 0 would be an empty
// array instead.
TINTWELL_PAGE_JS(void, JsAnswerOpenedImage, openedImageAnswered, (const char* bytes, int size,
                 const char* error), {
  openedImageAnswered(size >= 0 ? HEAPU8.slice(bytes, bytes + size) : null, UTF8ToString(error));
});

// `pixels` goes over as a bare offset, with no view or copy made here, so it means something only
// while that memory holds the screen.
TINTWELL_PAGE_JS(void, JsPublishScreen, publishScreen, (const uint8_t* pixels, int width,
                 int height), {
  publishScreen(pixels, width, height);
});

TINTWELL_PAGE_JS(void, JsShowPageTitle, showTitle, (const char* title, bool unsaved), {
  showTitle(UTF8ToString(title), unsaved);
});

TINTWELL_PAGE_JS(bool, JsPictureRefused, pictureRefused, (const char* name), {
  return pictureRefused(UTF8ToString(name));
});

TINTWELL_PAGE_JS(void, JsOpenFailed, openFailed, (const char* message), {
  openFailed(UTF8ToString(message));
});

TINTWELL_PAGE_JS(void, JsReportHeldWork, reportHeldWork, (bool holds, const char* name), {
  reportHeldWork(holds, UTF8ToString(name));
});

TINTWELL_PAGE_JS(void, JsKeepRecoveryCopy, keepRecoveryCopy, (const char* bytes, int size,
                 const char* name), {
  keepRecoveryCopy(HEAPU8.slice(bytes, bytes + size), UTF8ToString(name));
});

TINTWELL_PAGE_JS(void, JsDropRecoveryCopy, dropRecoveryCopy, (), {
  dropRecoveryCopy();
});

TINTWELL_PAGE_JS(void, JsAskEnd, askEnd, (const char* name), {
  askEnd(UTF8ToString(name));
});

// The page gets the counter's place in memory, not its value, so the counter has to stay where it
// is for as long as the page reads it.
TINTWELL_PAGE_JS(void, JsPublishTickCount, publishTickCount, (const uint32_t* ticks), {
  publishTickCount(ticks);
});

TINTWELL_PAGE_JS(void, JsReadingLine, readingLine, (bool reading), {
  readingLine(reading);
});

TINTWELL_PAGE_JS(void, JsShowTool, showTool, (int tool, bool numpad), {
  showTool(tool, numpad);
});

TINTWELL_PAGE_JS(void, JsToggleFullScreen, toggleFullScreen, (), {
  toggleFullScreen();
});

TINTWELL_PAGE_JS(void, JsProgramEnded, programEnded, (), {
  programEnded();
});

// The page is given a function that holds on to `host` and may call it after this call has
// returned; the host must still exist whenever it does.
TINTWELL_PAGE_JS(void, JsOfferPictureAsItStands, offerPictureAsItStands, (void* host), {
  offerPictureAsItStands(() => _TintwellHandOutPictureAsItStands(host));
});
// clang-format on

}  // namespace

PageStage StageOfPage() {
  // Filled by the script in the order left, top, width, height, ratio, whole-only. The script
  // finds the slots by dividing the address by 8, which the alignment of a double allows.
  double out[6] = {0, 0, 0, 0, 1, 0};
  JsStageOfPage(out);
  return {out[0], out[1], out[2], out[3], out[4], out[5]};
}

void ShowFrameOnPage(const uint32_t* frame, int width, int height, int left, int top, int shownW,
                     int shownH, double ratio) {
  JsShowFrame(frame, width, height, left, top, shownW, shownH, ratio);
}

void ShowBandOnPage(const uint32_t* frame, int width, int height, int left, int top, int shownW,
                    int shownH, double ratio) {
  JsShowBand(frame, width, height, left, top, shownW, shownH, ratio);
}

void WaitOnPage(double ms) {
  JsWaitOnPage(ms);
}

void WakePage() {
  JsWakePage();
}

// The entry's address travels through the script as a plain pointer and comes back to the
// Tintwell...Room functions, which fill its name and image before the command's number is
// returned.
bool TakePageCommand(PageCommandEntry& entry) {
  // Cleared first, so that a command without a name or image does not show those of the one
  // before.
  entry = PageCommandEntry{};
  int saveFirst = 0;
  entry.number = JsTakePageCommand(&entry, &saveFirst);
  entry.saveFirst = saveFirst != 0;
  // The room counted the end's 0 as part of the string: "cat.pic" arrives with a size of 8 and is
  // cut to 7. A name never given stays empty.
  entry.name.resize(std::strlen(entry.name.c_str()));  // the end's 0
  return entry.number >= 0;
}

void HandOutPictureFile(const std::string& bytes, const std::string& name) {
  JsHandOutPictureFile(bytes.data(), static_cast<int>(bytes.size()), name.c_str());
}

void HandOutScreenshot(const uint8_t* pixels, int width, int height,
                       const std::vector<uint8_t>& palette, const std::string& name, bool share) {
  // The palette is a flat run of bytes, so its size over 3 is the number of colours.
  JsHandOutScreenshot(pixels, width, height, palette.data(), static_cast<int>(palette.size() / 3),
                      name.c_str(), share);
}

void HandOutCopy(const uint8_t* pixels, int width, int height,
                 const std::vector<uint8_t>& palette) {
  JsHandOutCopy(pixels, width, height, palette.data(), static_cast<int>(palette.size() / 3));
}

bool ScreenshotNameFree(const std::string& name) {
  return JsScreenshotNameFree(name.c_str()) != 0;
}

void AnswerOpenedImage(const std::string& pictureFile, const std::string& error) {
  // Any error text makes the size -1, and the page then gets null whatever `pictureFile` holds.
  JsAnswerOpenedImage(pictureFile.data(), error.empty() ? static_cast<int>(pictureFile.size()) : -1,
                      error.c_str());
}

void PublishScreen(const uint8_t* pixels, int width, int height) {
  JsPublishScreen(pixels, width, height);
}

void ShowPageTitle(const char* title, bool unsaved) {
  JsShowPageTitle(title, unsaved);
}

bool PictureRefusedByStorage(const std::string& fileName) {
  return JsPictureRefused(fileName.c_str());
}

void TellPageOpenFailed(const std::string& message) {
  JsOpenFailed(message.c_str());
}

void ReportHeldWork(bool holds, const std::string& name) {
  JsReportHeldWork(holds, name.c_str());
}

void KeepRecoveryCopy(const std::string& pictureFile, const std::string& pictureName) {
  JsKeepRecoveryCopy(pictureFile.data(), static_cast<int>(pictureFile.size()), pictureName.c_str());
}

void DropRecoveryCopy() {
  JsDropRecoveryCopy();
}

void AskPageAboutEnd(const std::string& pictureName) {
  JsAskEnd(pictureName.c_str());
}

void PublishTickCount(const uint32_t* ticks) {
  JsPublishTickCount(ticks);
}

void TellPageReadingLine(bool reading) {
  JsReadingLine(reading);
}

void TellPageTool(int tool, bool numpad) {
  JsShowTool(tool, numpad);
}

void ToggleFullScreen() {
  JsToggleFullScreen();
}

void TellPageProgramEnded() {
  JsProgramEnded();
}

void OfferPictureAsItStands(void* host) {
  JsOfferPictureAsItStands(host);
}

}  // namespace tw::web

// The room the page's command takes for what it carries (JsTakePageCommand): the name's bytes with
// the end's 0, and the image's data and palette. Every length the page gives is checked here
// before a byte is copied: the page copies exactly what room was made for, or nothing (and the
// image is then refused).
extern "C" {

EMSCRIPTEN_KEEPALIVE char* TintwellCommandNameRoom(void* entry, int bytes) {
  // At least one zero byte is kept even for a length of 0 or less, so there is a valid place to
  // point to and the name still ends.
  std::string& name = static_cast<tw::web::PageCommandEntry*>(entry)->name;
  name.assign(static_cast<size_t>(bytes > 0 ? bytes : 1), '\0');
  return name.data();
}

EMSCRIPTEN_KEEPALIVE int TintwellCommandImageRoom(void* entry, int width, int height, int dataBytes,
                                                  int paletteBytes) {
  auto& taken = *static_cast<tw::web::PageCommandEntry*>(entry);
  // Set before the sizes are checked, so a refused image still counts as one that came with the
  // command, with `imageFits` false. For 320 x 200, the data must be 64,000 bytes with a palette
  // or 192,000 without.
  taken.hasImage = true;
  taken.imageFits =
      tw::web::MakeRoomForOpenedImage({width, height, dataBytes, paletteBytes}, taken.image);
  return taken.imageFits ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE uint8_t* TintwellCommandImageData(void* entry) {
  tw::web::OpenedImage& image = static_cast<tw::web::PageCommandEntry*>(entry)->image;
  // Only one of the two buffers has room, chosen by `indexed`; Rgb is exactly three bytes, so the
  // page's bytes can land directly in the pixels.
  return image.indexed ? image.indices.data() : reinterpret_cast<uint8_t*>(image.pixels.data());
}

EMSCRIPTEN_KEEPALIVE uint8_t* TintwellCommandImagePalette(void* entry) {
  tw::web::OpenedImage& image = static_cast<tw::web::PageCommandEntry*>(entry)->image;
  // With no palette the vector is empty and this pointer must not be written through; the script
  // copies only when the palette has bytes.
  return reinterpret_cast<uint8_t*>(image.palette.data());
}

}  // extern "C"
