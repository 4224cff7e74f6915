// The build's one list of editions (cmake/editions.cmake) against the edition profiles, and the
// desktop entries made from it against each profile's screen.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "convert/convert_options.h"
#include "editions/edition.h"
#include "scratch_directory.h"

namespace tw {
namespace {

TEST(Editions, TheBuildsListIsTheProfilesInTheirOrder) {
  std::istringstream listed(TINTWELL_EDITIONS);
  std::vector<int> built;
  for (int mode; listed >> mode;) built.push_back(mode);
  std::vector<int> profiles;
  for (const EditionProfile* edition : kAllEditions) profiles.push_back(edition->mode);
  EXPECT_EQ(built, profiles);
}

TEST(Editions, EachDesktopEntryNamesItsEditionsScreen) {
  for (const EditionProfile* e : kAllEditions) {
    const std::string mode = std::to_string(e->mode);
    SCOPED_TRACE("edition " + mode);
    const std::string entry =
        ReadFileBytes(std::string(TINTWELL_DATA_DIR) + "/tintwell-" + mode + ".desktop");
    EXPECT_NE(entry.find("\nName=Tintwell " + mode + "\n"), std::string::npos) << entry;
    // Started from the menu in the pictures folder, or with the file a file manager opens.
    EXPECT_NE(entry.find("\nExec=tint" + mode + " --pictures-folder %f\n"), std::string::npos)
        << entry;
    EXPECT_NE(entry.find("\nStartupWMClass=tint" + mode + "\n"), std::string::npos) << entry;
    const std::string screen = "Paint at " + std::to_string(e->width) + "x" +
                               std::to_string(e->height) + " in " + std::to_string(e->colours) +
                               " colours";
    EXPECT_NE(entry.find(screen), std::string::npos) << entry;
  }
}

}  // namespace
}  // namespace tw
