// Temporary bodies until the file layer lands; removed by the pictures work.
#include "devices/files.h"
namespace tw {
std::vector<std::string> MatchingFiles(std::string_view) { return {}; }
}  // namespace tw
