// The converter's run: the command line, the input and the output looked at, then one of the two
// ways, chosen by the output's name and what the input is.
#include "convert/convert.h"

#include "convert/convert_options.h"
#include "convert/convert_output.h"
#include "convert/convert_steps.h"
#include "devices/whole_file.h"
#include "hosts/common/options/escaped_text.h"
#include "hosts/png/jpeg_read.h"
#include "hosts/png/png_read.h"

namespace tw {
namespace {

constexpr int kFailed = 2;
constexpr const char* kName = "tintwell-convert";

// The first bytes of the file, enough to tell a PNG; false with the reason when it is not a
// regular file or cannot be read (a FIFO is refused without waiting for a writer).
bool FirstBytes(const std::string& path, std::string& bytes, std::string& error) {
  ReadableFile file;
  if (!OpenReadableFile(path, kAnySize, file, error)) return false;
  char head[8];
  size_t got = 0;
  if (!ReadPiece(file, head, sizeof head, got, error)) return false;
  bytes.assign(head, got);
  return true;
}

// The message names the files as given; escaped, no name can act on the terminal.
ConvertRun Failed(const std::string& message) {
  return {kFailed, "", std::string(kName) + ": " + EscapedText(message) + "\n"};
}

}  // namespace

ConvertRun RunConvert(const std::vector<std::string>& args) {
  ConvertOptions options;
  std::string error;
  if (!ParseConvertOptions(args, options, error)) return Failed(error);
  if (options.help) return {0, ConvertHelp(), ""};
  if (options.version)
    return {0, std::string(kName) + " (Tintwell) " + TINTWELL_VERSION + "\n", ""};

  const std::string& in = options.in;
  const std::string& out = options.out;
  std::string head;
  if (!FirstBytes(in, head, error)) return Failed("cannot read " + in + ": " + error);
  const bool fromPng = LooksLikePng(head) || LooksLikeJpeg(head);  // a photo of either kind
  const OutputKind kind = OutputKindOf(out);
  if (!fromPng && (OutputKindOf(in) == OutputKind::kPng || kind == OutputKind::kPictureFile))
    return Failed(
        "cannot read " + in + ": not a PNG or JPEG file" + (head.empty() ? " (it is empty)" : "") +
        (kind == OutputKind::kPictureFile ? ", and a picture file is made from a PNG or a JPEG"
                                          : ""));
  if (fromPng && kind == OutputKind::kPng)
    return Failed("cannot write " + out + ": " + in +
                  " is a photo already, and a PNG is made from a picture file");
  if (const std::string why = OutputRefusal(in, out); !why.empty())
    return Failed("cannot write " + out + ": " + why);
  RemoveStaleFilesBeside(out);
  const bool done = fromPng ? PngToPictureFile(options, error) : PictureFileToPng(options, error);
  return done ? ConvertRun{} : Failed(error);
}

}  // namespace tw
