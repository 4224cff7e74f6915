// The extras: the numpad drawing mode (F7), which runs its own passes in place of the editor's.
#pragma once

#include "devices/device.h"
#include "program/editor_state.h"
#include "program/entry.h"

namespace tw {

Entry EnterNumpadMode(Editor& ed, Device& dev);
Entry NumpadPass(Editor& ed, Device& dev);

}  // namespace tw
