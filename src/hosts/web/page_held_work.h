// The work the session holds, on the page: the recovery copy the page keeps in its own storage,
// the page's question before the program ends with unsaved work, and a picture of the folder
// opened on the user's behalf (Open..., a dropped file, a file given to the installed app, a
// restored copy), through the session's scripted open.
#pragma once

#include <string>

#include "devices/device.h"
#include "hosts/common/session/host_session.h"
#include "hosts/web/page_calls.h"
#include "hosts/web/page_contract.h"

namespace tw::web {

// A copy is written at most this often (milliseconds of the page's clock).
inline constexpr double kRecoveryCopyMs = 1000.0;

struct PageHeldWork {
  bool changed = true;       // input came since the last copy
  double copiedMs = -1e9;    // when the last copy was written
  bool copyKept = false;     // the page holds a copy of this session's work
  bool endAsked = false;     // the page is asking about the end now
  bool endAnswered = false;  // and has answered, while the program has not gone on yet
  bool openWatched = false;  // a scripted open is being fed
  bool shownHolds = false;   // what the page was last told
  std::string shownName;
};

// A command of the page about held work; false for any other.
bool ServeHeldWorkCommand(HostSession& session, Device& dev, PageHeldWork& held,
                          const PageCommandEntry& entry);

// At every tick: asks the page once when the program's end waits for an answer, and tells it
// when a scripted open was refused or gave up.
void WatchHeldWork(HostSession& session, Device& dev, PageHeldWork& held);

// The held work as the picture file a save would write (from the screen when it is the one
// shown); empty when none could be made.
std::string CopyOfHeldWork(HostSession& session, Device& dev);

// At every look at the title, with the session's look at the work (LookAtWork): tells the page
// whether the session holds unsaved work (it then asks before the page is left), and keeps or
// drops the recovery copy when the picture rests.
void LookAtHeldWork(HostSession& session, Device& dev, PageHeldWork& held, const WorkLook& look,
                    double nowMs);

}  // namespace tw::web
