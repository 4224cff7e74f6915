// The converter's run: the command line, then one of the two ways, chosen by what the input is.
#include "convert/convert.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "convert/convert_options.h"
#include "convert/convert_steps.h"
#include "hosts/png/png_read.h"

namespace tw {
namespace {

constexpr int kFailed = 2;
constexpr const char* kName = "tintwell-convert";

// The first bytes of the file, enough to tell a PNG; false with the reason when it cannot be
// opened.
bool FirstBytes(const std::string& path, std::string& bytes, std::string& error) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    error = std::strerror(errno);
    return false;
  }
  char head[8];
  bytes.assign(head, std::fread(head, 1, sizeof head, file));
  std::fclose(file);
  return true;
}

bool NamedPng(const std::string& path) {
  if (path.size() < 4) return false;
  std::string end = path.substr(path.size() - 4);
  for (char& c : end) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return end == ".png";
}

ConvertRun Failed(const std::string& message) {
  return {kFailed, "", std::string(kName) + ": " + message + "\n"};
}

}  // namespace

ConvertRun RunConvert(const std::vector<std::string>& args) {
  ConvertOptions options;
  std::string error;
  if (!ParseConvertOptions(args, options, error)) return Failed(error);
  if (options.help) return {0, ConvertHelp(), ""};
  if (options.version)
    return {0, std::string(kName) + " (Tintwell) " + TINTWELL_VERSION + "\n", ""};

  std::string head;
  if (!FirstBytes(options.in, head, error))
    return Failed("cannot read " + options.in + ": " + error);
  const bool fromPng = LooksLikePng(head);
  if (!fromPng && NamedPng(options.in) && !head.empty())
    return Failed("cannot read " + options.in + ": not a PNG file");
  const bool done = fromPng ? PngToPictureFile(options, error) : PictureFileToPng(options, error);
  return done ? ConvertRun{} : Failed(error);
}

}  // namespace tw
