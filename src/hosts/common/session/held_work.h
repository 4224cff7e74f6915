// The pictures the host session compares, copies and writes: the one on the screen, the one kept
// when editing stopped, and the copies as last saved or loaded. Only the session's own files use
// these.
#pragma once

#include <cstdint>
#include <string>

#include "devices/device.h"
#include "hosts/common/session/undo_history.h"

namespace tw {

struct HostSession;

// The picture inside a whole screen of the edition's size (the device's own, or a copy of it).
PictureView ScreenPicture(const EditionProfile& edition, uint8_t* screen);
PictureView ScreenPicture(Device& dev);
// A picture to and from the session's row-after-row copies.
void CopyPicture(const HostSession& session, PictureView picture, uint8_t* rows);
bool SamePicture(const HostSession& session, PictureView picture, const uint8_t* rows);
// The name as the title and the messages show it: "untitled" for a picture with none.
std::string ShownName(const std::string& pictureName);

}  // namespace tw
