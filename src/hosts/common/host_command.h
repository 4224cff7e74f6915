// What a host's own keys ask of it, beside the keys it hands to the program: the host turns its
// platform's key events into these, and the program never sees the keys that gave them.
#pragma once

namespace tw {

enum class HostCommand {
  Undo,
  Redo,
  Screenshot,
  ToggleFullscreen,
};

}  // namespace tw
