// The record loops of the picture file, shared by the file commands.
#pragma once

#include <cstddef>

#include "devices/device.h"
#include "devices/files.h"
#include "editor/editor_state.h"
#include "pictures/held_transfer.h"

namespace tw {

// The longest record: three numbers of at most a sign, five digits and a blank, and CR LF.
inline constexpr size_t kMaxRecordBytes = 3 * 7 + 2;

// The record of one pixel: x, y and colour, each as PrintNumber prints it, then CR LF. Writes
// it to out (kMaxRecordBytes at least) and returns its length. Numbers are 16-bit.
size_t FormatRecord(int x, int y, int colour, char* out);

// Creates the picture file, writes a record for every pixel above colour 0 inside the picture
// frame, column by column, and puts the file in place. Returns whether it was all written.
bool WritePictureRecords(Editor& ed, Device& dev, HeldTransfer& held);
// Reads records from an open picture file and draws each one, until the file ends or holds
// something that is not a whole record of integers.
void ReadPictureRecords(Editor& ed, Device& dev, InputFile* file, HeldTransfer& held);

}  // namespace tw
