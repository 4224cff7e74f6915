// The device itself: construction, the keyboard buffer, the traps, the error handler, the random
// generator and the clock.
#include <cmath>
#include <cstring>
#include <utility>

#include "devices/device.h"

namespace tw {

// Sets up a device with a blank picture and carries what passes between the host and the running
// program. Key presses go either into the bounded key buffer or, when a trap is armed for a
// function key, into its pending flag, which RunPendingTraps later turns into a handler call. The
// Report functions fill dev.report, while errors go through the one handler in onError.
// TrapFunctionKey, Random, SeedRandom and Clock begin with StepBoundary, so other work may run
// before theirs does.
Device::Device(const EditionProfile& profile, Host& h)
    : edition(profile),
      host(h),
      width(profile.width),
      height(profile.height),
      pixels(static_cast<size_t>(profile.width) * profile.height, 0) {}

std::string ExtendedKey(int scanCode) {
  return std::string{'\0', static_cast<char>(scanCode)};
}

// Keys 1 to 10 give 59 to 68; key 11 jumps to 133 and key 12 to 134.
int FunctionKeyScanCode(int key) {
  return key <= 10 ? 58 + key : 122 + key;
}

void PressKey(Device& dev, std::string key) {
  // A key that arrives while the buffer is full is dropped without a report.
  if (dev.keys.size() < static_cast<size_t>(kKeyboardBufferSize))
    dev.keys.push_back(std::move(key));
}

void PressFunctionKey(Device& dev, int key) {
  if (key < 1 || key > kFunctionKeyCount) return;
  Trap& trap = dev.traps[key - 1];
  if (trap.armed) {
    // A flag, not a count: several presses before the handler runs lead to one call.
    trap.pending = true;
    dev.anyTrapPending = true;
  } else {
    PressKey(dev, ExtendedKey(FunctionKeyScanCode(key)));
  }
}

void SetMouse(Device& dev, int rawX, int rawY, int buttons) {
  dev.mouse.rawX = rawX;
  dev.mouse.rawY = rawY;
  dev.mouse.buttons = buttons;
}

void SetClock(Device& dev, double seconds) {
  dev.clockSeconds = seconds;
}

void ReportEditing(Device& dev, bool editing, const std::string& pictureName) {
  ProgramReport& report = dev.report;
  if (report.editing && !editing) {
    // An entry point that cleared the screen on its way out of the editor left the picture
    // that stood before the clear.
    if (dev.clearedWhileEditing) {
      report.pictureLeft.swap(dev.screenAtClear);
    } else {
      report.pictureLeft.assign(dev.pixels.begin(), dev.pixels.end());
    }
    // Must come before pictureName is updated below, so the picture keeps the name it was edited
    // under.
    report.pictureLeftName = report.pictureName;
    ++report.picturesLeft;
  }
  // Lets the next ClearScreen during editing take a fresh copy of the screen.
  dev.clearedWhileEditing = false;
  report.editing = editing;
  if (report.pictureName != pictureName) report.pictureName = pictureName;
}

void ReportPictureFiled(Device& dev) {
  ++dev.report.picturesFiled;
}

void ReportTitleMenu(Device& dev, bool waiting, int loadX, int loadY) {
  dev.report.titleMenu = waiting;
  dev.report.titleLoadX = loadX;
  dev.report.titleLoadY = loadY;
}

void ReportTool(Device& dev, int tool, bool numpad) {
  dev.report.tool = tool;
  dev.report.numpad = numpad;
}

void HoldProgramEnd(Device& dev, bool held) {
  dev.end.held = held;
}

void AnswerProgramEnd(Device& dev, bool end) {
  if (dev.report.endWaiting) dev.end.answer = end ? 1 : -1;
}

bool ProgramMayEnd(Device& dev) {
  if (!dev.end.held) return true;
  // Drops an earlier answer, so only one given during this wait counts: 1 ends the program, -1
  // lets it go on.
  dev.end.answer = 0;
  dev.report.endWaiting = true;
  struct Done {
    Device& dev;
    explicit Done(Device& d) : dev(d) {}
    // Runs even if Tick throws, so the report never stays stuck on waiting.
    ~Done() { dev.report.endWaiting = false; }
    Done(const Done&) = delete;
    Done& operator=(const Done&) = delete;
  } done(dev);
  while (dev.end.answer == 0) dev.host.Tick(dev);
  return dev.end.answer > 0;
}

// While work runs, errors find no handler and earlier pending traps stay quiet. Both are put back
// however work ends, overwriting a handler that work installed.
void RunForHost(Device& dev, const std::function<void()>& work) {
  struct Restore {
    Device& dev;
    bool trapsPending;
    std::function<void(int)> handler;
    explicit Restore(Device& d)
        : dev(d),
          trapsPending(std::exchange(d.anyTrapPending, false)),
          handler(std::exchange(d.onError, nullptr)) {}
    ~Restore() {
      dev.onError = std::move(handler);
      dev.anyTrapPending = trapsPending;
    }
    Restore(const Restore&) = delete;
    Restore& operator=(const Restore&) = delete;
  } restore(dev);
  work();
}

void InstallErrorHandler(Device& dev, std::function<void(int)> handler) {
  dev.onError = std::move(handler);
}

void BeginErrorHandling(Device& dev) {
  dev.errorBeingHandled = true;
}

void EndErrorHandling(Device& dev) {
  dev.errorBeingHandled = false;
}

void RaiseError(Device& dev, int code) {
  // Without a handler the error vanishes, and a handler may return, so callers must leave by
  // themselves afterwards.
  if (dev.onError) dev.onError(code);
}

namespace {

bool AnyPending(const Device& dev) {
  for (const Trap& trap : dev.traps) {
    if (trap.pending) return true;
  }
  return false;
}

}  // namespace

void RunPendingTraps(Device& dev) {
  // Runs every armed, pending trap that is not held. A handler may itself reach step boundaries
  // and run other traps; its own trap stays held meanwhile. A handler that does not return
  // (it throws) leaves its trap held until the trap is armed again. Presses for held or unarmed
  // traps stay pending.
  while (dev.anyTrapPending && !dev.errorBeingHandled) {
    Trap* next = nullptr;
    for (Trap& trap : dev.traps) {
      if (trap.pending && trap.armed && !trap.held) {
        next = &trap;
        break;
      }
    }
    // Presses for held or unarmed traps keep anyTrapPending set; without this return the loop
    // would spin on them.
    if (next == nullptr) return;
    // Cleared before the call, so a press during the handler is kept for another run.
    next->pending = false;
    next->held = true;
    dev.anyTrapPending = AnyPending(dev);
    if (next->handler) next->handler();
    next->held = false;
    dev.anyTrapPending = AnyPending(dev);
  }
}

void TrapFunctionKey(Device& dev, int key, std::function<void()> handler) {
  StepBoundary(dev);
  if (key < 1 || key > kFunctionKeyCount) {
    RaiseError(dev, kIllegalFunctionCall);
    return;
  }
  Trap& trap = dev.traps[key - 1];
  trap.handler = std::move(handler);
  trap.armed = true;
  // Frees a trap whose handler left by throwing.
  trap.held = false;
  if (trap.pending) dev.anyTrapPending = true;
}

float Random(Device& dev) {
  StepBoundary(dev);
  // The state stays within 24 bits, which a float holds exactly, so the result is at least 0 and
  // below 1. State 0 becomes 12820163, giving about 0.764.
  dev.randomState =
      static_cast<uint32_t>((uint64_t{dev.randomState} * 16598013u + 12820163u) & 0xFFFFFFu);
  return static_cast<float>(dev.randomState) / 16777216.0f;
}

void SeedRandom(Device& dev, double seed) {
  StepBoundary(dev);
  uint64_t bits;
  std::memcpy(&bits, &seed, sizeof bits);
  // Folds the seed's upper 32 bits into 16: 1.0 gives 0x3FF0. The state's old low byte survives,
  // so equal seeds repeat a sequence only if that byte is equal too.
  uint32_t word = static_cast<uint32_t>(((bits >> 48) ^ (bits >> 32)) & 0xFFFFu);
  dev.randomState = (dev.randomState & 0xFFu) | (word << 8);
}

double Clock(Device& dev) {
  StepBoundary(dev);
  double t = std::fmod(dev.clockSeconds, 86400.0);
  // fmod keeps the sign: -1 second becomes 86399.
  if (t < 0) t += 86400.0;
  return std::floor(t / kTimerTickSeconds) * kTimerTickSeconds;
}

uint8_t ScreenColour(const Device& dev, int colour) {
  // Only the low byte counts: 256 becomes 0, and -1 becomes 255, then 15 with 16 colours.
  int c = colour & 0xFF;
  if (dev.edition.colours == 16 && c > 15) c = 15;
  return static_cast<uint8_t>(c);
}

}  // namespace tw
