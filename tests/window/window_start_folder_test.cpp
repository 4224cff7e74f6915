// Where the window works and the picture it opens first: the picture file named on the command
// line, the pictures folder of a start from the menu.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "hosts/window/start_folder.h"
#include "scratch_directory.h"

namespace tw::window {
namespace {

namespace fs = std::filesystem;

// Writes a small file, making its parent folders first because ofstream does not. The stream is a
// temporary that closes at the end of its statement, so the text is written out before the caller
// looks at the file.
void Touch(const fs::path& path, const std::string& text = "1 1 1\n") {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

TEST(CheckPictureFile, TakesAPictureFileAnywhereAndSaysWhyNot) {
  const ScratchDirectory scratch("tintwell-start");
  Touch(scratch.dir / "pics/CAT.SSF");
  Touch(scratch.dir / "pics/dog.ssf");
  Touch(scratch.dir / "pics/my cat.SSF");
  Touch(scratch.dir / "pics/notes.txt");
  Touch(scratch.dir / "pics/.SSF");
  Touch(scratch.dir / "pics/LONGNAME9.SSF");
  Touch(scratch.dir / "pics/caf\xc3\xa9.SSF");
  fs::create_directories(scratch.dir / "pics/folder.SSF");
  ASSERT_EQ(mkfifo((scratch.dir / "pics/pipe.SSF").c_str(), 0600), 0);
  struct Case {
    std::string path;
    bool usable;
    std::string name;  // or the reason
  };
  const Case cases[] = {
      {"pics/CAT.SSF", true, "CAT"},
      {(scratch.dir / "pics/CAT.SSF").string(), true, "CAT"},
      {"pics/dog.ssf", true, "dog"},
      {"pics/my cat.SSF", true, "my cat"},
      {"pics/../pics/CAT.SSF", true, "CAT"},
      {"pics/MISSING.SSF", false, "there is no such file"},
      {"pics/notes.txt", false,
       "a picture file's name ends in .SSF, and a photo is a PNG or a JPEG"},
      {"pics/.SSF", false, "no picture name"},
      {"pics/caf\xc3\xa9.SSF", false, "a character a picture name cannot"},
      {"pics/LONGNAME9.SSF", true, "LONGNAME9"},  // Load takes a name of any length
      {"pics/folder.SSF", false, "it is a folder"},
      {"pics/pipe.SSF", false, "it is not a plain file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const PictureToOpen picture = CheckPictureFile(c.path);
    EXPECT_EQ(picture.usable, c.usable) << picture.why;
    if (c.usable) {
      EXPECT_EQ(picture.name, c.name);
      EXPECT_TRUE(fs::equivalent(picture.folder, scratch.dir / "pics"));
      EXPECT_TRUE(picture.folder.is_absolute());
    } else {
      EXPECT_NE(picture.why.find(c.name), std::string::npos) << picture.why;
      EXPECT_TRUE(picture.name.empty());
    }
  }
}

// A path that cannot be followed says why: a loop of links, or a folder on the way that may not
// be looked into (as an unprivileged user: root may look into any folder), not "no such file".
TEST(CheckPictureFile, SaysALoopOfLinksOrAFolderItMayNotLookInto) {
  const ScratchDirectory scratch("tintwell-start-why");
  fs::create_symlink("loop.SSF", scratch.dir / "loop.SSF");
  Touch(scratch.dir / "locked/CAT.SSF");
  fs::permissions(scratch.dir / "locked", fs::perms::owner_all, fs::perm_options::replace);
  EXPECT_NE(CheckPictureFile("loop.SSF").why.find("symbolic links go round in a loop"),
            std::string::npos)
      << CheckPictureFile("loop.SSF").why;
  // The locked folder's file, looked at by a user other than its owner (nobody, in a process of
  // its own): only root can be another user here.
  if (::geteuid() != 0) GTEST_SKIP() << "a folder of another user's needs root to make";
  fs::permissions(scratch.dir, fs::perms::all, fs::perm_options::replace);
  int out[2];
  ASSERT_EQ(::pipe(out), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(out[0]);
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(1);
    const std::string why = CheckPictureFile("locked/CAT.SSF").why;
    const bool written = ::write(out[1], why.data(), why.size()) == ssize_t(why.size());
    ::_exit(written ? 0 : 1);
  }
  ::close(out[1]);
  std::string why;
  char piece[256];
  for (ssize_t n; (n = ::read(out[0], piece, sizeof piece)) > 0;) why.append(piece, size_t(n));
  ::close(out[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_NE(why.find("a folder on its way may not be looked into"), std::string::npos) << why;
}

// The sources are tried in order: the folder given outright, the entry in user-dirs.dirs, then
// Pictures under home. Tintwell is added to whichever is found.
TEST(PicturesFolder, IsTintwellInTheUsersPicturesFolder) {
  const ScratchDirectory scratch("tintwell-pictures");
  const std::string home = (scratch.dir / "home").string();
  // The pictures entry comes after a comment and another folder's entry, so the reading has to
  // pass over both; its $HOME becomes the home argument.
  Touch(scratch.dir / "config/user-dirs.dirs",
        "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
        "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
  const std::string config = (scratch.dir / "config").string();
  // The folder given outright wins although the file names Bilder.
  EXPECT_EQ(PicturesFolder("/data/photos", config.c_str(), home.c_str()),
            fs::path("/data/photos/Tintwell"));
  EXPECT_EQ(PicturesFolder(nullptr, config.c_str(), home.c_str()),
            fs::path(home) / "Bilder/Tintwell");
  EXPECT_EQ(PicturesFolder("", config.c_str(), home.c_str()), fs::path(home) / "Bilder/Tintwell");
  // No user-dirs.dirs (~/.config has none here): ~/Pictures.
  EXPECT_EQ(PicturesFolder(nullptr, nullptr, home.c_str()), fs::path(home) / "Pictures/Tintwell");
  // A relative folder is passed over, and the search goes on to home.
  EXPECT_EQ(PicturesFolder("relative", nullptr, home.c_str()),
            fs::path(home) / "Pictures/Tintwell");
  // With nothing to build on, the result is an empty path and not a relative one.
  EXPECT_TRUE(PicturesFolder(nullptr, nullptr, nullptr).empty());
}

// A user-dirs.dirs that is no regular file is passed over at once, never read: a FIFO with no
// writer would block the start before any window opens.
TEST(PicturesFolder, AUserDirsThatIsNoFileIsPassedOverWithoutWaiting) {
  const ScratchDirectory scratch("tintwell-pictures-odd");
  const std::string home = (scratch.dir / "home").string();
  fs::create_directories(scratch.dir / "fifo");
  ASSERT_EQ(mkfifo((scratch.dir / "fifo/user-dirs.dirs").c_str(), 0600), 0);
  fs::create_directories(scratch.dir / "folder/user-dirs.dirs");
  for (const char* config : {"fifo", "folder"}) {
    SCOPED_TRACE(config);
    EXPECT_EQ(PicturesFolder(nullptr, (scratch.dir / config).c_str(), home.c_str()),
              fs::path(home) / "Pictures/Tintwell");
  }
}

TEST(EnterFolder, MakesTheFolderAndWorksThere) {
  const ScratchDirectory scratch("tintwell-enter");
  std::string why;
  // None of a, b and Tintwell exists yet, so the whole chain has to be made.
  ASSERT_TRUE(EnterFolder(scratch.dir / "a/b/Tintwell", why)) << why;
  EXPECT_TRUE(fs::equivalent(fs::current_path(), scratch.dir / "a/b/Tintwell"));
  Touch(scratch.dir / "file");
  // A plain file stands where the parent folder should be, so making the folder must fail,
  // whatever rights the test runs with.
  EXPECT_FALSE(EnterFolder(scratch.dir / "file/Tintwell", why));
  EXPECT_NE(why.find("cannot make the folder"), std::string::npos) << why;
}

}  // namespace
}  // namespace tw::window
