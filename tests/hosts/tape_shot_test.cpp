// The tape's `shot` and the end signals: a shot goes only into a regular file inside the folder,
// never through a link and never waiting on a FIFO, and a signal ends the player even when a
// call is waiting.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>

#include "devices/device.h"
#include "hosts/common/session/end_signals.h"
#include "hosts/png/png_read.h"
#include "hosts/tape/tape_player.h"
#include "scratch_directory.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

// A screen with a few pixels, then keys looked at for ever.
void Painter(Device& dev) {
  PutPixel(dev, 7, 9, 12);
  PutPixel(dev, 300, 200, 3);
  for (;;) ReadKey(dev);
}

// Raises SIGTERM as a user's kill would, then waits for keys: the player must end.
void Terminated(Device& dev) {
  PutPixel(dev, 7, 9, 12);
  std::raise(SIGTERM);
  for (;;) ReadKey(dev);
}

// The player works in inside/; outside/ beside it is where a link would lead a shot.
struct ShotRun : ::testing::Test {
  ScratchDirectory scratch{"tintwell-tape-shot"};
  std::string errors;

  void SetUp() override {
    fs::create_directory("inside");
    fs::create_directory("outside");
    WriteFileBytes("outside/kept.png", "not to be written over");
    fs::current_path("inside");
  }
  int Play(const std::string& tape, ProgramFn program = Painter) {
    WriteFileBytes("tape.tape", tape);
    ::testing::internal::CaptureStderr();
    ::alarm(10);  // a player that waits for ever ends the test here
    const int status = PlayTape(kEdition12, "tape.tape", program);
    ::alarm(0);
    errors = ::testing::internal::GetCapturedStderr();
    return status;
  }
};

TEST_F(ShotRun, AShotIsRefusedWhereverALinkAFifoOrAFolderStandsOnItsPath) {
  ASSERT_EQ(::mkfifo("fifo.png", 0644), 0);
  ASSERT_EQ(::mkfifo("read-fifo.png", 0644), 0);
  // A FIFO with a reader opens at once, so only the look at what was opened refuses it.
  const int reader = ::open("read-fifo.png", O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  fs::create_symlink("../outside/kept.png", "link.png");
  fs::create_symlink("../outside/new.png", "dangling.png");
  fs::create_symlink("../outside", "out");
  fs::create_directory("folder.png");
  WriteFileBytes("file", "");
  struct Case {
    const char* shot;
    const char* reason;
  };
  const Case cases[] = {
      {"shot fifo.png", "fifo.png: it is a FIFO"},
      {"shot fifo.png shown", "fifo.png: it is a FIFO"},
      {"shot read-fifo.png", "read-fifo.png: it is a FIFO"},
      {"shot link.png", "link.png: it is a symbolic link"},
      {"shot dangling.png shown", "dangling.png: it is a symbolic link"},
      {"shot out/new.png", "out/new.png: out is a symbolic link"},
      {"shot ./out/kept.png", "./out/kept.png: out is a symbolic link"},
      {"shot folder.png", "folder.png: it is a folder"},
      {"shot file/a.png", "file/a.png: file is not a folder"},
      {"shot missing/a.png", "missing/a.png: No such file or directory"},
      {"shot new/", "new/: it names a folder, not a file"},
      {"shot .", ".: it names a folder, not a file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shot);
    EXPECT_EQ(Play(std::string("wait 2\n") + c.shot + "\nexpect pixel 0 0 0\n"), 2);
    EXPECT_EQ(errors, std::string("tape.tape:2: cannot write the shot ") + c.reason + "\n");
  }
  char byte;
  EXPECT_EQ(::read(reader, &byte, 1), 0);  // nothing was written into it
  ::close(reader);
  EXPECT_TRUE(fs::is_fifo("fifo.png"));
  EXPECT_TRUE(fs::is_symlink("link.png"));
  EXPECT_EQ(ReadFileBytes("../outside/kept.png"), "not to be written over");
  EXPECT_FALSE(fs::exists("../outside/new.png"));
  EXPECT_TRUE(fs::is_empty("folder.png"));
  EXPECT_FALSE(fs::exists("new"));
}

TEST_F(ShotRun, AShotReplacesARegularFileWhollyAndMakesANewOneInAFolder) {
  WriteFileBytes("old.png", std::string(2000000, 'x'));
  fs::create_directory("shots");
  ASSERT_EQ(Play("wait 2\nshot old.png\nshot shots//new.png\nshot ./shown.png shown\n"), 0)
      << errors;
  for (const char* name : {"old.png", "shots/new.png"}) {
    PngPicture png;
    std::string error;
    ASSERT_TRUE(ReadPng(name, nullptr, png, error)) << name << ": " << error;
    ASSERT_TRUE(png.indexed) << name;
    ASSERT_EQ(png.indices.size(), 640u * 480u);
    EXPECT_EQ(png.indices[9 * 640 + 7], 12) << name;
    EXPECT_EQ(png.indices[200 * 640 + 300], 3) << name;
  }
  EXPECT_LT(fs::file_size("old.png"), 100000u);
  PngPicture shown;
  std::string error;
  ASSERT_TRUE(ReadPng("shown.png", nullptr, shown, error)) << error;
  EXPECT_EQ(shown.width, 640);
  EXPECT_EQ(shown.height, 480);
}

TEST_F(ShotRun, SigtermEndsThePlayer) {
  EXPECT_EQ(Play("wait 999999999\n", Terminated), 128 + SIGTERM) << errors;
}

TEST(EndSignals, ACallThatWaitsGivesUpWhenOneComes) {
  // A read from an empty pipe waits until a signal comes; it must not go back to waiting. The
  // signal is sent again and again until the read has returned; a read that went back to wait
  // would get the byte written after five seconds instead.
  int pipeEnds[2];
  ASSERT_EQ(::pipe(pipeEnds), 0);
  CatchEndSignals();
  const pthread_t reader = ::pthread_self();
  std::atomic<bool> returned{false};
  std::thread sender([&] {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!returned && std::chrono::steady_clock::now() < giveUp) {
      ::pthread_kill(reader, SIGTERM);
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!returned) {
      EXPECT_EQ(::write(pipeEnds[1], "x", 1), 1);
    }
  });
  char byte;
  const ssize_t got = ::read(pipeEnds[0], &byte, 1);
  const int readErrno = errno;
  returned = true;
  sender.join();
  ReleaseEndSignals();
  EXPECT_EQ(got, -1);
  EXPECT_EQ(readErrno, EINTR);
  EXPECT_EQ(TakeEndSignal(), SIGTERM);
  ::close(pipeEnds[0]);
  ::close(pipeEnds[1]);
}

}  // namespace
}  // namespace tw
