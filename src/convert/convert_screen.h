// The screen the converter draws on: one edition's device with no host input and a working point
// for the picture file's reader and writer, and the folder those work in.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "devices/device.h"
#include "picture_format/picture_file.h"

namespace tw {

// A host that gives no input: the reader and the writer never wait for any.
struct NoInputHost : Host {
  void Tick(Device&) override {}
};

struct ConvertScreen {
  NoInputHost host;
  Device dev;
  int16_t pointX = 0, pointY = 0, pointColour = 0;
  std::vector<int> errors;  // every error the device raised, in order

  explicit ConvertScreen(const EditionProfile& edition);
  ConvertScreen(const ConvertScreen&) = delete;
  ConvertScreen& operator=(const ConvertScreen&) = delete;

  WorkingPoint Point() { return {pointX, pointY, pointColour}; }
};

// The program's files live in the current directory; this runs `work` with the current
// directory set to `folder` and goes back afterwards. False with the reason when the folder
// cannot be entered.
bool InFolder(const std::string& folder, const std::function<void()>& work, std::string& error);

// The folder and the name of a path: "a/b/c.png" gives "a/b" and "c.png", "c.png" gives "."
// and "c.png".
std::string FolderOf(const std::string& path);
std::string NameOf(const std::string& path);

}  // namespace tw
