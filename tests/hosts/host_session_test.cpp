// The host session's own saves: the recovery file's name, which never replaces a file, the host's
// save that leaves the program alone, and the recovery that a signal asks for at the next tick.
#include "hosts/common/session/host_session.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "hosts/common/session/end_signals.h"
#include "hosts/common/session/host_save.h"
#include "scratch_directory.h"
#include "test_host.h"

namespace tw {
namespace {

TEST(HostSave, ARecoveryNameIsOneNoFileHasInAnyLetterCase) {
  ScratchDirectory scratch("host-save");
  EXPECT_EQ(RecoveryName("CAT"), "CAT-recovered");
  WriteFileBytes("CAT-recovered.SSF", "");
  EXPECT_EQ(RecoveryName("CAT"), "CAT-recovered-2");
  WriteFileBytes("cat-RECOVERED-2.ssf", "");
  EXPECT_EQ(RecoveryName("CAT"), "CAT-recovered-3");
  EXPECT_EQ(RecoveryName("DOG"), "DOG-recovered");
}

TEST(HostSave, ARecoveryNameNeitherStartsWithADashNorHoldsASlash) {
  const struct {
    const char* name;
    const char* stem;
  } cases[] = {{"CAT", "CAT-recovered"}, {"", "untitled-recovered"}, {"x/y", "x_y-recovered"},
               {"-rf", "_rf-recovered"}, {"/", "_-recovered"},       {"a-b", "a-b-recovered"}};
  for (const auto& c : cases) EXPECT_EQ(RecoveryStem(c.name), c.stem) << c.name;
  // A name as long as Load takes leaves a recovery name that a file may have: 255 bytes at most.
  const std::string longest(251, 'L');
  EXPECT_EQ(RecoveryStem(longest), std::string(231, 'L') + "-recovered");
  EXPECT_EQ(RecoveryStem(std::string(231, 'L')), std::string(231, 'L') + "-recovered");
  ScratchDirectory scratch("host-save");
  std::string why;
  EXPECT_EQ(ReserveRecoveryName(longest, why), std::string(231, 'L') + "-recovered") << why;
}

TEST(HostSave, ARecoveryNameTakenByAFolderOrAFifoIsPassedOver) {
  ScratchDirectory scratch("host-save");
  std::filesystem::create_directory("CAT-recovered.SSF");
  ASSERT_EQ(::mkfifo("cat-recovered-2.ssf", 0600), 0);
  EXPECT_EQ(RecoveryName("CAT"), "CAT-recovered-3");
  std::string why;
  EXPECT_EQ(ReserveRecoveryName("CAT", why), "CAT-recovered-3");
  EXPECT_TRUE(std::filesystem::is_regular_file("CAT-recovered-3.SSF"));
  EXPECT_EQ(ReserveRecoveryName("CAT", why), "CAT-recovered-4") << "the reserved name is taken";
}

TEST(HostSave, TenThousandTakenRecoveryNamesLeadToTheFirstFreeOne) {
  ScratchDirectory scratch("host-save");
  WriteFileBytes("CAT-recovered.SSF", "");
  for (int n = 2; n <= 10000; ++n)
    WriteFileBytes("CAT-recovered-" + std::to_string(n) + ".SSF", "");
  WriteFileBytes("CAT-recovered-02.SSF", "");  // not a name the numbering gives
  EXPECT_EQ(RecoveryName("CAT"), "CAT-recovered-10001");
  std::filesystem::remove("CAT-recovered-7000.SSF");
  std::string why;
  EXPECT_EQ(ReserveRecoveryName("CAT", why), "CAT-recovered-7000");
  EXPECT_EQ(RecoveryName("CAT"), "CAT-recovered-10001");
}

// A name with a number far beyond the folder's size costs no memory for the numbers below it: in
// a process of its own with a bound on its memory, the free name is found as always.
TEST(HostSave, ARecoveryNameWithAHugeNumberCostsNothing) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "a bound on the memory does not go with the address sanitizer";
#else
  ScratchDirectory scratch("host-save");
  WriteFileBytes("CAT-recovered.SSF", "");
  WriteFileBytes("CAT-recovered-999999999.SSF", "");
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    rlimit limit{};
    getrlimit(RLIMIT_AS, &limit);
    // 64 MB more than the test program has now: the numbers up to 999999999 would take 125 MB.
    std::FILE* status = std::fopen("/proc/self/statm", "r");
    unsigned long pages = 0;
    if (!status || std::fscanf(status, "%lu", &pages) != 1) _exit(98);
    std::fclose(status);
    limit.rlim_cur = pages * static_cast<unsigned long>(sysconf(_SC_PAGESIZE)) + (64ul << 20);
    setrlimit(RLIMIT_AS, &limit);
    try {
      _exit(RecoveryName("CAT") == "CAT-recovered-2" ? 0 : 1);
    } catch (...) {
      _exit(2);
    }
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: another name; 2: out of memory";
#endif
}

TEST(HostSave, TheHostsSaveRunsNoTrapAndLeavesTheProgramsHandlerUncalled) {
  ScratchDirectory scratch("host-save");
  TestHost host;
  Device dev(kEdition12, host);
  int handled = 0, errors = 0;
  TrapFunctionKey(dev, 1, [&handled] { ++handled; });
  InstallErrorHandler(dev, [&errors](int) { ++errors; });
  SetPixel(dev, 5, 20, 4);
  PressFunctionKey(dev, 1);
  EXPECT_TRUE(SavePictureForHost(dev, "CAT"));
  EXPECT_EQ(ReadFileBytes("CAT.SSF"), " 5  20  4 \r\n");
  EXPECT_FALSE(SavePictureForHost(dev, "no/such"));
  EXPECT_EQ(handled, 0);
  EXPECT_EQ(errors, 0);
  // The key waits for the program's next step, and the program's handler is back.
  ReadKey(dev);
  EXPECT_EQ(handled, 1);
  RaiseError(dev, kIllegalFunctionCall);
  EXPECT_EQ(errors, 1);
}

struct RecoveryCase {
  const char* what;
  bool editing;
  bool drawn;
  bool recovered;
};

TEST(HostSession, ASignalEndsTheRunAtTheNextTickWithWhatIsUnsavedWrittenOut) {
  const RecoveryCase cases[] = {
      {"unsaved changes", true, true, true},
      {"nothing drawn since the start", true, false, false},
      {"on the title screen", false, true, false},
  };
  for (const RecoveryCase& c : cases) {
    ScratchDirectory scratch("host-session");
    TestHost host;
    Device dev(kEdition12, host);
    HostSession session(kEdition12);
    ReportEditing(dev, c.editing, "CAT");
    if (c.drawn) SetPixel(dev, 300, 200, 9);
    SessionTick(session, dev);  // no signal yet: nothing happens
    CatchEndSignals();
    std::raise(SIGTERM);
    ::testing::internal::CaptureStderr();
    int status = -1;
    try {
      SessionTick(session, dev);
    } catch (const HostStop& stop) {
      status = stop.status;
    }
    const std::string said = ::testing::internal::GetCapturedStderr();
    ReleaseEndSignals();
    EXPECT_EQ(status, 128 + SIGTERM) << c.what;
    EXPECT_EQ(ReadFileBytes("CAT-recovered.SSF"), c.recovered ? " 300  200  9 \r\n" : "") << c.what;
    EXPECT_EQ(said.find("CAT-recovered.SSF") != std::string::npos, c.recovered)
        << c.what << ": " << said;
    EXPECT_EQ(dev.pixels[200 * 640 + 300], c.drawn ? 9 : 0) << c.what;
  }
}

// Sets an environment variable for the test's length.
struct ScopedEnv {
  std::string name;
  std::string old;
  bool had;
  ScopedEnv(const char* n, const std::string& value) : name(n) {
    const char* was = std::getenv(n);
    had = was != nullptr;
    if (had) old = was;
    ::setenv(n, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (had) {
      ::setenv(name.c_str(), old.c_str(), 1);
    } else {
      ::unsetenv(name.c_str());
    }
  }
};

// A picture with unsaved changes in a current folder that takes no new file (it was removed
// while current), with XDG_STATE_HOME at `stateHome` inside a scratch folder of its own.
struct NowhereHere {
  ScratchDirectory state{"host-session-state"};
  std::filesystem::path stateHome;
  ScopedEnv xdg;
  ScratchDirectory gone{"host-session"};
  TestHost host;
  Device dev{kEdition12, host};
  HostSession session{kEdition12};
  NowhereHere(const char* home, const std::string& name)
      : stateHome(state.dir / home), xdg("XDG_STATE_HOME", stateHome.string()) {
    std::filesystem::remove(gone.dir);
    ReportEditing(dev, true, name);
    SetPixel(dev, 300, 200, 9);
  }
};

TEST(HostSession, RecoveryGoesToTheStateFolderWhenTheCurrentFolderTakesNothing) {
  NowhereHere run("state", "");
  ::testing::internal::CaptureStderr();
  EXPECT_TRUE(KeepUnsavedWork(run.session, run.dev));
  const std::string said = ::testing::internal::GetCapturedStderr();
  const std::filesystem::path file = run.stateHome / "tintwell" / "untitled-recovered.SSF";
  EXPECT_EQ(ReadFileBytes(file.string()), " 300  200  9 \r\n");
  EXPECT_NE(said.find(file.string()), std::string::npos) << said;
  EXPECT_NE(said.find("No such file or directory"), std::string::npos) << said;
  EXPECT_EQ(std::filesystem::status(file.parent_path()).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_all);
}

TEST(HostSession, RecoveryThatNowhereCanHoldSaysWhyAndEndsWithAStatusOfItsOwn) {
  NowhereHere run("a-file", "CAT");  // the state folder would be inside a file
  WriteFileBytes(run.stateHome.string(), "");
  ::testing::internal::CaptureStderr();
  int status = -1;
  try {
    EndRunKeepingWork(run.session, run.dev, 143);
  } catch (const HostStop& stop) {
    status = stop.status;
  }
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, kUnsavedWorkLost);
  EXPECT_NE(said.find("could not be written"), std::string::npos) << said;
  EXPECT_NE(said.find("No such file or directory"), std::string::npos) << said;
  EXPECT_NE(said.find("Not a directory"), std::string::npos) << said;
}

TEST(HostSession, WhatWasLastSavedOrLoadedIsNotUnsaved) {
  TestHost host;
  Device dev(kEdition12, host);
  HostSession session(kEdition12);
  ReportEditing(dev, true, "CAT");
  SessionTick(session, dev);
  EXPECT_FALSE(Unsaved(session, dev));
  SetPixel(dev, 10, 30, 2);
  EXPECT_TRUE(Unsaved(session, dev));
  EXPECT_EQ(SessionTitle(session, dev), "Tintwell 12 - CAT *");
  EXPECT_EQ(SessionTitle(session, dev, "saved TINT12-0001.png"),
            "Tintwell 12 - CAT * - saved TINT12-0001.png");
  ReportPictureFiled(dev);
  SessionTick(session, dev);
  EXPECT_FALSE(Unsaved(session, dev));
  EXPECT_EQ(SessionTitle(session, dev), "Tintwell 12 - CAT");
  // The frame and the status bar are not part of the picture.
  SetPixel(dev, 0, 100, 5);
  SetPixel(dev, 100, 18, 5);
  SetPixel(dev, 100, 3, 5);
  EXPECT_FALSE(Unsaved(session, dev));
  // Away from the editor there is no picture; the next one starts blank.
  ReportEditing(dev, false, "CAT");
  SessionTick(session, dev);
  EXPECT_EQ(SessionTitle(session, dev), "Tintwell 12");
  ReportEditing(dev, true, "DOG");
  EXPECT_TRUE(Unsaved(session, dev));
  SetPixel(dev, 10, 30, 0);
  EXPECT_FALSE(Unsaved(session, dev));
}

}  // namespace
}  // namespace tw
