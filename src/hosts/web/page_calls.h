// What the page host asks of the page's object (page/page-object.js), which the page hands to the
// module; each call goes through the contract's TINTWELL_PAGE_JS (page_contract.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "hosts/web/opened_picture.h"

namespace tw::web {

// The stage, the part of the page the screen sits in: its corner and size in CSS pixels, the
// device pixels a CSS pixel, and whether the user keeps the screen at whole factors only (1) or
// lets it fill the stage (0), in that order.
struct PageStage {
  double left, top, width, height, ratio, wholeOnly;
};
PageStage StageOfPage();

// Shows the frame (width x height words, red, green, blue, opacity in memory order) on the
// canvas with its corner at (left, top) device pixels of the page, shown shownW x shownH device
// pixels at `ratio` device pixels a CSS pixel: one canvas pixel a device pixel when the sizes
// are the same, otherwise smoothed one step down by the browser.
void ShowFrameOnPage(const uint32_t* frame, int width, int height, int left, int top, int shownW,
                     int shownH, double ratio);

// Shows the band of the top rows above the zoomed view, as ShowFrameOnPage shows a frame (the
// whole frame's top rows, smoothed by the browser where they are scaled down); a frame of no rows
// hides it.
void ShowBandOnPage(const uint32_t* frame, int width, int height, int left, int top, int shownW,
                    int shownH, double ratio);

// Gives the browser its turn for up to `ms` milliseconds, with the program's whole stack put
// aside meanwhile (Asyncify); input, a command of the page or a new size of the page ends the wait
// early (WakePage).
void WaitOnPage(double ms);
// Ends the host's wait, when it waits.
void WakePage();

// One of the page's own commands (its buttons, a file opened) with what it carries: the picture of
// the folder to open in the editor, by its name without .SSF, and whether the held work is to be
// saved first (openPicture); the image the page has read (openedImage, png-import.js), with
// `imageFits` false when the sizes the page gave disagree (then nothing was copied, and
// PictureFileFromImage refuses the image with the reason).
struct PageCommandEntry {
  int number = -1;
  std::string name;
  bool saveFirst = false;
  bool hasImage = false;
  bool imageFits = false;
  OpenedImage image;
};

// Takes the next of the page's commands, with all it carries, in one call; false when none is
// waiting.
bool TakePageCommand(PageCommandEntry& entry);

// Hands the user a file under a name: the picture file's bytes, or the screen's colour numbers
// (width x height) with the palette (red, green, blue a colour) for the page to encode as PNG
// (picture-download.js), which it downloads, or gives to the system's share sheet when `share`.
void HandOutPictureFile(const std::string& bytes, const std::string& name);
void HandOutScreenshot(const uint8_t* pixels, int width, int height,
                       const std::vector<uint8_t>& palette, const std::string& name, bool share);

// The screen's colour numbers with the palette, for the page to put on the clipboard as the PNG
// picture it downloads as shown (the page's Copy, Ctrl+C).
void HandOutCopy(const uint8_t* pixels, int width, int height, const std::vector<uint8_t>& palette);

// Whether the page has handed out no screenshot under this name yet (it keeps their names).
bool ScreenshotNameFree(const std::string& name);

// The picture file made of the image of the openedImage command taken last, for the page to keep
// among the pictures; or why none was made.
void AnswerOpenedImage(const std::string& pictureFile, const std::string& error);

// Where the screen's colour numbers are, for the page to read (its test hook reads them).
void PublishScreen(const uint8_t* pixels, int width, int height);

// The page's title, and whether a picture has changes not saved, which makes the browser ask
// before the page is left: told a few times a second, also when neither changed.
void ShowPageTitle(const char* title, bool unsaved);

// Whether the browser's storage did not keep the last save of this picture file (its quota
// reached, or another tab's picture kept instead): then it is not saved.
bool PictureRefusedByStorage(const std::string& fileName);

// Held work (page_held_work.h): why an open or a save for the page did not happen; whether the
// session holds unsaved work and its name; the recovery copy (the bytes of a picture file) for the
// page to keep, or none needed any more; and the question before the program ends.
void TellPageOpenFailed(const std::string& message);
void ReportHeldWork(bool holds, const std::string& name);
void KeepRecoveryCopy(const std::string& pictureFile, const std::string& pictureName);
void DropRecoveryCopy();
void AskPageAboutEnd(const std::string& pictureName);

// Where the count of ticks is, for the page to read (its tests wait for ticks, not for time).
void PublishTickCount(const uint32_t* ticks);

// Whether the program waits for a line (a name, a line of text, the starfield's answer): the
// page then gives a text field the focus, so that a phone shows its keyboard. Told when it
// changes.
void TellPageReadingLine(bool reading);

// The editor's current tool code (-1 away from the editor) and whether numpad mode runs: the
// page's on-screen keys follow them (numpad mode's digits, the size and shape keys' names).
// Told when they change.
void TellPageTool(int tool, bool numpad);

// Switches the page's full screen on or off, as its button does.
void ToggleFullScreen();

// The program has ended by itself (Exit, Escape on the title screen).
void TellPageProgramEnded();

// Gives the page the way to the picture as it stands, for its failure page: a call of
// TintwellHandOutPictureAsItStands(host) (page_host.cpp), which hands it out as Download SSF does.
void OfferPictureAsItStands(void* host);

}  // namespace tw::web
