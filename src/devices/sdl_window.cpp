// The window host: shows the screen in an SDL2 window, scaled by a whole factor, and feeds the
// keyboard, the mouse and the clock into the device at every tick. It also paces the ticks, since
// the program's own loops never wait.
//
// Events are read only at ticks, so everything the program sees happens at a tick, exactly as a
// tape would deliver it.
#include <SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include "devices/device.h"
#include "devices/host_main.h"
#include "devices/mouse.h"

namespace tw {
namespace {

using SteadyClock = std::chrono::steady_clock;

// The classic arrow, 16 x 16, hot spot at the top left; bit 15 is the leftmost pixel. Each pixel
// under it is ANDed with the screen mask, then XORed with the cursor mask.
constexpr std::array<uint16_t, 16> kArrowScreenMask = {
    0x3FFF, 0x1FFF, 0x0FFF, 0x07FF, 0x03FF, 0x01FF, 0x00FF, 0x007F,
    0x003F, 0x001F, 0x01FF, 0x00FF, 0x30FF, 0xF87F, 0xF87F, 0xFCFF};
constexpr std::array<uint16_t, 16> kArrowCursorMask = {
    0x0000, 0x4000, 0x6000, 0x7000, 0x7800, 0x7C00, 0x7E00, 0x7F00,
    0x7F80, 0x7C00, 0x6C00, 0x4600, 0x0600, 0x0300, 0x0300, 0x0000};

// ---- geometry -------------------------------------------------------------------------------

// The displayed size of the screen at a whole horizontal factor: 320x200 and 640x350 are
// stretched to 4:3 unless square pixels are asked for.
struct Shown {
  int width;
  int height;
};

bool StretchedTo43(const EditionProfile& edition, bool squarePixels) {
  return !squarePixels && edition.width * 3 != edition.height * 4;
}

Shown ShownSize(const EditionProfile& edition, bool squarePixels, int factor) {
  const int w = edition.width * factor;
  if (StretchedTo43(edition, squarePixels)) return {w, w * 3 / 4};
  return {w, edition.height * factor};
}

// The largest whole factor (at least 1) whose displayed size fits in room.
int LargestFactor(const EditionProfile& edition, bool squarePixels, int roomW, int roomH) {
  int factor = 1;
  for (;;) {
    const Shown next = ShownSize(edition, squarePixels, factor + 1);
    if (next.width > roomW || next.height > roomH) return factor;
    ++factor;
  }
}

// Where the screen sits in the window's drawable area: centred, black bars around it.
struct Placement {
  int x, y;
  Shown size;
};

Placement PlaceInWindow(const EditionProfile& edition, bool squarePixels, int outW, int outH) {
  const Shown size =
      ShownSize(edition, squarePixels, LargestFactor(edition, squarePixels, outW, outH));
  return {(outW - size.width) / 2, (outH - size.height) / 2, size};
}

// A window position (in drawable pixels) to the driver's position: rows in screen pixels,
// columns in the driver's horizontal range (twice the pixel columns in mode 13).
void WindowToDriver(const EditionProfile& edition, const Placement& place, double px, double py,
                    int& rawX, int& rawY) {
  const int range = edition.mouseXDivisor != 0.0f
                        ? static_cast<int>(edition.width * edition.mouseXDivisor)
                        : edition.width;
  const double fx = (px - place.x) * range / place.size.width;
  const double fy = (py - place.y) * edition.height / place.size.height;
  rawX = std::clamp(static_cast<int>(std::floor(fx)), 0, range - 1);
  rawY = std::clamp(static_cast<int>(std::floor(fy)), 0, edition.height - 1);
}

// ---- the frame ------------------------------------------------------------------------------

// Builds the picture that is shown: the screen's colours, the pointer over them at screen-pixel
// size, scaled to the displayed size. Columns repeat each pixel a whole number of times; rows
// repeat too, and where a shown row falls across two screen rows (the 4:3 stretch) it mixes the
// two by their share, so every other row stays exactly one colour.
struct Frame {
  std::vector<uint32_t> screen;  // width x height, 0x00RRGGBB
  std::vector<uint32_t> shown;   // the displayed size
  std::vector<uint32_t> rowA, rowB;
};

uint32_t Mix(uint32_t a, uint32_t b, unsigned wa, unsigned total) {
  const unsigned wb = total - wa;
  uint32_t out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const unsigned ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
    out |= ((ca * wa + cb * wb + total / 2) / total) << shift;
  }
  return out;
}

void ScaleRow(const uint32_t* src, int width, int factor, uint32_t* out) {
  for (int x = 0; x < width; ++x)
    std::fill_n(out + static_cast<size_t>(x) * factor, factor, src[x]);
}

void BuildFrame(const Device& dev, const std::array<uint32_t, 256>& colours, Shown size,
                Frame& frame) {
  const int w = dev.width, h = dev.height;
  frame.screen.resize(static_cast<size_t>(w) * h);
  for (size_t i = 0; i < frame.screen.size(); ++i) frame.screen[i] = colours[dev.pixels[i]];

  if (PointerShown(dev)) {
    const int divisor =
        dev.edition.mouseXDivisor != 0.0f ? static_cast<int>(dev.edition.mouseXDivisor) : 1;
    const int hx = dev.mouse.rawX / divisor, hy = dev.mouse.rawY;
    for (int r = 0; r < 16; ++r) {
      const int y = hy + r;
      if (y < 0 || y >= h) continue;
      for (int c = 0; c < 16; ++c) {
        const int x = hx + c;
        if (x < 0 || x >= w) continue;
        const uint16_t bit = static_cast<uint16_t>(0x8000 >> c);
        uint32_t& p = frame.screen[static_cast<size_t>(y) * w + x];
        if (!(kArrowScreenMask[static_cast<size_t>(r)] & bit)) p = 0;
        if (kArrowCursorMask[static_cast<size_t>(r)] & bit) p ^= 0xFFFFFF;
      }
    }
  }

  const int factor = size.width / w;
  const size_t rowLen = static_cast<size_t>(size.width);
  frame.shown.resize(rowLen * size.height);
  frame.rowA.resize(rowLen);
  frame.rowB.resize(rowLen);
  int scaledA = -1, scaledB = -1;  // the screen rows held in rowA and rowB
  auto scaled = [&](int row, std::vector<uint32_t>& into, int& held) {
    if (held != row) ScaleRow(&frame.screen[static_cast<size_t>(row) * w], w, factor, into.data());
    held = row;
    return into.data();
  };
  // Shown row oy covers screen rows [oy*h, (oy+1)*h) / size.height; screen row r covers
  // [r*size.height, (r+1)*size.height) in the same units. A shown row is never taller than a
  // screen row, so it meets at most two of them.
  for (int oy = 0; oy < size.height; ++oy) {
    const long top = static_cast<long>(oy) * h, bottom = top + h;
    const int r0 = static_cast<int>(top / size.height);
    const long split = static_cast<long>(r0 + 1) * size.height;
    uint32_t* out = &frame.shown[static_cast<size_t>(oy) * rowLen];
    const uint32_t* a = scaled(r0, frame.rowA, scaledA);
    if (bottom <= split || r0 + 1 >= h) {
      std::memcpy(out, a, rowLen * sizeof(uint32_t));
      continue;
    }
    const uint32_t* b = scaled(r0 + 1, frame.rowB, scaledB);
    const unsigned wa = static_cast<unsigned>(split - top);
    for (size_t i = 0; i < rowLen; ++i) out[i] = Mix(a[i], b[i], wa, static_cast<unsigned>(h));
  }
}

// ---- keys -----------------------------------------------------------------------------------

// The key a key-down event gives when it is not a printable character (those come as text).
// Returns false for keys that give nothing here.
bool KeyFromKeyDown(const SDL_KeyboardEvent& key, std::string& out, int& functionKey) {
  functionKey = 0;
  const SDL_Keycode sym = key.keysym.sym;
  const SDL_Scancode code = key.keysym.scancode;
  if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) {
    functionKey = code - SDL_SCANCODE_F1 + 1;
    return true;
  }
  const bool numLock = (key.keysym.mod & KMOD_NUM) != 0;
  // The keypad without Num Lock: the keys printed under the digits.
  struct Pad {
    SDL_Scancode code;
    int scan;
  };
  static constexpr Pad kPad[] = {
      {SDL_SCANCODE_KP_7, 71}, {SDL_SCANCODE_KP_8, 72},     {SDL_SCANCODE_KP_9, 73},
      {SDL_SCANCODE_KP_4, 75}, {SDL_SCANCODE_KP_5, 76},     {SDL_SCANCODE_KP_6, 77},
      {SDL_SCANCODE_KP_1, 79}, {SDL_SCANCODE_KP_2, 80},     {SDL_SCANCODE_KP_3, 81},
      {SDL_SCANCODE_KP_0, 82}, {SDL_SCANCODE_KP_PERIOD, 83}};
  for (const Pad& pad : kPad) {
    if (pad.code != code) continue;
    if (numLock) return false;  // a digit or the point, which arrives as text
    out = ExtendedKey(pad.scan);
    return true;
  }
  struct Named {
    SDL_Scancode code;
    int scan;
  };
  static constexpr Named kExtended[] = {{SDL_SCANCODE_UP, 72},     {SDL_SCANCODE_DOWN, 80},
                                        {SDL_SCANCODE_LEFT, 75},   {SDL_SCANCODE_RIGHT, 77},
                                        {SDL_SCANCODE_HOME, 71},   {SDL_SCANCODE_END, 79},
                                        {SDL_SCANCODE_PAGEUP, 73}, {SDL_SCANCODE_PAGEDOWN, 81},
                                        {SDL_SCANCODE_INSERT, 82}, {SDL_SCANCODE_DELETE, 83}};
  for (const Named& named : kExtended) {
    if (named.code == code) {
      out = ExtendedKey(named.scan);
      return true;
    }
  }
  switch (code) {
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_RETURN2:
    case SDL_SCANCODE_KP_ENTER:
      out = "\r";
      return true;
    case SDL_SCANCODE_ESCAPE:
      out = "\x1b";
      return true;
    case SDL_SCANCODE_BACKSPACE:
      out = "\b";
      return true;
    case SDL_SCANCODE_TAB:
      out = "\t";
      return true;
    default:
      break;
  }
  // Ctrl with a letter gives its control character, as on the PC keyboard; no text comes then.
  if ((key.keysym.mod & KMOD_CTRL) && !(key.keysym.mod & KMOD_ALT) && sym >= SDLK_a &&
      sym <= SDLK_z) {
    out = std::string(1, static_cast<char>(sym - SDLK_a + 1));
    return true;
  }
  return false;
}

// ---- the host -------------------------------------------------------------------------------

struct WindowHost : Host {
  const EditionProfile& edition;
  WindowOptions options;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  Placement place{};
  Shown largestTexture{16384, 16384};
  std::array<uint32_t, 256> colours{};
  Frame frame;

  // Pacing.
  SteadyClock::duration tickPeriod{};
  SteadyClock::time_point nextTick{};
  SteadyClock::time_point lastPoll{};
  SteadyClock::duration framePeriod{};
  SteadyClock::time_point lastLook{};

  // What was shown last, to present only when something changed.
  std::vector<uint8_t> shownPixels;
  bool shownPointer = false;
  int shownX = -1, shownY = -1;
  bool mustPresent = true;

  // The clock: seconds since local midnight at the start of the current wall-clock second.
  std::time_t clockSecond = -1;
  double clockBase = 0.0;

  int buttons = 0;
  bool keyGiven = false;                  // the last event was a key-down that gave a key
  double pointerX = 0.0, pointerY = 0.0;  // in window coordinates

  WindowHost(const EditionProfile& e, const WindowOptions& o) : edition(e), options(o) {}
  ~WindowHost() override {
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
  }

  bool Open();
  void Relayout();
  void Tick(Device& dev) override;
  void Pace();
  void ReadEvents(Device& dev);
  bool Apply(Device& dev, const SDL_Event& event);
  void UpdateMouse(Device& dev);
  void UpdateClock(Device& dev);
  void PresentIfChanged(Device& dev);
};

bool WindowHost::Open() {
  const Shown smallest = ShownSize(edition, options.squarePixels, 1);
  window =
      SDL_CreateWindow(edition.titleLine, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       smallest.width, smallest.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
  if (!window) return false;
  SDL_SetWindowMinimumSize(window, smallest.width, smallest.height);
  renderer = SDL_CreateRenderer(window, -1, 0);
  if (!renderer) return false;
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) == 0) {
    if (info.max_texture_width > 0) largestTexture.width = info.max_texture_width;
    if (info.max_texture_height > 0) largestTexture.height = info.max_texture_height;
  }

  // The factor asked for, or the largest that fits the desktop; never more than the renderer
  // can hold in one texture.
  int factor = options.scale;
  if (factor <= 0) {
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
      usable.w = 1024;
      usable.h = 768;
    }
    factor = LargestFactor(edition, options.squarePixels, usable.w, usable.h);
  }
  factor = std::min(factor, LargestFactor(edition, options.squarePixels, largestTexture.width,
                                          largestTexture.height));
  const Shown size = ShownSize(edition, options.squarePixels, factor);
  SDL_SetWindowSize(window, size.width, size.height);
  SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  SDL_ShowWindow(window);

  int hz = 60;
  SDL_DisplayMode mode;
  if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0) hz = mode.refresh_rate;
  framePeriod =
      std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(1.0 / hz));
  if (options.passRate > 0) {
    tickPeriod = std::chrono::duration_cast<SteadyClock::duration>(
        std::chrono::duration<double>(1.0 / options.passRate));
  }
  SDL_ShowCursor(SDL_DISABLE);
  SDL_StartTextInput();
  Relayout();
  int mx = 0, my = 0;
  SDL_GetMouseState(&mx, &my);
  pointerX = mx;
  pointerY = my;
  nextTick = lastPoll = SteadyClock::now();
  lastLook = nextTick - framePeriod;
  return true;
}

// Places the screen in the window's drawable area again and makes the texture of its size.
void WindowHost::Relayout() {
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(renderer, &outW, &outH);
  place = PlaceInWindow(edition, options.squarePixels, std::min(outW, largestTexture.width),
                        std::min(outH, largestTexture.height));
  place.x = (outW - place.size.width) / 2;
  place.y = (outH - place.size.height) / 2;
  if (texture) SDL_DestroyTexture(texture);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                              place.size.width, place.size.height);
  mustPresent = true;
}

void WindowHost::Tick(Device& dev) {
  Pace();
  ReadEvents(dev);
  UpdateClock(dev);
  PresentIfChanged(dev);
}

// Sleeps until the next tick is due. A run that falls behind (a long fill, a busy machine)
// starts counting again from now rather than racing to catch up.
void WindowHost::Pace() {
  if (options.passRate <= 0) return;
  const SteadyClock::time_point now = SteadyClock::now();
  nextTick += tickPeriod;
  if (nextTick > now) {
    std::this_thread::sleep_until(nextTick);
  } else if (now - nextTick > std::chrono::milliseconds(50)) {
    nextTick = now;
  }
}

// Takes the waiting events in order. A button released that went down at this same tick stays
// queued for the next tick, so even the shortest click is seen at one tick.
void WindowHost::ReadEvents(Device& dev) {
  const SteadyClock::time_point now = SteadyClock::now();
  if (options.passRate <= 0 && now - lastPoll < std::chrono::milliseconds(1)) return;
  lastPoll = now;
  SDL_PumpEvents();
  int pressedNow = 0;
  SDL_Event event;
  while (SDL_PeepEvents(&event, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
    if (event.type == SDL_MOUSEBUTTONUP && (pressedNow & (1 << (event.button.button - 1)))) break;
    SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
    if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button >= 1 && event.button.button <= 3)
      pressedNow |= 1 << (event.button.button - 1);
    if (!Apply(dev, event)) throw HostStop{0};
  }
  UpdateMouse(dev);
}

// The driver's button bits for an SDL button: bit 0 left, bit 1 right, bit 2 middle.
int ButtonBit(uint8_t button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return 1;
    case SDL_BUTTON_RIGHT:
      return 2;
    case SDL_BUTTON_MIDDLE:
      return 4;
    default:
      return 0;
  }
}

// Applies one event; false when the window was closed.
bool WindowHost::Apply(Device& dev, const SDL_Event& event) {
  // A key already given at its key-down gives no text as well: some keyboards send the keypad's
  // point, or a control character, as text right after the key-down.
  const bool keyJustGiven = keyGiven;
  keyGiven = false;
  switch (event.type) {
    case SDL_QUIT:
      return false;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          return false;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          Relayout();
          break;
        case SDL_WINDOWEVENT_EXPOSED:
          mustPresent = true;
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          buttons = 0;  // a button let go elsewhere would otherwise stay down
          break;
        default:
          break;
      }
      break;
    case SDL_KEYDOWN: {
      std::string key;
      int functionKey = 0;
      if (!KeyFromKeyDown(event.key, key, functionKey)) break;
      keyGiven = true;
      if (functionKey != 0) {
        PressFunctionKey(dev, functionKey);
      } else {
        PressKey(dev, key);
      }
      break;
    }
    case SDL_TEXTINPUT:
      if (keyJustGiven) break;
      // One key for each character of the text. Characters beyond plain ASCII have no key
      // code on the screen's character set and are dropped.
      for (const char* p = event.text.text; *p; ++p) {
        const unsigned char ch = static_cast<unsigned char>(*p);
        if (ch >= 32 && ch <= 126) PressKey(dev, std::string(1, static_cast<char>(ch)));
      }
      break;
    case SDL_MOUSEMOTION:
      pointerX = event.motion.x;
      pointerY = event.motion.y;
      break;
    case SDL_MOUSEBUTTONDOWN:
      pointerX = event.button.x;
      pointerY = event.button.y;
      buttons |= ButtonBit(event.button.button);
      break;
    case SDL_MOUSEBUTTONUP:
      pointerX = event.button.x;
      pointerY = event.button.y;
      buttons &= ~ButtonBit(event.button.button);
      break;
    default:
      break;
  }
  return true;
}

// The pointer's window position to the driver's, through the same scaling as the picture.
void WindowHost::UpdateMouse(Device& dev) {
  int winW = 0, winH = 0, outW = 0, outH = 0;
  SDL_GetWindowSize(window, &winW, &winH);
  SDL_GetRendererOutputSize(renderer, &outW, &outH);
  const double px = winW > 0 ? pointerX * outW / winW : pointerX;
  const double py = winH > 0 ? pointerY * outH / winH : pointerY;
  WindowToDriver(edition, place, px, py, dev.mouse.rawX, dev.mouse.rawY);
  dev.mouse.buttons = buttons;
}

// Seconds since local midnight. The local time is worked out once a second; within the second
// the steady clock's fraction is added.
void WindowHost::UpdateClock(Device& dev) {
  using namespace std::chrono;
  const system_clock::time_point now = system_clock::now();
  const std::time_t second = system_clock::to_time_t(now);
  if (second != clockSecond) {
    std::tm local{};
    localtime_r(&second, &local);
    clockSecond = second;
    clockBase = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
  }
  const double fraction = duration<double>(now - system_clock::from_time_t(second)).count();
  dev.clockSeconds = clockBase + std::clamp(fraction, 0.0, 0.999999);
}

// Shows a new frame at most once a display refresh, and only when the screen or the pointer
// changed since the last one (or the window needs drawing again).
void WindowHost::PresentIfChanged(Device& dev) {
  const SteadyClock::time_point now = SteadyClock::now();
  if (now - lastLook < framePeriod) return;
  lastLook = now;  // looked at: the next look is a refresh later, changed or not
  const bool pointer = PointerShown(dev);
  const bool changed = mustPresent || pointer != shownPointer ||
                       (pointer && (dev.mouse.rawX != shownX || dev.mouse.rawY != shownY)) ||
                       shownPixels.size() != dev.pixels.size() ||
                       std::memcmp(shownPixels.data(), dev.pixels.data(), dev.pixels.size()) != 0;
  if (!changed) return;
  mustPresent = false;
  shownPointer = pointer;
  shownX = dev.mouse.rawX;
  shownY = dev.mouse.rawY;
  shownPixels = dev.pixels;

  for (int i = 0; i < 256; ++i) {
    const std::array<uint8_t, 3> rgb = PaletteColour(dev, i);
    colours[static_cast<size_t>(i)] =
        (uint32_t{rgb[0]} << 16) | (uint32_t{rgb[1]} << 8) | uint32_t{rgb[2]};
  }
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  if (texture) {
    BuildFrame(dev, colours, place.size, frame);
    SDL_UpdateTexture(texture, nullptr, frame.shown.data(),
                      place.size.width * static_cast<int>(sizeof(uint32_t)));
    const SDL_Rect dest{place.x, place.y, place.size.width, place.size.height};
    SDL_RenderCopy(renderer, texture, nullptr, &dest);
  }
  SDL_RenderPresent(renderer);
}

}  // namespace

int RunWindow(const EditionProfile& edition, const WindowOptions& options, ProgramFn program) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "%s: cannot open the window: %s\n", edition.deliverableName,
                 SDL_GetError());
    return 1;
  }
  // With no display SDL falls back on drawing nowhere; a window nobody sees would run on
  // unnoticed, so that counts as failing to open it unless such a driver was asked for.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && !SDL_getenv("SDL_VIDEODRIVER") &&
      (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
    std::fprintf(stderr, "%s: cannot open the window: no display\n", edition.deliverableName);
    SDL_Quit();
    return 1;
  }
  int status = 0;
  {
    WindowHost host(edition, options);
    if (!host.Open()) {
      std::fprintf(stderr, "%s: cannot open the window: %s\n", edition.deliverableName,
                   SDL_GetError());
      status = 1;
    } else {
      Device dev(edition, host);
      try {
        program(dev);
      } catch (const HostStop& stop) {
        status = stop.status;
      }
    }
  }
  SDL_Quit();
  return status;
}

}  // namespace tw
