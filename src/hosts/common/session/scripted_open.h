// A picture opened on the user's behalf (a file named on the command line, a dropped file, the
// page's Open...): the session feeds the input a user would give, at its ticks, and says how far
// it got. OpenPictureForHost in host_session.h starts it.
#pragma once

#include <string>

#include "devices/device.h"

namespace tw {

struct HostSession;

// How long the open waits for the program to come to a place it can go on from (the editor at
// rest, the title menu, the name asked for), in seconds of the device's clock.
inline constexpr double kOpenWaitSeconds = 20.0;

enum class OpenState {
  kNone,     // no open asked for
  kWaiting,  // taken: being fed at the session's ticks
  kFed,      // the name and Enter were given; the program loads it (or says it cannot)
  kRefused,  // the name cannot be given to the program; nothing was fed
  kGaveUp,   // the program did not come to the title menu in time; nothing more is fed
};

struct OpenStatus {
  OpenState state = OpenState::kNone;
  std::string message;  // for the host to show: the reason it was refused or given up
};

struct ScriptedOpen {
  enum class Step { kIdle, kToTitleMenu, kHoldingLoad };
  Step step = Step::kIdle;
  std::string name;
  double waitFrom = 0.0;   // the device's clock when the last input was fed
  bool clicking = false;   // the click on Load stands in for the host's mouse
  int rawX = 0, rawY = 0;  // where it clicks, in the driver's range
  OpenStatus status;
};

// Why the program cannot take the name for Load; empty when it can. `name` loses a final
// ".SSF".
std::string OpenRefusal(std::string& name);

// At the session's tick, before the host's input: the next piece of a scripted open, if any.
void FeedScriptedOpen(HostSession& session, Device& dev);

}  // namespace tw
