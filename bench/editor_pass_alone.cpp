// The editor's pass alone: TINT12's editor, a picture named, the pointer still over it, run for
// a number of passes with a host that only steps the clock. Built natively and to WebAssembly (run
// under node by make bench-web), it gives what WebAssembly itself costs the program, apart from
// the page host's ticks and its yields to the browser.
//   editor_pass_alone [PASSES]     prints the microseconds a pass
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "devices/device.h"
#include "devices/mouse.h"
#include "editions/edition.h"
#include "hosts/common/session/host_session.h"
#include "shell/program.h"

namespace {

struct Done {};

// New on the title menu, the name "pass", then the pointer still over the picture; the passes
// are timed from the thousandth tick on.
struct AloneHost : tw::Host {
  explicit AloneHost(long count)
      : session(tw::kEdition12, tw::EndQuestion::kAskedByHost), passes(count) {}

  void Tick(tw::Device& dev) override {
    ++tick;
    tw::SessionTick(session, dev);
    tw::SessionClock(session, dev, dev.clockSeconds + 0.001);
    const tw::ScreenPoint newItem = tw::TitleMenuPoint(dev.edition, tw::TitleItem::kNew);
    const int newX = tw::DriverXFromColumn(dev.edition, newItem.x);
    if (tick == 3) tw::SessionMouse(session, dev, newX, newItem.y, 1);
    if (tick == 4) tw::SessionMouse(session, dev, newX, newItem.y, 0);
    if (tick == 10) {
      for (const char c : std::string("pass\r")) tw::SessionKey(session, dev, std::string(1, c));
    }
    if (tick == 30) tw::SessionMouse(session, dev, tw::DriverXFromColumn(dev.edition, 100), 100, 0);
    if (tick == kWarmTicks) start = std::chrono::steady_clock::now();
    if (tick == kWarmTicks + passes) throw Done{};
  }

  static constexpr long kWarmTicks = 1000;
  tw::HostSession session;
  long passes;
  long tick = 0;
  std::chrono::steady_clock::time_point start;
};

}  // namespace

int main(int argc, char** argv) {
  const long passes = argc > 1 ? std::atol(argv[1]) : 200000;
  if (passes <= 0) {
    std::fprintf(stderr, "editor_pass_alone: the passes must be a count above 0\n");
    return 2;
  }
  AloneHost host(passes);
  tw::Device dev(tw::kEdition12, host);
  try {
    tw::RunProgram(dev);
  } catch (const Done&) {
  }
  if (!dev.report.editing) {
    std::fprintf(stderr, "editor_pass_alone: the editor never started\n");
    return 1;
  }
  const std::chrono::duration<double, std::micro> took =
      std::chrono::steady_clock::now() - host.start;
  std::printf("%.3f\n", took.count() / static_cast<double>(passes));
  return 0;
}
