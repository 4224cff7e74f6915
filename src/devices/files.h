// Files of the current directory: the only place in the program that touches the file system.
//
// Names are looked up in the current directory only. When the exact name does not exist, a file
// whose name differs only in letter case is used instead, so pictures written with other letter
// case load. A name holding a path separator or a NUL is refused like a name the file system
// refuses. Every failure goes to the device's error handler: a missing file on opening for
// reading is error 53, anything else error 5; when the handler returns, the failed operation
// has no effect.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

struct Device;

// A file being written. It is written beside the old file under a hidden temporary name and
// takes the old file's place only on CloseOutputFile, once everything has been written and
// flushed to the disk: a failed or abandoned write (the object destroyed without a close) leaves
// the old file as it was, and so does a power cut at any moment.
struct OutputFile;
// A file open for reading, read through a buffer.
struct InputFile;

struct OutputFileDeleter {
  void operator()(OutputFile* f) const;
};
struct InputFileDeleter {
  void operator()(InputFile* f) const;
};
using OutputFileHandle = std::unique_ptr<OutputFile, OutputFileDeleter>;
using InputFileHandle = std::unique_ptr<InputFile, InputFileDeleter>;

// Create or replace a file for writing. Null after a failure.
OutputFileHandle CreateOutputFile(Device& dev, const std::string& name);
// Appends the bytes as they are (the caller puts the line end in).
void WriteText(Device& dev, OutputFile* file, std::string_view text);
// Room for `length` bytes at the end of the file, for the caller to write into directly; the
// buffer is written out first when it is too full. Null after a failure (or a length above the
// buffer's size). CommitText then adds the bytes the caller wrote.
char* ReserveText(Device& dev, OutputFile* file, size_t length);
void CommitText(OutputFile* file, size_t length);
// Finishes the file, flushes it to the disk and puts it in place of the old one, then flushes the
// folder. Raises error 5 if anything failed. Returns whether the whole file was written and put
// in place for good (false, with error 5, also when only the flush of the folder after the rename
// failed: the new file then stands in the old one's place but may not survive a power cut).
bool CloseOutputFile(Device& dev, OutputFileHandle file);

// Removes the hidden temporary files that saves left in the current directory when they were
// killed: those named for a process that is no longer running (a save's, the converter's), and
// a timelapse's ".OUT.gif.partial-XXXXXX" that no running process holds open and that has not
// been written for a minute. CreateOutputFile
// does it before each file it creates, and the program when it starts.
void RemoveStaleTemporaryFiles();
// Whether `name` is a temporary file named for its process (a save's, or the converter's
// ".tintwell-convert-<pid>.SSF"), whatever that process: never a picture to list.
bool IsTemporaryFileName(std::string_view name);

// Open for reading; null after a failure (error 53 for a missing file).
InputFileHandle OpenInputFile(Device& dev, const std::string& name);
// A regular file the caller has opened already (a host's look at a file from anywhere), read as
// one OpenInputFile opened; the handle owns `fd` from now on.
InputFileHandle AdoptInputFile(int fd);

enum class ReadResult { kNumber, kEnd, kBad };
// Reads one integer: blanks, CR and LF are skipped before it; it ends at a blank, a comma, CR,
// LF or the end of the file. kEnd when only those separators are left; kBad for anything that
// is not a 16-bit signed decimal integer.
ReadResult ReadInteger(Device& dev, InputFile* file, int16_t& value);
// Reads integers as ReadInteger reads them, one after another, until `values` is full or a read
// gives something other than a number; returns how many it stored. `stop` is then kNumber, or
// what ReadInteger gave instead of the next number. The whole run is one step: nothing in it
// looks at the keyboard, so no trap can become due half-way through.
size_t ReadIntegers(Device& dev, InputFile* file, std::span<int16_t> values, ReadResult& stop);
// Reads integers as ReadIntegers does and draws the whole records of three among them, x, y and
// colour, as SetPixels draws them, in order, all in the same one step. Of the records drawn only
// the last one's numbers are sure to be in `values`, with those read after it; the places before
// them may hold anything.
size_t ReadAndDrawRecords(Device& dev, InputFile* file, std::span<int16_t> values,
                          ReadResult& stop);
bool AtEndOfFile(Device& dev, InputFile* file);
void CloseInputFile(Device& dev, InputFileHandle file);

// The names in the current directory that match a pattern of the form "*.EXT" (the extension in
// any letter case), sorted by name.
std::vector<std::string> MatchingFiles(std::string_view pattern);

}  // namespace tw
