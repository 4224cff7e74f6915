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
});

EM_JS(void, JsShowFrame, (const uint32_t* frame, int width, int height, int left, int top,
                         double ratio), {
  const pixels = new Uint8ClampedArray(HEAPU8.buffer, frame, width * height * 4);
  Module["tintwellPage"].showFrame(pixels, width, height, left, top, ratio);
});

EM_JS(int, JsTakePageCommand, (), {
  return Module["tintwellPage"].takeCommand();
});

EM_JS(void, JsHandOutPictureFile, (const char* bytes, int size), {
  Module["tintwellPage"].handOutPictureFile(HEAPU8.slice(bytes, bytes + size));
});

EM_JS(void, JsHandOutScreenshot, (const uint32_t* image, int width, int height), {
  const pixels = new Uint8ClampedArray(HEAPU8.slice(image, image + width * height * 4).buffer);
  Module["tintwellPage"].handOutScreenshot(pixels, width, height);
});

EM_JS(void, JsPublishScreen, (const uint8_t* pixels, int width, int height), {
  Module["tintwellPage"].publishScreen(pixels, width, height);
});

EM_JS(void, JsShowPageTitle, (const char* title, bool unsaved), {
  Module["tintwellPage"].showTitle(UTF8ToString(title), unsaved);
});

EM_JS(void, JsPublishTickCount, (const uint32_t* ticks), {
  Module["tintwellPage"].publishTickCount(ticks);
});

EM_JS(void, JsProgramEnded, (), {
  Module["tintwellPage"].programEnded();
});
// clang-format on

}  // namespace

PageStage StageOfPage() {
  double out[5] = {0, 0, 0, 0, 1};
  JsStageOfPage(out);
  return {out[0], out[1], out[2], out[3], out[4]};
}

void ShowFrameOnPage(const uint32_t* frame, int width, int height, int left, int top,
                     double ratio) {
  JsShowFrame(frame, width, height, left, top, ratio);
}

int TakePageCommand() {
  return JsTakePageCommand();
}

void HandOutPictureFile(const char* bytes, int size) {
  JsHandOutPictureFile(bytes, size);
}

void HandOutScreenshot(const uint32_t* image, int width, int height) {
  JsHandOutScreenshot(image, width, height);
}

void PublishScreen(const uint8_t* pixels, int width, int height) {
  JsPublishScreen(pixels, width, height);
}

void ShowPageTitle(const char* title, bool unsaved) {
  JsShowPageTitle(title, unsaved);
}

void PublishTickCount(const uint32_t* ticks) {
  JsPublishTickCount(ticks);
}

void TellPageProgramEnded() {
  JsProgramEnded();
}

}  // namespace tw::web
