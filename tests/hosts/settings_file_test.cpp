// The settings file: kept from one write to the next, other programs' values left as they are,
// and a damaged file ignored with a warning.
#include "hosts/common/options/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "scratch_directory.h"

namespace tw {
namespace {

// Settings go through real files in scratch directories: UpdateSettings merges a small map of
// changes into the file, ReadSettings loads the whole file back, and SettingNumber turns one
// stored text into a number. Problems come back as text, in one string for a read's warning and
// another for the reason an update was refused. The path itself is worked out from two folder
// strings, where a null, relative or empty first one falls back to the second.
TEST(SettingsFile, IsUnderTheConfigFolder) {
  EXPECT_EQ(SettingsPath("/c", "/h"), "/c/tintwell/settings");
  EXPECT_EQ(SettingsPath(nullptr, "/h"), "/h/.config/tintwell/settings");
  EXPECT_EQ(SettingsPath("relative", "/h"), "/h/.config/tintwell/settings");
  EXPECT_EQ(SettingsPath("", ""), "");
}

TEST(SettingsFile, KeepsWhatEachWriteSetsAndWhatOthersWrote) {
  ScratchDirectory scratch("tintwell-settings");
  const std::string path = (scratch.dir / "config/tintwell/settings").string();
  std::string warning, why;
  // A file that does not exist yet is no damage, so the read gives no settings and no warning.
  EXPECT_TRUE(ReadSettings(path, warning).empty());
  EXPECT_TRUE(warning.empty());
  ASSERT_TRUE(
      UpdateSettings(path, {{kSettingEdition, "13"}, {WindowSizeSetting(13), "960x720"}}, why))
      << why;
  // The value holds an equals sign with spaces round it, so a line must be split at its first
  // equals sign and the rest kept untrimmed.
  ASSERT_TRUE(UpdateSettings(path, {{kSettingFolder, "/home/me/Pictures = mine"}}, why)) << why;
  ASSERT_TRUE(UpdateSettings(path, {{kSettingEdition, "9"}}, why)) << why;
  const Settings settings = ReadSettings(path, warning);
  EXPECT_TRUE(warning.empty()) << warning;
  EXPECT_EQ(SettingNumber(settings, kSettingEdition, 9, 13, 12), 9);
  EXPECT_EQ(settings.at(WindowSizeSetting(13)), "960x720");
  EXPECT_EQ(settings.at(kSettingFolder), "/home/me/Pictures = mine");
  // No temporary file is left beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch.dir / "config/tintwell"),
                          std::filesystem::directory_iterator()),
            1);
}

TEST(SettingsFile, AValueWithALineEndIsRefusedAndTheFileKept) {
  ScratchDirectory scratch("tintwell-settings-line-end");
  const std::string path = (scratch.dir / "settings").string();
  std::string why, warning;
  ASSERT_TRUE(UpdateSettings(path, {{kSettingEdition, "13"}}, why)) << why;
  // A folder may hold a line end in its name; written as it is, the file would be damaged.
  const Settings refused[] = {
      {{kSettingFolder, "/home/me/two\nlines"}},
      {{kSettingFolder, std::string("/home/me/a\0b", 11)}},
      {{"a=b", "c"}},
  };
  // Written as it is, the name "a=b" with value "c" would read back as "a" with value "b=c".
  for (const Settings& changes : refused) {
    EXPECT_FALSE(UpdateSettings(path, changes, why)) << changes.begin()->first;
    const Settings kept = ReadSettings(path, warning);
    EXPECT_TRUE(warning.empty()) << warning;
    EXPECT_EQ(SettingNumber(kept, kSettingEdition, 9, 13, 12), 13);
    EXPECT_EQ(kept.count(kSettingFolder), 0u);
  }
}

TEST(SettingsFile, ADamagedFileIsIgnoredWithAWarningAndReplaced) {
  ScratchDirectory scratch("tintwell-settings-damaged");
  const std::string path = (scratch.dir / "settings").string();
  // One bad line discards the valid edition=13 above it too. The split literal stops the 3 from
  // joining the octal escape, and the length 12 keeps the zero byte.
  const std::string damaged[] = {
      "edition=13\nthis line is no setting\n",
      "edition=13\n=no name\n",
      "Edition=13\n",
      std::string("edition=1\0"
                  "3\n",
                  12),
      std::string(70 * 1024, '#'),
  };
  for (const std::string& text : damaged) {
    WriteFileBytes(path, text);
    // Declared afresh each round, so an earlier warning cannot satisfy the check.
    std::string warning;
    EXPECT_TRUE(ReadSettings(path, warning).empty()) << text.substr(0, 40);
    EXPECT_NE(warning.find(path), std::string::npos) << warning;
  }
  std::filesystem::remove(path);
  std::filesystem::create_directory(path);
  std::string warning, why;
  EXPECT_TRUE(ReadSettings(path, warning).empty());
  EXPECT_NE(warning.find("folder"), std::string::npos) << warning;
  std::filesystem::remove(path);

  WriteFileBytes(path, "edition=13\ngarbage\n");
  ASSERT_TRUE(UpdateSettings(path, {{kSettingEdition, "9"}}, why)) << why;
  const Settings settings = ReadSettings(path, warning);
  EXPECT_TRUE(warning.empty()) << warning;
  // One entry shows that nothing of the damaged file was merged.
  EXPECT_EQ(settings.size(), 1u);
  EXPECT_EQ(SettingNumber(settings, kSettingEdition, 9, 13, 12), 9);
}

// The range is 9 to 13 and the fallback 12, so "99" giving 12 shows that it is not clamped to 13.
TEST(SettingsFile, NumbersOutOfRangeOrNotNumbersAreMissing) {
  const Settings settings{{"a", "13"}, {"b", "14x"}, {"c", "99"}, {"d", ""}};
  EXPECT_EQ(SettingNumber(settings, "a", 9, 13, 12), 13);
  EXPECT_EQ(SettingNumber(settings, "b", 9, 13, 12), 12);
  EXPECT_EQ(SettingNumber(settings, "c", 9, 13, 12), 12);
  EXPECT_EQ(SettingNumber(settings, "d", 9, 13, 12), 12);
  EXPECT_EQ(SettingNumber(settings, "e", 9, 13, 12), 12);
}

}  // namespace
}  // namespace tw
