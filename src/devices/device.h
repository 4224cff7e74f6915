// The screen device: a pixel screen in one of the modes 13, 12 and 9 with an indexed palette,
// text in a character grid, the drawing primitives, the keyboard buffer, the function-key traps,
// the random generator and the clock. It knows nothing of any host library: a host (the window
// or the tape player) feeds it input at every tick and shows or checks its pixels.
//
// Every operation starts at a step boundary: pending function-key traps run there first.
// Failures go to the error handler installed with InstallErrorHandler; when the handler returns,
// the failed operation has no effect.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "editions/edition.h"

namespace tw {

struct Device;

// A host: the window or the tape player. Tick is called at every look at the keyboard; it
// delivers the input of that moment (keys, mouse, clock) into the device and paces the run.
struct Host {
  virtual ~Host() = default;
  virtual void Tick(Device& dev) = 0;
};

// Thrown by a host to end the run at once (window closed, tape finished, an expect failed).
struct HostStop {
  int status;
};

// One function-key trap: a handler and the flags armed, held and pending.
struct Trap {
  std::function<void()> handler;
  bool armed = false;
  bool held = false;
  bool pending = false;
};

// The resident mouse driver's own state. The host sets the position and buttons (SetMouse); raw
// x is in the driver's horizontal range (0..639 in every mode, twice the pixel column in mode 13).
struct MouseDriver {
  int visibility = -1;  // 0: pointer shown; below 0: hidden
  int rawX = 0;
  int rawY = 0;
  int buttons = 0;  // bit 0 left, bit 1 right, bit 2 middle
};

// What the program tells its host about itself, for what a host does on its own (the undo
// history, the window title, the close guard, recovery, the question before the end). The program
// only writes it and never reads it back; readingLine, the picture left and endWaiting the device
// keeps itself.
struct ProgramReport {
  bool editing = false;      // a picture is being edited: the editor, numpad mode, their commands
  std::string pictureName;   // that picture's name
  long picturesFiled = 0;    // saves and loads that succeeded, counted
  bool readingLine = false;  // ReadLine is waiting for a line
  bool waitingForAnyKey = false;  // a "press any key" screen waits for a key
  bool titleMenu = false;         // the title menu is waiting for a choice
  int tool = 0;                   // the editor's current tool code, while editing
  bool numpad = false;            // numpad mode runs its passes
  int titleLoadX = 0;  // a point inside the menu's Load item, in the columns and rows the
  int titleLoadY = 0;  // program reads the mouse in: where a host clicks to open a picture
  // The picture as it stood when it stopped being edited: the whole screen, before the clear
  // that left the editor, whatever the buttons and the line input were doing; with its name.
  long picturesLeft = 0;  // the times editing stopped, counted
  std::vector<uint8_t> pictureLeft;
  std::string pictureLeftName;
  bool endWaiting = false;  // the program is about to end and waits for the host's answer
};

// The host's say in the program's end (HoldProgramEnd, AnswerProgramEnd).
struct EndAnswer {
  bool held = false;  // the program may not end before the host answers
  int answer = 0;     // 0: none yet; 1: end; -1: stay
};

// The PC timer ticks 1193182 / 65536 times a second; Clock() moves in those steps.
inline constexpr double kTimerTickSeconds = 65536.0 / 1193182.0;

// Error codes the program knows.
inline constexpr int kIllegalFunctionCall = 5;
inline constexpr int kFileNotFound = 53;

// Keys as ReadKey returns them.
inline constexpr int kKeyboardBufferSize = 256;
std::string ExtendedKey(int scanCode);  // character 0 followed by the scan code

// The function keys, F1..F12: what can be trapped, pressed and recorded.
inline constexpr int kFunctionKeyCount = 12;

// Function-key number (1..kFunctionKeyCount) to its scan code: F1..F10 59..68, F11 133, F12 134.
int FunctionKeyScanCode(int key);

struct Device {
  Device(const EditionProfile& profile, Host& host);

  const EditionProfile& edition;
  Host& host;

  // The screen: one byte a pixel, row by row, width x height of the edition.
  int width;
  int height;
  std::vector<uint8_t> pixels;

  // Text output.
  int textColour = 15;
  int cursorRow = 1;  // 1-based
  int cursorCol = 1;  // 1-based; textColumns + 1 while a full row waits to wrap

  // Keyboard and traps.
  std::deque<std::string> keys;
  std::array<Trap, kFunctionKeyCount> traps;  // F1..F12
  bool anyTrapPending = false;

  // The random generator's 24-bit state.
  uint32_t randomState = 327680;

  // Seconds since midnight as the host sets them; Clock() reads them in timer-tick steps.
  double clockSeconds = 0.0;

  MouseDriver mouse;

  ProgramReport report;
  EndAnswer end;

  // The screen as it stood at the first clear while a picture was being edited, since the last
  // report of an entry point: the picture that clear left (ReportEditing).
  std::vector<uint8_t> screenAtClear;
  bool clearedWhileEditing = false;

  // The installed error handler, and whether an error is being handled (then no trap runs).
  std::function<void(int)> onError;
  bool errorBeingHandled = false;
};

// ---- host side: feeding input ---------------------------------------------------------------
// The only ways a host gives the device its input; each is called at a tick.
// A key press into the keyboard buffer ("a", "\r", ExtendedKey(72), ...).
void PressKey(Device& dev, std::string key);
// F1..F12 pressed: an armed trap becomes pending; otherwise character 0 + scan code is buffered.
void PressFunctionKey(Device& dev, int key);
// The mouse as the driver reports it: raw x in the driver's horizontal range (DriverXRange in
// mouse.h), y in pixel rows, the buttons as bits (0 left, 1 right, 2 middle).
void SetMouse(Device& dev, int rawX, int rawY, int buttons);
// Seconds since midnight; Clock() reads them in timer-tick steps.
void SetClock(Device& dev, double seconds);
// Runs `work` on the host's behalf between two of the program's steps (a save of its own): no
// trap runs meanwhile, a function key pressed waits for the program's next step, and a failure
// goes to no handler, so the program sees nothing of it.
void RunForHost(Device& dev, const std::function<void()>& work);
// Whether the program, about to end, must wait for AnswerProgramEnd first; set at every tick.
void HoldProgramEnd(Device& dev, bool held);
// The host's answer while the program waits to end (report.endWaiting): end, or stay.
void AnswerProgramEnd(Device& dev, bool end);
// The colour of the palette entry, as 8-bit red, green, blue.
std::array<uint8_t, 3> PaletteColour(const Device& dev, int index);
int PaletteSize(const Device& dev);

// ---- program side: the operations -----------------------------------------------------------
// What the program tells its host (ProgramReport): whether a picture is being edited and its name,
// and that the picture on the screen is now the picture file's, after a save or a load.
// Called before every entry point. When editing stops, the picture as it stood is kept in the
// report (pictureLeft), and picturesLeft counts one more.
void ReportEditing(Device& dev, bool editing, const std::string& pictureName);
void ReportPictureFiled(Device& dev);
// Whether the title menu waits for a choice, and a point inside its Load item.
void ReportTitleMenu(Device& dev, bool waiting, int loadX, int loadY);
// The editor's current tool code, and whether numpad mode runs (a host's on-screen keys follow
// them).
void ReportTool(Device& dev, int tool, bool numpad);
// The program is about to end: true at once unless the host holds the end (HoldProgramEnd);
// then the host's ticks run, with report.endWaiting set, until it answers, and its answer is
// returned (false: the program goes on).
bool ProgramMayEnd(Device& dev);

void InstallErrorHandler(Device& dev, std::function<void(int)> handler);
// While an error is being handled no trap runs; the handling ends where the program says so.
void BeginErrorHandling(Device& dev);
void EndErrorHandling(Device& dev);
// Reports a failure to the installed handler (which may not return).
void RaiseError(Device& dev, int code);
// The start of every operation: runs pending traps unless an error is being handled.
void RunPendingTraps(Device& dev);
inline void StepBoundary(Device& dev) {
  if (dev.anyTrapPending && !dev.errorBeingHandled) RunPendingTraps(dev);
}

void SetMode(Device& dev, int mode);
void ClearScreen(Device& dev);
void SetTextColour(Device& dev, int colour);
void MoveTextCursor(Device& dev, int row, int col);
void PrintText(Device& dev, std::string_view text, bool endLine);
void PrintNumber(Device& dev, int number, bool endLine);
// The number as PrintNumber prints it: a minus sign or a blank, the digits, one blank.
std::string FormatNumber(int number);
// The same into out, which has room for kNumberTextBytes; returns its length.
inline constexpr size_t kNumberTextBytes = 16;
size_t FormatNumberInto(int number, char* out);

void SetPixel(Device& dev, int x, int y);  // in the text colour
void SetPixel(Device& dev, int x, int y, int colour);
// Each x, y, colour triple drawn as SetPixel(x, y, colour) draws it, in order, as one step.
void SetPixels(Device& dev, std::span<const int16_t> points);
inline int GetPixel(Device& dev, int x, int y);  // -1 off the screen; defined below
void DrawLine(Device& dev, int x1, int y1, int x2, int y2, int colour);
void DrawBox(Device& dev, int x1, int y1, int x2, int y2, int colour);
void FillBox(Device& dev, int x1, int y1, int x2, int y2, int colour);
void DrawEllipse(Device& dev, int x, int y, double radius, int colour);  // default aspect
void DrawEllipse(Device& dev, int x, int y, double radius, int colour, double aspect);
void FloodFill(Device& dev, int x, int y, int paint, int border);
void GetBlock(Device& dev, int x1, int y1, int x2, int y2, std::span<int16_t> buffer);
void PutBlock(Device& dev, int x, int y, std::span<const int16_t> buffer);
// Bytes a block of w x h pixels needs in the device's mode.
long BlockBytes(const Device& dev, int w, int h);

std::string ReadKey(Device& dev);
std::string ReadLine(Device& dev, std::string_view prompt, bool questionMark);
void Pause(Device& dev, double seconds);
void ListFiles(Device& dev, std::string_view pattern);
void TrapFunctionKey(Device& dev, int key, std::function<void()> handler);

float Random(Device& dev);
void SeedRandom(Device& dev, double seed);
double Clock(Device& dev);

// ---- helpers shared by the device's own files ----------------------------------------------
// The colour a pixel gets: the low 8 bits count; 16-colour modes draw above 15 as 15.
uint8_t ScreenColour(const Device& dev, int colour);
inline bool OnScreen(const Device& dev, int x, int y) {
  return x >= 0 && y >= 0 && x < dev.width && y < dev.height;
}
inline void PutPixel(Device& dev, int x, int y, uint8_t c) {
  if (OnScreen(dev, x, y)) dev.pixels[static_cast<size_t>(y) * dev.width + x] = c;
}
// The x, y, colour triples as SetPixels draws them, with no step boundary of its own.
void PutPixels(Device& dev, std::span<const int16_t> points);
// GetPixel is read once a pixel by the save's scan, so it lives here, where it can be inlined.
inline int GetPixel(Device& dev, int x, int y) {
  StepBoundary(dev);
  if (!OnScreen(dev, x, y)) return -1;
  return dev.pixels[static_cast<size_t>(y) * dev.width + x];
}

// One look at the keyboard: the host's tick, then the oldest buffered key (empty when none).
std::string TakeKey(Device& dev);

}  // namespace tw
