// The names of the current directory and their lookup, on the POSIX directory interface.
#include "devices/file_names.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <string_view>

#include "devices/files.h"

namespace tw {

namespace {

char Lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

// Whether a name matches a pattern of '*' (any run) and '?' (any one character), letter case
// ignored.
bool MatchesPattern(std::string_view name, std::string_view pattern) {
  size_t n = 0, p = 0;
  size_t starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || Lower(pattern[p]) == Lower(name[n]))) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (starP != std::string_view::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace

bool AcceptableName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  return name.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos;
}

std::vector<std::string> DirectoryNames() {
  std::vector<std::string> names;
  DIR* dir = ::opendir(".");
  if (dir == nullptr) return names;
  while (const dirent* entry = ::readdir(dir)) {
    std::string_view n = entry->d_name;
    if (n != "." && n != "..") names.emplace_back(n);
  }
  ::closedir(dir);
  std::sort(names.begin(), names.end());
  return names;
}

std::string ResolveName(const std::string& name) {
  struct stat st;
  if (::lstat(name.c_str(), &st) == 0) return name;
  for (const std::string& candidate : DirectoryNames()) {
    if (SameIgnoringCase(candidate, name)) return candidate;
  }
  return name;
}

std::vector<std::string> MatchingFiles(std::string_view pattern) {
  // The directory's own record of each entry's type tells the files from the rest; only an entry
  // whose type it does not know, or a symbolic link, is looked up, to see what it is or leads to.
  std::vector<std::string> matches;
  DIR* dir = ::opendir(".");
  if (dir == nullptr) return matches;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == ".." || !MatchesPattern(name, pattern) || IsTemporaryFileName(name))
      continue;
    bool file = entry->d_type == DT_REG;
    if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) {
      struct stat st;
      file = ::stat(entry->d_name, &st) == 0 && S_ISREG(st.st_mode);
    }
    if (file) matches.emplace_back(name);
  }
  ::closedir(dir);
  std::sort(matches.begin(), matches.end());
  return matches;
}

}  // namespace tw
