// The calls into the page script. Each takes the page's object from the module; pointers are
// offsets into the module's memory.
#include "hosts/web/page_calls.h"

#include <emscripten.h>

namespace tw::web {
namespace {

// clang-format off
EM_JS(void, JsStageOfPage, (double* out), {
  const stage = Module["tintwellPage"].stage();
  const at = out >> 3;
  HEAPF64[at] = stage.left;
  HEAPF64[at + 1] = stage.top;
  HEAPF64[at + 2] = stage.width;
  HEAPF64[at + 3] = stage.height;
  HEAPF64[at + 4] = stage.ratio;
  HEAPF64[at + 5] = stage.wholeOnly ? 1 : 0;
});

EM_JS(void, JsShowFrame, (const uint32_t* frame, int width, int height, int left, int top,
                         int shownW, int shownH, double ratio), {
  const pixels = new Uint8ClampedArray(HEAPU8.buffer, frame, width * height * 4);
  Module["tintwellPage"].showFrame(pixels, width, height, left, top, ratio, shownW, shownH);
});

EM_JS(void, JsShowBand, (const uint32_t* frame, int width, int height, int left, int top,
                        int shownW, int shownH, double ratio), {
  const pixels = height > 0 ? new Uint8ClampedArray(HEAPU8.buffer, frame, width * height * 4) : null;
  Module["tintwellPage"].showBand(pixels, width, height, left, top, ratio, shownW, shownH);
});

EM_ASYNC_JS(void, JsWaitOnPage, (double ms), {
  await Module["tintwellPage"].wait(ms);
});

EM_JS(void, JsWakePage, (), {
  Module["tintwellPage"].wake();
});

EM_JS(int, JsTakePageCommand, (), {
  return Module["tintwellPage"].takeCommand();
});

EM_JS(void, JsHandOutPictureFile, (const char* bytes, int size, const char* name), {
  Module["tintwellPage"].handOutPictureFile(HEAPU8.slice(bytes, bytes + size), UTF8ToString(name));
});

EM_JS(void, JsHandOutScreenshot, (const uint8_t* pixels, int width, int height,
                                  const uint8_t* palette, int colours, const char* name,
                                  bool share), {
  Module["tintwellPage"].handOutScreenshot({
    indices: HEAPU8.slice(pixels, pixels + width * height), width, height,
    palette: HEAPU8.slice(palette, palette + colours * 3), name: UTF8ToString(name), share});
});

EM_JS(void, JsHandOutCopy, (const uint8_t* pixels, int width, int height, const uint8_t* palette,
                           int colours), {
  Module["tintwellPage"].handOutCopy({
    indices: HEAPU8.slice(pixels, pixels + width * height), width, height,
    palette: HEAPU8.slice(palette, palette + colours * 3)});
});

EM_JS(int, JsScreenshotNameFree, (const char* name), {
  return Module["tintwellPage"].screenshotNameFree(UTF8ToString(name)) ? 1 : 0;
});

// Writes width, height, the bytes of the data and of the palette (-1 for none) to size, as the
// page holds them; 0 when no image waits.
EM_JS(int, JsOpenedImageSize, (int* size), {
  const image = Module["tintwellPage"].openedImage();
  if (!image) return 0;
  HEAP32[size >> 2] = image.width;
  HEAP32[(size >> 2) + 1] = image.height;
  HEAP32[(size >> 2) + 2] = image.data.length;
  HEAP32[(size >> 2) + 3] = image.palette ? image.palette.length : -1;
  return 1;
});

// Takes the image from the page; copies its data and palette only when they are exactly the
// bytes the program made room for (a size of -1: no room, nothing copied).
EM_JS(void, JsTakeOpenedImage, (uint8_t* data, int dataSize, uint8_t* palette, int paletteSize), {
  const image = Module["tintwellPage"].takeOpenedImage();
  if (!image || dataSize < 0 || image.data.length !== dataSize) return;
  const paletteLength = image.palette ? image.palette.length : -1;
  if (paletteLength !== paletteSize) return;
  HEAPU8.set(image.data, data);
  if (paletteSize > 0) HEAPU8.set(image.palette, palette);
});

EM_JS(void, JsAnswerOpenedImage, (const char* bytes, int size, const char* error), {
  Module["tintwellPage"].openedImageAnswered(size >= 0 ? HEAPU8.slice(bytes, bytes + size) : null,
                                             UTF8ToString(error));
});

EM_JS(void, JsPublishScreen, (const uint8_t* pixels, int width, int height), {
  Module["tintwellPage"].publishScreen(pixels, width, height);
});

EM_JS(void, JsShowPageTitle, (const char* title, bool unsaved), {
  Module["tintwellPage"].showTitle(UTF8ToString(title), unsaved);
});

EM_JS(bool, JsPictureRefused, (const char* name), {
  return Module["tintwellPage"].pictureRefused(UTF8ToString(name));
});

// The next picture to open: the bytes of its name (with the end's 0) are returned, and the name
// written to `name` when it has room for them; saveFirst written as 0 or 1. 0 when none waits.
EM_JS(int, JsPictureToOpen, (char* name, int room, int* saveFirst), {
  const page = Module["tintwellPage"];
  const open = page.pictureToOpen();
  if (!open) return 0;
  const bytes = lengthBytesUTF8(open.name) + 1;
  if (bytes > room) return bytes;
  stringToUTF8(open.name, name, room);
  HEAP32[saveFirst >> 2] = open.saveFirst ? 1 : 0;
  page.takePictureToOpen();
  return bytes;
});

EM_JS(void, JsOpenFailed, (const char* message), {
  Module["tintwellPage"].openFailed(UTF8ToString(message));
});

EM_JS(void, JsReportHeldWork, (bool holds, const char* name), {
  Module["tintwellPage"].reportHeldWork(holds, UTF8ToString(name));
});

EM_JS(void, JsKeepRecoveryCopy, (const char* bytes, int size, const char* name), {
  Module["tintwellPage"].keepRecoveryCopy(HEAPU8.slice(bytes, bytes + size), UTF8ToString(name));
});

EM_JS(void, JsDropRecoveryCopy, (), {
  Module["tintwellPage"].dropRecoveryCopy();
});

EM_JS(void, JsAskEnd, (const char* name), {
  Module["tintwellPage"].askEnd(UTF8ToString(name));
});

EM_JS(void, JsPublishTickCount, (const uint32_t* ticks), {
  Module["tintwellPage"].publishTickCount(ticks);
});

EM_JS(void, JsReadingLine, (bool reading), {
  Module["tintwellPage"].readingLine(reading);
});

EM_JS(void, JsShowTool, (int tool, bool numpad), {
  Module["tintwellPage"].showTool(tool, numpad);
});

EM_JS(void, JsToggleFullScreen, (), {
  Module["tintwellPage"].toggleFullScreen();
});

EM_JS(void, JsProgramEnded, (), {
  Module["tintwellPage"].programEnded();
});

EM_JS(void, JsOfferPictureAsItStands, (void* host), {
  Module["tintwellPage"].offerPictureAsItStands(() => _TintwellHandOutPictureAsItStands(host));
});
// clang-format on

}  // namespace

PageStage StageOfPage() {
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

int TakePageCommand() {
  return JsTakePageCommand();
}

void HandOutPictureFile(const std::string& bytes, const std::string& name) {
  JsHandOutPictureFile(bytes.data(), static_cast<int>(bytes.size()), name.c_str());
}

void HandOutScreenshot(const uint8_t* pixels, int width, int height,
                       const std::vector<uint8_t>& palette, const std::string& name, bool share) {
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

bool TakeOpenedImage(OpenedImage& image) {
  int size[4] = {0, 0, 0, -1};
  if (!JsOpenedImageSize(size)) return false;
  // Every length the page gives is checked here before a byte is copied: the page copies exactly
  // what room was made for, or nothing (and the image is then refused).
  if (!MakeRoomForOpenedImage({size[0], size[1], size[2], size[3]}, image)) {
    JsTakeOpenedImage(nullptr, -1, nullptr, -1);
    return true;
  }
  uint8_t* data =
      image.indexed ? image.indices.data() : reinterpret_cast<uint8_t*>(image.pixels.data());
  JsTakeOpenedImage(data, size[2], reinterpret_cast<uint8_t*>(image.palette.data()), size[3]);
  return true;
}

void AnswerOpenedImage(const std::string& pictureFile, const std::string& error) {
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

std::string TakePictureToOpen(bool& saveFirst) {
  std::string name(64, '\0');
  int save = 0;
  int bytes = JsPictureToOpen(name.data(), static_cast<int>(name.size()), &save);
  if (bytes > static_cast<int>(name.size())) {
    name.resize(static_cast<size_t>(bytes));
    bytes = JsPictureToOpen(name.data(), bytes, &save);
  }
  if (bytes <= 0) return {};
  name.resize(static_cast<size_t>(bytes - 1));
  saveFirst = save != 0;
  return name;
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
