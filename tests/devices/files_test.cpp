// The file layer: replacing a file only once it is wholly written, the names it refuses, the
// lookup that ignores letter case, reading integers, and the listing.
#include "devices/files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "devices/device.h"
#include "program/entry.h"
#include "scratch_directory.h"
#include "shell/program.h"
#include "test_host.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

// A fresh directory made current for the test, and a device whose errors are recorded.
class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Counted after the fixture's members are built, so a descriptor held by one of them appears
    // in both counts and cancels out.
    descriptorsBefore_ = OpenDescriptors();
    InstallErrorHandler(dev, [this](int code) { errors.push_back(code); });
  }
  void TearDown() override {
    // This runs after the test body's locals are destroyed but before the fixture's members are,
    // so handles that a test leaves to their destructors must be closed by now too.
    EXPECT_EQ(OpenDescriptors(), descriptorsBefore_) << "a file was left open";
  }

  // The iterator that walks the directory holds a descriptor itself. It is open during both
  // counts, so the total is one too high each time and the comparison still holds.
  static long OpenDescriptors() {
    return std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator{});
  }
  // Every name in the directory, sorted.
  static std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(".")) names.push_back(e.path().filename());
    // Directory order is unspecified. Sorting by bytes puts a leading dot before capitals and
    // capitals before small letters, and the expected lists below are written in that order.
    std::sort(names.begin(), names.end());
    return names;
  }
  // All three steps run even when the create fails, so a null handle goes on to the write and the
  // close. The tests of refused names rely on this to count the errors of a whole save.
  bool Save(const std::string& name, const std::string& content) {
    OutputFileHandle f = CreateOutputFile(dev, name);
    WriteText(dev, f.get(), content);
    return CloseOutputFile(dev, std::move(f));
  }

  TestHost host;
  // The device is built from host, so host has to be declared first.
  Device dev{kEdition12, host};
  std::vector<int> errors;
  ScratchDirectory scratch_{"tintwell-files"};
  long descriptorsBefore_ = 0;
};

using Strings = std::vector<std::string>;

TEST_F(FilesTest, AWrittenFileReplacesTheOldOneCompletelyAndKeepsItsPermissions) {
  WriteFileBytes("P.SSF", std::string(100000, 'o'));
  // 0640 is unlike the 0644 that a new file gets under a umask of 022, so permissions that were
  // not carried over would show.
  fs::permissions("P.SSF", fs::perms(0640));
  const std::string big(200000, 'n');  // more than one buffer
  ASSERT_TRUE(Save("P.SSF", big + "\r\n"));
  EXPECT_EQ(ReadFileBytes("P.SSF"), big + "\r\n");
  EXPECT_EQ(fs::status("P.SSF").permissions(), fs::perms(0640));
  // One byte over 200002: leftover content of the longer file would show here.
  ASSERT_TRUE(Save("P.SSF", "x"));
  EXPECT_EQ(ReadFileBytes("P.SSF"), "x");
  // A save that writes no bytes must still create its file.
  ASSERT_TRUE(Save("Q.SSF", ""));
  EXPECT_EQ(fs::file_size("Q.SSF"), 0u);
  EXPECT_EQ(Names(), (Strings{"P.SSF", "Q.SSF"}));  // no temporary file left
  EXPECT_TRUE(errors.empty());
}

TEST_F(FilesTest, AnAbandonedWriteLeavesTheOldFileAndNoTemporaryFile) {
  WriteFileBytes("P.SSF", "old");
  {
    // The handle goes out of scope without CloseOutputFile, and that alone makes the write
    // abandoned.
    OutputFileHandle f = CreateOutputFile(dev, "P.SSF");
    WriteText(dev, f.get(), std::string(3 << 20, 'n'));  // some of it already on the disk
    // The two names are the untouched P.SSF and the temporary file that takes the new bytes.
    EXPECT_EQ(Names().size(), 2u);
  }
  EXPECT_EQ(ReadFileBytes("P.SSF"), "old");
  EXPECT_EQ(Names(), Strings{"P.SSF"});
}

// Each round reserves 16 bytes but commits only 10 to 16 of them. The next piece must start right
// after the committed part, also when the buffer is flushed in between. In all 1299995 bytes are
// kept: 14285 cycles of 91, then 10+11+12+13+14.
TEST_F(FilesTest, ReservedRoomTakesOnlyWhatIsCommittedAcrossBufferFlushes) {
  const std::string piece = "0123456789abcdef";
  std::string expected;
  OutputFileHandle f = CreateOutputFile(dev, "R.SSF");
  for (int i = 0; i < 100000; ++i) {  // more than one buffer's worth
    char* room = ReserveText(dev, f.get(), piece.size());
    ASSERT_NE(room, nullptr);
    std::memcpy(room, piece.data(), piece.size());
    // For i = 0 this keeps "0123456789", for i = 6 the whole piece.
    const size_t used = 10 + static_cast<size_t>(i % 7);
    CommitText(f.get(), used);
    expected.append(piece, 0, used);
  }
  EXPECT_TRUE(CloseOutputFile(dev, std::move(f)));
  EXPECT_EQ(ReadFileBytes("R.SSF"), expected);
  OutputFileHandle g = CreateOutputFile(dev, "S.SSF");
  // A request too large for the buffer gives null and one error, and does not write in part. g is
  // then dropped without a close, so it leaves no descriptor behind either.
  EXPECT_EQ(ReserveText(dev, g.get(), size_t{16} << 20), nullptr);  // more than a buffer holds
  EXPECT_EQ(errors, std::vector<int>{kIllegalFunctionCall});
}

TEST_F(FilesTest, AHandlerThatDoesNotReturnDuringAWriteClosesAndRemovesTheTemporaryFile) {
  WriteFileBytes("P.SSF", "old");
  // The handler leaves by an exception instead of returning, so CloseOutputFile is not reached and
  // the cleaning up falls to the handle's destructor.
  TrapFunctionKey(dev, 7, [] { throw Transfer{Entry::EnterNumpadMode}; });
  try {
    // Declared inside the try block, so that unwinding destroys it before the directory is
    // examined below.
    OutputFileHandle f = CreateOutputFile(dev, "P.SSF");
    WriteText(dev, f.get(), std::string(3 << 20, 'n'));
    PressFunctionKey(dev, 7);
    WriteText(dev, f.get(), "more");
    ADD_FAILURE() << "the handler's transfer did not leave the write";
  } catch (const Transfer& t) {
    EXPECT_EQ(t.next, Entry::EnterNumpadMode);
  }
  EXPECT_EQ(ReadFileBytes("P.SSF"), "old");
  EXPECT_EQ(Names(), Strings{"P.SSF"});
}

TEST_F(FilesTest, NamesThatLeaveTheDirectoryAreRefused) {
  fs::create_directory("sub");
  // The length 7 is needed for the name with a zero byte: built from the literal alone, the string
  // would end at "P" and be an ordinary name.
  const Strings names = {"sub/P.SSF", "..\\P.SSF", std::string("P\0x.SSF", 7), "", ".", ".."};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    errors.clear();
    OutputFileHandle f = CreateOutputFile(dev, name);
    EXPECT_EQ(f, nullptr);
    // f is null here. The write reports the second of the two errors expected below, and the close
    // returns false without adding a third.
    WriteText(dev, f.get(), "x");
    EXPECT_FALSE(CloseOutputFile(dev, std::move(f)));
    EXPECT_EQ(errors, (std::vector<int>{kIllegalFunctionCall, kIllegalFunctionCall}));
    // For reading no such name exists here.
    errors.clear();
    // Reading refuses the same names with a different code, as if the file were missing.
    EXPECT_EQ(OpenInputFile(dev, name), nullptr);
    EXPECT_EQ(errors, std::vector<int>{kFileNotFound});
  }
  EXPECT_TRUE(fs::is_empty("sub"));
  EXPECT_EQ(Names(), Strings{"sub"});
}

TEST_F(FilesTest, AFolderUnderThePictureNameIsNeitherReplacedNorRead) {
  // The inner folder makes P.SSF a directory that is not empty, and its survival is checked at the
  // end.
  fs::create_directories("P.SSF/inside");
  EXPECT_FALSE(Save("P.SSF", "x"));
  EXPECT_EQ(OpenInputFile(dev, "P.SSF"), nullptr);
  EXPECT_EQ(errors, (std::vector<int>{5, 5, 5}));  // create, write, open
  EXPECT_TRUE(fs::is_directory("P.SSF/inside"));
  EXPECT_EQ(Names(), Strings{"P.SSF"});
}

TEST_F(FilesTest, AFullDiskFailsTheCloseAndLeavesTheOldFile) {
  WriteFileBytes("P.SSF", "old");
  // A file size limit makes writes fail like a full disk, for root too.
  rlimit saved;
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
  // again without privileges.
  small.rlim_cur = 100000;
  // By default SIGXFSZ ends the process. With the signal ignored, a write beyond the limit fails
  // with an error that the file layer can report.
  const auto oldSignal = ::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  OutputFileHandle f = CreateOutputFile(dev, "P.SSF");
  // Each line has 13 bytes, so the loop offers 260000 bytes against a limit of 100000.
  for (int i = 0; i < 20000; ++i) WriteText(dev, f.get(), " 1  19  15 \r\n");
  // The result is kept and checked only after the limit and the signal handling are restored, so a
  // failed assertion cannot return with them still changed.
  const bool closed = CloseOutputFile(dev, std::move(f));
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::signal(SIGXFSZ, oldSignal);

  EXPECT_FALSE(closed);
  ASSERT_FALSE(errors.empty());
  // Only the last error is compared, since the number reported before it depends on how the writes
  // are buffered.
  EXPECT_EQ(errors.back(), kIllegalFunctionCall);
  EXPECT_EQ(ReadFileBytes("P.SSF"), "old");
  EXPECT_EQ(Names(), Strings{"P.SSF"});
}

// A process id that no running process has: one of a child that has ended and been waited for.
pid_t EndedProcess() {
  // The child leaves through _exit, which skips exit handlers and does not flush its copy of the
  // parent's output buffers. Until the parent has waited for it, the ended child would keep its
  // process id in use.
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

// Process id first, then a number within that process: TemporaryOf(123, 0) gives
// ".tintwell-123-0.tmp".
std::string TemporaryOf(long pid, int n) {
  return ".tintwell-" + std::to_string(pid) + "-" + std::to_string(n) + ".tmp";
}

TEST_F(FilesTest, TheTemporaryFilesOfKilledSavesGoAtTheNextSaveAndOnlyThose) {
  // 2147483647 lies above the highest process id the system gives.
  const Strings stale = {TemporaryOf(EndedProcess(), 0), TemporaryOf(2147483647, 17)};
  // The first two names are well formed but belong to live processes. Each of the others breaks
  // the form in one way: an id that is no number, no second number, an empty id, an id of zero,
  // something after ".tmp", no leading dot, and an id of twenty digits, too large for 64 bits. A
  // cleanup that reads names loosely would delete one of them.
  const Strings kept = {TemporaryOf(::getpid(), 5),   // a save of this very process
                        TemporaryOf(::getppid(), 0),  // of a process that runs
                        ".tintwell-x-0.tmp",
                        ".tintwell-9.tmp",
                        ".tintwell--0.tmp",
                        ".tintwell-0-0.tmp",
                        ".tintwell-1-0.tmp.bak",
                        "tintwell-2147483647-0.tmp",
                        ".tintwell-99999999999999999999-0.tmp"};
  for (const std::string& name : stale) WriteFileBytes(name, std::string(1000, 'x'));
  for (const std::string& name : kept) WriteFileBytes(name, "keep");
  ASSERT_TRUE(Save("P.SSF", "new"));
  // The expected names must be sorted like those from Names(), or the comparison fails on order
  // alone.
  Strings expected = kept;
  expected.push_back("P.SSF");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Names(), expected);
  EXPECT_TRUE(errors.empty());
}

TEST_F(FilesTest, TheProgramRemovesTheTemporaryFilesOfKilledSavesWhenItStarts) {
  WriteFileBytes(TemporaryOf(EndedProcess(), 0), std::string(4 << 20, 'x'));
  WriteFileBytes(TemporaryOf(::getppid(), 0), "keep");
  WriteFileBytes("P.SSF", "old");
  struct StopAtOnce : Host {
    // Throwing from the first Tick ends the program as soon as it gives the host a turn, so what
    // is gone by then was removed during the start.
    void Tick(Device&) override { throw HostStop{0}; }
  } stop;
  Device fresh(kEdition12, stop);
  EXPECT_THROW(RunProgram(fresh), HostStop);
  EXPECT_EQ(Names(), (Strings{TemporaryOf(::getppid(), 0), "P.SSF"}));
}

TEST_F(FilesTest, ANameInAnotherLetterCaseFindsTheExistingFileUnlessTheExactOneExists) {
  // On disk the name is HOUSE.ssf while the calls ask for house.SSF, so both the stem and the
  // extension differ in case.
  WriteFileBytes("HOUSE.ssf", "1 2 3");
  InputFileHandle in = OpenInputFile(dev, "house.SSF");
  int16_t v = 0;
  ASSERT_EQ(ReadInteger(dev, in.get(), v), ReadResult::kNumber);
  EXPECT_EQ(v, 1);
  CloseInputFile(dev, std::move(in));

  ASSERT_TRUE(Save("house.SSF", "7"));  // replaces the file of the other case
  EXPECT_EQ(Names(), Strings{"HOUSE.ssf"});
  EXPECT_EQ(ReadFileBytes("HOUSE.ssf"), "7");

  // From here both spellings exist side by side, which needs a file system that tells case apart.
  // The exact name must win: 9 goes to house.SSF and HOUSE.ssf keeps its 7.
  WriteFileBytes("house.SSF", "8");
  ASSERT_TRUE(Save("house.SSF", "9"));
  EXPECT_EQ(ReadFileBytes("house.SSF"), "9");
  EXPECT_EQ(ReadFileBytes("HOUSE.ssf"), "7");
  EXPECT_TRUE(errors.empty());
}

TEST_F(FilesTest, AMissingFileIsErrorFiftyThree) {
  // With another file present, the lookup has a name to compare and reject instead of an empty
  // directory.
  WriteFileBytes("OTHER.SSF", "");
  EXPECT_EQ(OpenInputFile(dev, "P.SSF"), nullptr);
  EXPECT_EQ(errors, std::vector<int>{kFileNotFound});
}

// What ReadInteger gives for a whole file: the numbers, then the result that stopped it.
struct ReadCase {
  const char* name;
  std::string content;
  std::vector<int> numbers;
  ReadResult last;
};

// GoogleTest finds this function by argument-dependent lookup and prints the case's name instead
// of the raw bytes of the struct.
void PrintTo(const ReadCase& c, std::ostream* os) {
  *os << c.name;
}

class ReadIntegers : public FilesTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadIntegers, ReadsTheStreamUpToItsEndOrTheFirstThingThatIsNotANumber) {
  const ReadCase& c = GetParam();
  WriteFileBytes("R.SSF", c.content);
  InputFileHandle in = OpenInputFile(dev, "R.SSF");
  ASSERT_NE(in, nullptr);
  std::vector<int> numbers;
  int16_t v = 0;
  ReadResult r;
  while ((r = ReadInteger(dev, in.get(), v)) == ReadResult::kNumber) numbers.push_back(v);
  EXPECT_EQ(numbers, c.numbers);
  EXPECT_EQ(r, c.last);
  CloseInputFile(dev, std::move(in));
  // A bad number is told only through the result: the kBad cases also expect no error at the
  // handler.
  EXPECT_TRUE(errors.empty());
}

// One comma, with blanks around it, separates two numbers, and a comma before the end is accepted,
// but a second comma in "4,,5" is an empty field and bad. A sign must touch its digits. A token
// counts as a whole: "1.5" and "12a" are bad and do not first yield 1 or 12. Numbers read before
// the bad one stay valid, as 3 does in "3 1.5".
const ReadCase kReadCases[] = {
    {"WriterForm", " 1  19  15 \r\n 1  20  4 \r\n", {1, 19, 15, 1, 20, 4}, ReadResult::kEnd},
    {"Commas", "1,19,15\r\n1,20,4", {1, 19, 15, 1, 20, 4}, ReadResult::kEnd},
    {"CommaAfterBlanks", "1 , 19 ,15 ,\r\n", {1, 19, 15}, ReadResult::kEnd},
    {"OneANumberALine", "1\n19\r\n15\r", {1, 19, 15}, ReadResult::kEnd},
    {"Signs", "-5 +6 007", {-5, 6, 7}, ReadResult::kEnd},
    {"SixteenBitLimits", "-32768 32767", {-32768, 32767}, ReadResult::kEnd},
    {"AboveTheRange", "1 32768 2", {1}, ReadResult::kBad},
    {"BelowTheRange", "-32769", {}, ReadResult::kBad},
    {"ManyDigits", "123456789012345678901234567890", {}, ReadResult::kBad},
    {"Fraction", "3 1.5", {3}, ReadResult::kBad},
    {"LetterAfterDigits", "12a", {}, ReadResult::kBad},
    {"Letters", "4 abc 5", {4}, ReadResult::kBad},
    {"EmptyField", "4,,5", {4}, ReadResult::kBad},
    {"SignAlone", "- 5", {}, ReadResult::kBad},
    {"Empty", "", {}, ReadResult::kEnd},
    {"OnlySeparators", "  \r\n \n", {}, ReadResult::kEnd},
};

// The case name becomes part of the test name, where GoogleTest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Files, ReadIntegers, ::testing::ValuesIn(kReadCases),
                         [](const auto& test) { return std::string(test.param.name); });

// With full reads, "12" ends the first buffer and "345" begins the second. The 70000 line ends run
// past offset 131072, so -77 lies in the third, and no separator follows it: the end of the file
// must finish the number.
TEST_F(FilesTest, NumbersAcrossTheReadBufferAndTheEndOfTheFile) {
  // The buffer holds 65536 bytes: the first number straddles it, the last ends the file.
  WriteFileBytes("R.SSF",
                 std::string(65534, ' ') + "12345 6\r\n" + std::string(70000, '\n') + "-77");
  InputFileHandle in = OpenInputFile(dev, "R.SSF");
  int16_t v = 0;
  std::vector<int> numbers;
  // This has to look past 65534 blanks without using up the number behind them, as 12345 is still
  // expected from the loop.
  EXPECT_FALSE(AtEndOfFile(dev, in.get()));
  while (ReadInteger(dev, in.get(), v) == ReadResult::kNumber) numbers.push_back(v);
  EXPECT_EQ(numbers, (std::vector<int>{12345, 6, -77}));
  EXPECT_TRUE(AtEndOfFile(dev, in.get()));
}

TEST_F(FilesTest, AtEndOfFileIsTrueWhenOnlyBlanksAndLineEndsAreLeft) {
  WriteFileBytes("R.SSF", " 5 \r\n \r\n");
  InputFileHandle in = OpenInputFile(dev, "R.SSF");
  EXPECT_FALSE(AtEndOfFile(dev, in.get()));
  int16_t v = 0;
  EXPECT_EQ(ReadInteger(dev, in.get(), v), ReadResult::kNumber);
  EXPECT_TRUE(AtEndOfFile(dev, in.get()));
}

TEST_F(FilesTest, TheListingMatchesTheExtensionInAnyCaseAndOnlyFiles) {
  EXPECT_TRUE(MatchingFiles("*.SSF").empty());
  // The last three names do not match: "x.SSF.bak" ends differently and "SSF" has no dot, while
  // ".SSF" does match, with nothing before the dot.
  for (const char* name : {"b.SSF", "A.ssf", "c.SsF", "notes.txt", "x.SSF.bak", "SSF", ".SSF"}) {
    WriteFileBytes(name, "");
  }
  fs::create_directory("D.SSF");
  // The handle lives until the test ends, so E.SSF has no file of its own yet and must not be
  // listed.
  OutputFileHandle unfinished = CreateOutputFile(dev, "E.SSF");  // its temporary file is there
  // A converter's file on its way to its name, its process still running, is not a picture.
  WriteFileBytes(".tintwell-convert-" + std::to_string(::getpid()) + ".SSF", "");
  EXPECT_EQ(MatchingFiles("*.SSF"), (Strings{".SSF", "A.ssf", "b.SSF", "c.SsF"}));
  EXPECT_EQ(MatchingFiles("?.TXT"), Strings{});
  EXPECT_EQ(MatchingFiles("*.TXT"), Strings{"notes.txt"});
}

}  // namespace
}  // namespace tw
