// Which edition a picture file belongs to. A picture file says nothing of its edition, so its
// records are drawn once on a screen as wide, as tall and as colourful as any edition's, and what
// they hold tells: a colour above 15 needs TINT13, a point beyond TINT13's picture does not fit
// TINT13, and a point below TINT9's picture needs TINT12. A picture every edition holds whole
// belongs to none in particular. The launcher (`tintwell PICTURE`) starts the edition a picture
// belongs to, and a host asks before it opens a picture its edition cannot hold whole.
#pragma once

#include <string>

#include "editions/edition.h"

namespace tw {

// What a picture file's records reach, as its records draw it (a later record over an earlier
// one, colour 0 drawn as nothing).
struct PictureReach {
  int colours = 0;  // distinct colours above 0
  int highest = 0;  // the highest colour
  int right = 0;    // the largest x and y of a pixel above colour 0; 0 for an empty picture
  int bottom = 0;
};

// The picture each edition holds, by mode: the last x and y of the part of its screen a picture
// file keeps, and its colours. (The edition profiles say the same; each program links only its
// own, and the tests hold the two against each other.)
struct EditionRoom {
  int mode;
  const char* name;
  int lastX, lastY;
  int colours;
};
inline constexpr EditionRoom kEditionRooms[] = {
    {13, "TINT13", 318, 198, 256},
    {12, "TINT12", 638, 478, 16},
    {9, "TINT9", 638, 348, 16},
};
// The room of the edition with this mode; TINT12's for a mode of none.
const EditionRoom& RoomOf(int mode);

// Reads the picture file at `path` (only a regular file of a picture file's size, the file
// layer's number rules); false with the reason when it cannot be read or is not whole records.
bool ReadPictureReach(const std::string& path, PictureReach& reach, std::string& why);

// Whether the edition keeps every pixel of the picture as it is.
bool Holds(const EditionRoom& room, const PictureReach& reach);

// The mode of the edition to start for the picture: `lastUsed` when it holds it whole, else
// TINT12, TINT13 or TINT9, the first that does; a picture none holds whole goes to TINT13 when
// it has colours above 15, else to TINT12.
int EditionFor(const PictureReach& reach, int lastUsed);

// When `edition` cannot hold the picture whole, the question a host asks before opening it
// ("LAND13.SSF is a TINT13 picture (141 colours)") and the mode it belongs to (0 when no other
// edition holds it better); an empty question when the edition holds it.
struct EditionQuestion {
  std::string text;
  int belongsTo = 0;
};
EditionQuestion AskAboutEdition(const EditionProfile& edition, const std::string& fileName,
                                const PictureReach& reach);

// The program of the edition with this mode: the one beside the running program when it is there
// (a build folder, an install's bin), else its name for the PATH.
std::string EditionProgram(int mode);

// The largest picture file read for the question: every pixel of the largest screen, at the
// longest a record is written, and as much again for other forms of the numbers.
inline constexpr uint64_t kLargestPictureFile = 2ull * 640 * 480 * 17;

}  // namespace tw
