// What the page script and the program say to each other, written once: the page's commands,
// which it hands the host by number (takeCommand), and the calls the program makes into the
// page's object (page_calls.cpp). The web build writes page-contract.js from
// this file (cmake/page_contract.cmake), which the page reads its numbers from and holds its
// object against when it starts. The program reaches the page's object only through
// TINTWELL_PAGE_JS below, which takes the call's name from these lists, so a name not listed does
// not compile; the `page.contract` test holds the sources of both sides against the lists, so a
// name changed on one side only fails there, before any page runs.
#pragma once

#include <string_view>

// The page's commands: the name the page gives it, and its number.
#define TINTWELL_PAGE_COMMANDS(X) \
  X(exportPicture, 1)             \
  X(screenshot, 2)                \
  X(undo, 3)                      \
  X(redo, 4)                      \
  X(openedImage, 5)               \
  X(timelapse, 6)                 \
  X(share, 7)                     \
  X(endSave, 8)                   \
  X(endDontSave, 9)               \
  X(endCancel, 10)                \
  X(openPicture, 11)              \
  X(copyScreen, 12)               \
  X(saveAs, 13)

// The calls the program makes into the page's object.
#define TINTWELL_PAGE_CALLS(X) \
  X(askEnd)                    \
  X(dropRecoveryCopy)          \
  X(handOutCopy)               \
  X(handOutPictureFile)        \
  X(handOutScreenshot)         \
  X(keepRecoveryCopy)          \
  X(listenToCommands)          \
  X(listenToPointer)           \
  X(offerPictureAsItStands)    \
  X(openFailed)                \
  X(openedImageAnswered)       \
  X(pictureRefused)            \
  X(programEnded)              \
  X(publishScreen)             \
  X(publishTickCount)          \
  X(readingLine)               \
  X(reportHeldWork)            \
  X(screenshotNameFree)        \
  X(showBand)                  \
  X(showFrame)                 \
  X(showTitle)                 \
  X(showTool)                  \
  X(stage)                     \
  X(takeCommand)               \
  X(timelapseDone)             \
  X(timelapseFrame)            \
  X(toggleFullScreen)          \
  X(wait)                      \
  X(wake)

namespace tw::web {

// The numbers of the page's commands, by the names the page gives them.
enum class PageCommandNumber : int {
#define TINTWELL_PAGE_COMMAND_NUMBER(name, number) name = number,
  TINTWELL_PAGE_COMMANDS(TINTWELL_PAGE_COMMAND_NUMBER)
#undef TINTWELL_PAGE_COMMAND_NUMBER
};

constexpr int NumberOf(PageCommandNumber command) {
  return static_cast<int>(command);
}

// The names of the calls, for the check of TINTWELL_PAGE_JS.
inline constexpr std::string_view kPageCalls[] = {
#define TINTWELL_PAGE_CALL_NAME(name) #name,
    TINTWELL_PAGE_CALLS(TINTWELL_PAGE_CALL_NAME)
#undef TINTWELL_PAGE_CALL_NAME
};

constexpr bool IsPageCall(std::string_view name) {
  for (std::string_view call : kPageCalls) {
    if (call == name) return true;
  }
  return false;
}

}  // namespace tw::web

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// A JavaScript function of the program that makes one call into the page's object: `call`, a name
// of TINTWELL_PAGE_CALLS (any other does not compile), is the page's function within the body,
// which the body calls as the page's object would be called:
//   TINTWELL_PAGE_JS(void, JsWakePage, wake, (), { wake(); });
// The only way to the page's object: no other code of the program names it.
// clang-format off
#define TINTWELL_PAGE_JS(ret, cName, call, params, ...)                                  \
  static_assert(::tw::web::IsPageCall(#call), #call " is not a call of the page contract"); \
  EM_JS(ret, cName, params, {                                                             \
    const call = (...args) => Module["tintwellPage"].call(...args);                      \
    __VA_ARGS__                                                                           \
  })

// The same for a call whose answer is a promise, which the program waits for (Asyncify).
#define TINTWELL_PAGE_ASYNC_JS(ret, cName, call, params, ...)                            \
  static_assert(::tw::web::IsPageCall(#call), #call " is not a call of the page contract"); \
  EM_ASYNC_JS(ret, cName, params, {                                                       \
    const call = (...args) => Module["tintwellPage"].call(...args);                      \
    __VA_ARGS__                                                                           \
  })
// clang-format on
#endif
