// The first file of a pasted text/uri-list.
#include "hosts/window/pasted_files.h"

#include "hosts/window/portal_chooser.h"

namespace tw::window {
namespace {

// The list's first line that is not a comment, without its line end.
std::string_view FirstUri(std::string_view list) {
  while (!list.empty()) {
    const size_t end = list.find('\n');
    std::string_view line = list.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty() && line[0] != '#') return line;
    if (end == std::string_view::npos) break;
    list.remove_prefix(end + 1);
  }
  return {};
}

}  // namespace

std::string FirstPastedFile(std::string_view uriList, std::string& why) {
  const std::string_view uri = FirstUri(uriList);
  if (uri.empty()) {
    why = "the clipboard holds no picture";
    return {};
  }
  std::string path = PathOfFileUri(std::string(uri));
  if (path.empty()) why = "the clipboard's file is not a file on this computer";
  return path;
}

}  // namespace tw::window
