#include "hosts/common/end_signals.h"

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
  for (int signal : kEndSignals) std::signal(signal, NoteEndSignal);
}

void ReleaseEndSignals() {
  for (int signal : kEndSignals) std::signal(signal, SIG_DFL);
}

int TakeEndSignal() {
  const int signal = noted;
  if (signal != 0) noted = 0;
  return signal;
}

}  // namespace tw
