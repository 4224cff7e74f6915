// Ctrl+C in the terminal, SIGTERM and SIGHUP end the run by way of the host session: the handler
// only notes the signal, and the session's next tick saves what is unsaved and ends the run
// (SessionTick). Nothing else is done inside the handler.
#pragma once

namespace tw {

// Installs the handler for SIGINT, SIGTERM and SIGHUP. A call blocked when one comes returns
// with EINTR rather than waiting on.
void CatchEndSignals();
// Puts the default handling back.
void ReleaseEndSignals();
// The signal noted since the last call, or 0; taking it clears it.
int TakeEndSignal();
// The signal noted, or 0, left noted for the next tick to take: for a host waiting outside its
// ticks (a question in a box of its own) that must stop waiting when one comes.
int PeekEndSignal();

}  // namespace tw
