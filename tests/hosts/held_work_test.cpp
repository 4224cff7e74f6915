// The work the host session holds when the picture is left, the question before the end, and the
// picture opened on the user's behalf, with the program itself driven through the session.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "hosts/common/session/host_session.h"
#include "scratch_directory.h"
#include "session_host.h"
#include "shell/program.h"
#include "test_host.h"

namespace tw {
namespace {

constexpr size_t kWidth12 = 640;

uint8_t Pixel(const Device& dev, int x, int y) {
  return dev.pixels[static_cast<size_t>(y) * kWidth12 + static_cast<size_t>(x)];
}

// The one look a host takes a few times a second says what the three questions say.
void ExpectLookAgrees(const HostSession& session, const Device& dev, const char* where) {
  const WorkLook look = LookAtWork(session, dev);
  EXPECT_EQ(look.unsaved, Unsaved(session, dev)) << where;
  EXPECT_EQ(look.holds, HoldsUnsavedWork(session, dev)) << where;
  EXPECT_EQ(look.name, look.holds ? UnsavedWorkName(session, dev) : std::string()) << where;
}

TEST(HeldWork, ThePictureLeftIsHeldAsItStoodBeforeTheClearThatLeftIt) {
  ScratchDirectory scratch("held-work");
  TestHost host;
  Device dev(kEdition12, host);
  HostSession session(kEdition12);
  ReportEditing(dev, true, "CAT");
  SessionTick(session, dev);
  ExpectLookAgrees(session, dev, "a new picture, untouched");
  SetPixel(dev, 300, 200, 9);
  EXPECT_TRUE(HoldsUnsavedWork(session, dev));
  ExpectLookAgrees(session, dev, "the picture edited, unsaved");
  // The editor clears the screen on its way out; the picture before the clear is the one left.
  ClearScreen(dev);
  ReportEditing(dev, false, "CAT");
  SessionTick(session, dev);
  EXPECT_TRUE(HoldsUnsavedWork(session, dev));
  EXPECT_EQ(UnsavedWorkName(session, dev), "CAT");
  ExpectLookAgrees(session, dev, "the picture left, away from the editor");
  EXPECT_TRUE(WriteUnsavedWork(session, dev, "KEPT"));
  EXPECT_EQ(ReadFileBytes("KEPT.SSF"), " 300  200  9 \r\n");
  EXPECT_FALSE(WriteUnsavedWork(session, dev, "a/b"));
  EXPECT_FALSE(WriteUnsavedWork(session, dev, ""));
  EXPECT_EQ(Pixel(dev, 300, 200), 0) << "the screen stays as the program left it";
  EXPECT_TRUE(HoldsUnsavedWork(session, dev)) << "a host's write is not the program's save";
  // A new picture without a name: nothing of its own is unsaved, so the picture left unsaved is
  // still the work held (a close or a signal now keeps CAT, not the empty picture); one undo
  // brings it back into the new picture, which then holds it.
  ReportEditing(dev, true, "");
  SessionTick(session, dev);
  EXPECT_TRUE(HoldsUnsavedWork(session, dev));
  EXPECT_FALSE(HeldWorkIsShown(session, dev));
  EXPECT_EQ(UnsavedWorkName(session, dev), "CAT");
  ExpectLookAgrees(session, dev, "a new picture with the one left held");
  EXPECT_TRUE(WriteUnsavedWork(session, dev, "LEFT"));
  EXPECT_EQ(ReadFileBytes("LEFT.SSF"), " 300  200  9 \r\n");
  EXPECT_TRUE(KeepUnsavedWork(session, dev)) << "a signal here recovers the picture left";
  EXPECT_EQ(ReadFileBytes("CAT-recovered.SSF"), " 300  200  9 \r\n");
  EXPECT_TRUE(RunHostCommand(session, dev, HostCommand::Undo));
  EXPECT_TRUE(HeldWorkIsShown(session, dev));
  EXPECT_EQ(UnsavedWorkName(session, dev), "untitled");
  ExpectLookAgrees(session, dev, "the picture left, undone into the new one");
  EXPECT_EQ(Pixel(dev, 300, 200), 9);
  EXPECT_EQ(SessionTitle(session, dev), "Tintwell 12 - untitled *");
  EXPECT_TRUE(WriteUnsavedWork(session, dev, "SHOWN"));
  EXPECT_EQ(ReadFileBytes("SHOWN.SSF"), " 300  200  9 \r\n");
}

// Save or Don't Save in a host's question settles the work: no later question asks about it,
// whether it was the picture left (asked while a New stood on the screen) or the one edited.
TEST(HeldWork, AnAnsweredQuestionLetsTheWorkGo) {
  for (const bool leftFirst : {true, false}) {
    SCOPED_TRACE(leftFirst ? "the picture left, asked about in a new one" : "the picture edited");
    ScratchDirectory scratch("held-work-settled");
    TestHost host;
    Device dev(kEdition12, host);
    HostSession session(kEdition12);
    ReportEditing(dev, true, "CAT");
    SessionTick(session, dev);
    SetPixel(dev, 300, 200, 9);
    if (leftFirst) {
      ClearScreen(dev);
      ReportEditing(dev, false, "CAT");
      SessionTick(session, dev);
      ReportEditing(dev, true, "DOG");
      SessionTick(session, dev);
      ASSERT_EQ(UnsavedWorkName(session, dev), "CAT");
    }
    ASSERT_TRUE(HoldsUnsavedWork(session, dev));
    SettleUnsavedWork(session, dev);
    // The open or the end that follows the answer leaves the picture edited.
    ClearScreen(dev);
    ReportEditing(dev, false, leftFirst ? "DOG" : "CAT");
    SessionTick(session, dev);
    EXPECT_FALSE(HoldsUnsavedWork(session, dev));
    EXPECT_TRUE(KeepUnsavedWork(session, dev));
    EXPECT_FALSE(std::filesystem::exists("CAT-recovered.SSF")) << "a signal now recovers nothing";
    EXPECT_FALSE(std::filesystem::exists("DOG-recovered.SSF"));
  }
}

TEST(HeldWork, APictureLeftAsItWasLastSavedOrUntouchedIsNotHeld) {
  const struct {
    const char* what;
    bool drawn;
    bool saved;
  } cases[] = {{"nothing drawn", false, false}, {"saved before it was left", true, true}};
  for (const auto& c : cases) {
    TestHost host;
    Device dev(kEdition12, host);
    HostSession session(kEdition12);
    ReportEditing(dev, true, "CAT");
    SessionTick(session, dev);
    if (c.drawn) SetPixel(dev, 300, 200, 9);
    if (c.saved) ReportPictureFiled(dev);
    SessionTick(session, dev);
    ReportEditing(dev, false, "CAT");
    SessionTick(session, dev);
    EXPECT_FALSE(HoldsUnsavedWork(session, dev)) << c.what;
  }
}

// CAT left unsaved, then another picture entered and left as it stood (a New by mistake, a load
// looked at): CAT's work is only in the history, so it is still the work held away from the
// editor, for the end question and for recovery. CAT itself left saved lets it go.
TEST(HeldWork, AnotherPictureLeftAsItStoodKeepsTheOneLeftUnsaved) {
  const struct {
    const char* what;
    const char* then;  // the picture entered and left after CAT
    bool saved;        // saved before it was left
    bool held;
  } cases[] = {{"a new picture left blank", "DOG", false, true},
               {"another picture saved and left", "DOG", true, true},
               {"a new picture without a name", "", false, true},
               {"CAT again, saved and left", "CAT", true, false}};
  for (const auto& c : cases) {
    ScratchDirectory scratch("held-work");
    TestHost host;
    Device dev(kEdition12, host);
    HostSession session(kEdition12);
    ReportEditing(dev, true, "CAT");
    SessionTick(session, dev);
    SetPixel(dev, 300, 200, 9);
    SessionTick(session, dev);
    ClearScreen(dev);
    ReportEditing(dev, false, "CAT");
    SessionTick(session, dev);
    ReportEditing(dev, true, c.then);
    SessionTick(session, dev);
    if (c.saved) {
      SetPixel(dev, 100, 100, 4);
      ReportPictureFiled(dev);
      SessionTick(session, dev);
    }
    ClearScreen(dev);
    ReportEditing(dev, false, c.then);
    SessionTick(session, dev);
    EXPECT_EQ(HoldsUnsavedWork(session, dev), c.held) << c.what;
    if (!c.held) continue;
    EXPECT_EQ(UnsavedWorkName(session, dev), "CAT") << c.what;
    EXPECT_TRUE(WriteUnsavedWork(session, dev, "KEPT")) << c.what;
    EXPECT_EQ(ReadFileBytes("KEPT.SSF"), " 300  200  9 \r\n") << c.what;
  }
}

// A Load that fails (no such file, or one that cannot be read) leaves no picture behind: the
// screens that asked for it are never held as work, and the picture held before stays held as
// it was. R on a picture never saved fails the same way, but that picture was real work.
TEST(HeldWork, AFailedLoadHoldsNothingNew) {
  const struct {
    const char* what;
    bool catFirst;     // CAT drawn and left unsaved first
    bool reload;       // R in CAT's editor in place of Load on the title screen
    bool folder;       // NOPE.SSF is a folder, there but not readable as a file
    const char* held;  // the work held at the end, or nothing
  } cases[] = {
      {"a missing file, nothing before", false, false, false, nullptr},
      {"a folder under the name, nothing before", false, false, true, nullptr},
      {"a missing file after CAT was left", true, false, false, "CAT"},
      {"R on CAT, never saved", true, true, false, "CAT"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDirectory scratch("held-work-failed-load");
    if (c.folder) std::filesystem::create_directory("NOPE.SSF");
    SessionHost host(kEdition12, EndQuestion::kAskedByHost);
    Device dev(kEdition12, host);
    host.Wait(3);
    if (c.catFirst) {
      host.Click(310, 182);
      host.Keys("CAT\r");
      host.Click(200, 200);
    }
    if (c.reload) {
      host.Keys("R");
    } else {
      if (c.catFirst) host.Keys("\x1b");
      host.Click(310, 214);  // Load
      host.Keys("NOPE\r");
    }
    bool heldOnErrorScreen = false;
    host.everyTick = [&](HostSession& s, Device& d) {
      if (d.report.waitingForAnyKey && HoldsUnsavedWork(s, d))
        heldOnErrorScreen = UnsavedWorkName(s, d) != "CAT";
    };
    host.Keys(" ");  // past "File not found!!!" to the title screen
    EXPECT_THROW(RunProgram(dev), HostStop);
    EXPECT_TRUE(dev.report.titleMenu);
    EXPECT_FALSE(heldOnErrorScreen);
    HostSession& session = host.session;
    ASSERT_EQ(HoldsUnsavedWork(session, dev), c.held != nullptr);
    EXPECT_TRUE(KeepUnsavedWork(session, dev));
    EXPECT_FALSE(std::filesystem::exists("NOPE-recovered.SSF"));
    if (c.held == nullptr) continue;
    EXPECT_EQ(UnsavedWorkName(session, dev), c.held);
    EXPECT_EQ(ReadFileBytes("CAT-recovered.SSF"), " 200  200  1 \r\n");
  }
}

// New CAT, a dot when `draw`, then Escape twice: out of the editor, then off the title screen.
void PlanNewAndEnd(SessionHost& host, bool draw) {
  host.Wait(3);
  host.Click(310, 182);
  host.Keys("CAT\r");
  if (draw) {
    host.Click(200, 200);
  } else {
    host.Wait(5);  // as long as the click
  }
  host.Keys("\x1b");
  host.Keys("\x1b");
}

TEST(EndQuestion, WithNothingToAskTheProgramEndsOnTheSameTickAsWithNoQuestion) {
  const struct {
    EndQuestion question;
    bool draw;
  } cases[] = {{EndQuestion::kAnsweredBySession, false},
               {EndQuestion::kAnsweredBySession, true},
               {EndQuestion::kAskedByHost, false}};
  long ticks = -1;
  for (const auto& c : cases) {
    SessionHost host(kEdition12, c.question);
    Device dev(kEdition12, host);
    PlanNewAndEnd(host, c.draw);
    EXPECT_NO_THROW(RunProgram(dev));
    if (ticks < 0) ticks = host.ticks;
    EXPECT_EQ(host.ticks, ticks) << c.draw;
  }
}

TEST(EndQuestion, UnsavedWorkWaitsForTheHostThenStaysOrEndsAsItAnswers) {
  ScratchDirectory scratch("end-question");
  SessionHost host(kEdition12, EndQuestion::kAskedByHost);
  Device dev(kEdition12, host);
  PlanNewAndEnd(host, true);
  host.Wait(20);
  host.Keys("\x1b");
  int asked = 0;
  long firstAsked = 0;
  host.everyTick = [&](HostSession& s, Device& d) {
    if (!EndWaitsForAnswer(s, d)) return;
    ++asked;
    EXPECT_EQ(UnsavedWorkName(s, d), "CAT");
    if (asked == 1) {
      firstAsked = host.ticks;
      AnswerEnd(s, d, false);  // Cancel: the title screen again
    } else {
      EXPECT_TRUE(WriteUnsavedWork(s, d, "CAT"));  // Save, then the end
      AnswerEnd(s, d, true);
    }
  };
  EXPECT_NO_THROW(RunProgram(dev));
  EXPECT_EQ(asked, 2);
  EXPECT_GT(host.ticks, firstAsked + 20) << "the program went on after Cancel";
  EXPECT_EQ(ReadFileBytes("CAT.SSF"), " 200  200  1 \r\n");
}

TEST(EndQuestion, AQuestionNotYetAnsweredKeepsTheProgramWaiting) {
  SessionHost host(kEdition12, EndQuestion::kAskedByHost);
  Device dev(kEdition12, host);
  PlanNewAndEnd(host, true);
  host.Wait(500);
  long waited = 0;
  host.everyTick = [&](HostSession& s, Device& d) { waited += EndWaitsForAnswer(s, d) ? 1 : 0; };
  EXPECT_THROW(RunProgram(dev), HostStop);  // the script ran out with the question unanswered
  EXPECT_GE(waited, 500);
}

// CAT.SSF holds one point at (300, 200) in colour 9.
struct OpenCase {
  const char* what;
  void (*before)(SessionHost& host);
  bool dogInHistory;
};

void OnTheTitleScreen(SessionHost& host) {
  host.Wait(3);
}
void EditingDog(SessionHost& host) {
  host.Wait(3);
  host.Click(310, 182);
  host.Keys("DOG\r");
  host.Click(200, 200);
}
void InNumpadMode(SessionHost& host) {
  EditingDog(host);
  host.Mouse(250, 250, 0);  // numpad mode clears the point under the pointer
  host.Then([](HostSession& s, Device& dev) { SessionFunctionKey(s, dev, 7); });
  host.Wait(3);
}
void WithAButtonHeld(SessionHost& host) {
  EditingDog(host);
  host.Mouse(220, 200, 1);
  host.Wait(3);
}

TEST(ScriptedOpen, OpensThePictureFromWhereverTheUserIs) {
  const OpenCase cases[] = {
      {"on the title screen", OnTheTitleScreen, false},
      {"in the editor with unsaved work", EditingDog, true},
      {"in numpad mode", InNumpadMode, true},
      {"with a button held in the editor", WithAButtonHeld, true},
  };
  for (const OpenCase& c : cases) {
    ScratchDirectory scratch("scripted-open");
    WriteFileBytes("CAT.SSF", " 300  200  9 \r\n");
    SessionHost host(kEdition12, EndQuestion::kAskedByHost);
    Device dev(kEdition12, host);
    c.before(host);
    bool leftWithButtonDown = false;
    host.everyTick = [&](HostSession& s, Device& d) {
      if (!d.report.editing && s.hostButtons != 0 && d.report.pictureName == "DOG")
        leftWithButtonDown = true;
    };
    host.Then([](HostSession& s, Device&) {
      EXPECT_EQ(OpenPictureForHost(s, "cat.ssf").state, OpenState::kWaiting);
    });
    if (c.before == WithAButtonHeld) {
      host.Wait(100);
      host.Mouse(220, 200, 0);
    }
    host.Wait(60);
    EXPECT_THROW(RunProgram(dev), HostStop) << c.what;
    EXPECT_FALSE(leftWithButtonDown) << c.what;
    EXPECT_EQ(host.session.open.status.state, OpenState::kFed) << c.what;
    EXPECT_TRUE(dev.report.editing) << c.what;
    EXPECT_EQ(dev.report.pictureName, "cat") << c.what;
    EXPECT_EQ(Pixel(dev, 300, 200), 9) << c.what;
    EXPECT_EQ(Pixel(dev, 200, 200), 0) << c.what;
    // The picture left for it is in the history.
    EXPECT_TRUE(RunHostCommand(host.session, dev, HostCommand::Undo));
    EXPECT_EQ(Pixel(dev, 200, 200), c.dogInHistory ? 1 : 0) << c.what;
  }
}

TEST(ScriptedOpen, ANameTheProgramCannotTakeIsRefusedBeforeAnythingIsFed) {
  const struct {
    std::string name;
    const char* reason;
  } cases[] = {
      {"", "no picture name"}, {".SSF", "no picture name"},    {std::string(256, 'a'), "longer"},
      {"a/b", "a character"},  {"caf\xc3\xa9", "a character"}, {"tab\tx", "a character"},
  };
  for (const auto& c : cases) {
    HostSession session(kEdition12);
    const OpenStatus status = OpenPictureForHost(session, c.name);
    EXPECT_EQ(status.state, OpenState::kRefused) << c.name;
    EXPECT_NE(status.message.find(c.reason), std::string::npos) << status.message;
    EXPECT_EQ(session.open.step, ScriptedOpen::Step::kIdle) << c.name;
  }
  HostSession session(kEdition12);
  EXPECT_EQ(OpenPictureForHost(session, "CAT-recovered.ssf").state, OpenState::kWaiting);
  EXPECT_EQ(session.open.name, "CAT-recovered");
}

TEST(ScriptedOpen, WaitsOnAnotherScreenAndGivesUpAfterItsBound) {
  // The listing waits for any key; the key comes after `keyAfter` ticks.
  const struct {
    int keyAfter;
    OpenState state;
  } cases[] = {{2000, OpenState::kFed},
               {static_cast<int>(kOpenWaitSeconds * 1000) + 500, OpenState::kGaveUp}};
  for (const auto& c : cases) {
    ScratchDirectory scratch("scripted-open");
    WriteFileBytes("CAT.SSF", " 300  200  9 \r\n");
    SessionHost host(kEdition12, EndQuestion::kAskedByHost);
    Device dev(kEdition12, host);
    host.Wait(3);
    host.Click(310, 247);  // List
    host.Then([](HostSession& s, Device&) { OpenPictureForHost(s, "CAT"); });
    host.Wait(c.keyAfter);
    host.Keys(" ");
    host.Wait(60);
    EXPECT_THROW(RunProgram(dev), HostStop);
    EXPECT_EQ(host.session.open.status.state, c.state) << c.keyAfter;
    EXPECT_EQ(dev.report.editing, c.state == OpenState::kFed) << c.keyAfter;
    if (c.state == OpenState::kGaveUp) {
      EXPECT_NE(host.session.open.status.message.find("CAT was not opened"), std::string::npos);
      EXPECT_TRUE(dev.report.titleMenu) << "back on the title menu, with nothing more fed";
    }
  }
}

}  // namespace
}  // namespace tw
