#include "hosts/common/session/end_signals.h"

#include <signal.h>

#include <csignal>

namespace tw {
namespace {

constexpr int kEndSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The one value outside the host session: a signal handler can reach nothing else, and may only
// store a flag of this type.
volatile std::sig_atomic_t noted = 0;

void NoteEndSignal(int signal) {
  noted = signal;
}

}  // namespace

void CatchEndSignals() {
  // Without SA_RESTART (which std::signal sets): a call that waits, a read from a pipe or the
  // open of a FIFO, gives up with EINTR when a signal comes instead of going back to wait, so
  // the signal always reaches the next tick.
  struct sigaction action {};
  action.sa_handler = NoteEndSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;
  for (int signal : kEndSignals) sigaction(signal, &action, nullptr);
}

void ReleaseEndSignals() {
  for (int signal : kEndSignals) std::signal(signal, SIG_DFL);
}

int TakeEndSignal() {
  const int signal = noted;
  if (signal != 0) noted = 0;
  return signal;
}

int PeekEndSignal() {
  return noted;
}

}  // namespace tw
