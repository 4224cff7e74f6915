// What the page script and the program say to each other, written once: the page's commands,
// which it hands the host by number (takeCommand), and the calls the program makes into the
// page's object (Module.tintwellPage, page_calls.cpp). The web build writes page-contract.js from
// this file (cmake/page_contract.cmake), which the page reads its numbers from and holds its
// object against when it starts; the `page.contract` test holds the calls in the sources of both
// sides against these lists, so a name changed on one side only fails there, before any page runs.
#pragma once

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
  X(listenToPointer)           \
  X(offerPictureAsItStands)    \
  X(openFailed)                \
  X(openedImage)               \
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
  X(takeOpenedImage)           \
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

}  // namespace tw::web
