// The host session's own saves: the recovery file's name, which never replaces a file, the host's
// save that leaves the program alone, and the recovery that a signal asks for at the next tick.
#include "hosts/common/host_session.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "hosts/common/end_signals.h"
#include "hosts/common/host_save.h"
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
