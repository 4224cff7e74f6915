// A picture file's edition, from what its records reach.
#include "hosts/common/shown/picture_edition.h"

#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "devices/device.h"
#include "devices/files.h"
#include "devices/whole_file.h"
#include "picture_format/picture_file.h"

namespace tw {
namespace {

// A screen as wide and tall as TINT12's with TINT13's colours: every edition's picture fits it.
// It is only drawn on by the reader, never shown.
const EditionProfile kWidestScreen{
    .mode = 0,
    .width = 640,
    .height = 480,
    .colours = 256,
    .textColumns = 80,
    .textRows = 30,
    .cellWidth = 8,
    .cellHeight = 16,
    .titleLine = "",
    .deliverableName = "",
    .mouseXDivisor = 0.0f,
    .colourMin = 0,
    .colourMax = 255,
    .planarBlocks = false,
    .circleAspect = 1.0,
    .colourProbe = false,
};

// The Device needs a host, but reading a file has nothing to show or ask, so each tick does
// nothing.
struct NoInput : Host {
  void Tick(Device&) override {}
};

// Scans the drawn pixels rather than the records, so a pixel overwritten by a later record counts
// only with its last colour. `seen` makes each colour count once.
PictureReach ReachOf(const Device& dev) {
  PictureReach reach;
  std::array<bool, 256> seen{};
  // Entry 1 is TINT12, whose last column and row are the largest in the table, so one scan covers
  // every room. Reordering the table would shrink the scan.
  const int lastX = kEditionRooms[1].lastX, lastY = kEditionRooms[1].lastY;
  for (int y = 19; y <= lastY; ++y) {
    for (int x = 1; x <= lastX; ++x) {
      const uint8_t colour = dev.pixels[static_cast<size_t>(y) * dev.width + x];
      if (colour == 0) continue;
      if (!seen[colour]) ++reach.colours;
      seen[colour] = true;
      if (colour > reach.highest) reach.highest = colour;
      if (x > reach.right) reach.right = x;
      if (y > reach.bottom) reach.bottom = y;
    }
  }
  return reach;
}

std::string WhatItHolds(const PictureReach& reach, const EditionRoom& room) {
  if (reach.highest >= room.colours) return std::to_string(reach.colours) + " colours";
  // The last x and y count from 0, so a rightmost pixel at 400 reads as "401 across".
  return "it reaches " + std::to_string(reach.right + 1) + " across and " +
         std::to_string(reach.bottom + 1) + " down";
}

}  // namespace

const EditionRoom& RoomOf(int mode) {
  for (const EditionRoom& room : kEditionRooms)
    if (room.mode == mode) return room;
  return kEditionRooms[1];
}

bool ReadPictureReach(const std::string& path, PictureReach& reach, std::string& why) {
  ReadableFile opened;
  if (!OpenReadableFile(path, kLargestPictureFile, opened, why)) return false;
  // The adopted handle gets a descriptor of its own, so closing it leaves the one in `opened`
  // open.
  const int fd = ::dup(opened.fd);
  if (fd < 0) {
    why = "it cannot be read";
    return false;
  }
  NoInput host;
  Device dev(kWidestScreen, host);
  bool failed = false;
  InstallErrorHandler(dev, [&failed](int) { failed = true; });
  int16_t x = 0, y = 0, colour = 0;
  InputFileHandle file = AdoptInputFile(fd);
  const bool whole = ReadPictureFile(dev, file.get(), {x, y, colour});
  CloseInputFile(dev, std::move(file));
  // Tested after the close, so an error reported there counts too, and before `whole`, so a failed
  // read is not described as a file of the wrong kind.
  if (failed) {
    why = "a read failed";
    return false;
  }
  if (!whole) {
    why =
        "it is not a picture file (it holds something other than whole numbers, three to a "
        "pixel)";
    return false;
  }
  // Written only on success; on every failure above, the caller's `reach` keeps its old value.
  reach = ReachOf(dev);
  return true;
}

std::string EditionProgram(int mode) {
  std::string name = "tint" + std::to_string(mode);
  std::error_code error;
  // On Linux this link names the running program. Where it cannot be read, `error` is set and the
  // bare name is returned.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    const std::filesystem::path beside = self.parent_path() / name;
    if (::access(beside.c_str(), X_OK) == 0) return beside.string();
  }
  return name;
}

// Colours are a count and the edges are last positions, hence `<` for one and `<=` for the others.
// An empty picture, all zeros, fits every room.
bool Holds(const EditionRoom& room, const PictureReach& reach) {
  return reach.highest < room.colours && reach.right <= room.lastX && reach.bottom <= room.lastY;
}

int EditionFor(const PictureReach& reach, int lastUsed) {
  // A `lastUsed` that is no edition's mode matches no room and is passed over. With colours up to
  // 15 and a right edge of 500, a `lastUsed` of 13 fails on width and 12 is returned.
  for (const int mode : {lastUsed, 12, 13, 9}) {
    for (const EditionRoom& room : kEditionRooms)
      if (room.mode == mode && Holds(room, reach)) return mode;
  }
  return reach.highest > 15 ? 13 : 12;
}

EditionQuestion AskAboutEdition(const EditionProfile& edition, const std::string& fileName,
                                const PictureReach& reach) {
  EditionQuestion question;
  const EditionRoom& here = RoomOf(edition.mode);
  if (Holds(here, reach)) return question;
  // This edition has already failed to hold the picture, so for a mode in the table, getting it
  // back means that no edition holds the picture whole.
  const int best = EditionFor(reach, edition.mode);
  if (best != edition.mode) {
    question.belongsTo = best;
    question.text =
        fileName + " is a " + RoomOf(best).name + " picture (" + WhatItHolds(reach, here) + ")";
  } else {
    question.text =
        fileName + " does not fit " + here.name + " whole (" + WhatItHolds(reach, here) + ")";
  }
  return question;
}

}  // namespace tw
