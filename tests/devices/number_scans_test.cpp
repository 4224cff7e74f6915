// The quick scans of the reading (the record scan and the 64-byte scan) on their own, each against
// ReadInteger: the numbers a scan stores are the file's first numbers, and where it stops, the
// careful reading of the rest gives the file's other numbers and its end. The text lies at the end
// of its memory, right before a page that may not be read, so a scan that looks past the range it
// is given fails at once.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "devices/device.h"
#include "devices/files.h"
#include "devices/number_scan.h"
#include "devices/record_scan.h"
#include "picture_texts.h"
#include "scratch_directory.h"
#include "test_host.h"

namespace tw {
namespace {

// Memory whose last byte is followed by a page that may not be read.
class GuardedText {
 public:
  explicit GuardedText(const std::string& text) {
    page_ = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
    readable_ = (text.size() + page_ - 1) / page_ * page_ + page_;
    void* m = ::mmap(nullptr, readable_ + page_, PROT_READ | PROT_WRITE,
                     MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (m == MAP_FAILED) throw std::runtime_error("no memory");
    memory_ = static_cast<char*>(m);
    ::mprotect(memory_ + readable_, page_, PROT_NONE);
    end_ = memory_ + readable_;
    begin_ = end_ - text.size();
    std::memcpy(begin_, text.data(), text.size());
  }
  ~GuardedText() { ::munmap(memory_, readable_ + page_); }
  GuardedText(const GuardedText&) = delete;
  GuardedText& operator=(const GuardedText&) = delete;
  const char* begin() const { return begin_; }
  const char* end() const { return end_; }

 private:
  size_t page_ = 0;
  size_t readable_ = 0;
  char* memory_ = nullptr;
  char* begin_ = nullptr;
  char* end_ = nullptr;
};

struct Numbers {
  std::vector<int16_t> values;
  ReadResult stop = ReadResult::kNumber;
};

// What ReadInteger reads from the text, one number at a time, until it reads no number.
Numbers ReadCarefully(const std::string& text) {
  WriteFileBytes("SCAN.SSF", text);
  TestHost host;
  Device dev(kEdition12, host);
  InstallErrorHandler(dev, [](int) {});
  InputFileHandle file = OpenInputFile(dev, "SCAN.SSF");
  Numbers n;
  int16_t v = 0;
  while ((n.stop = ReadInteger(dev, file.get(), v)) == ReadResult::kNumber) n.values.push_back(v);
  return n;
}

using Scan = ScanStop (*)(const char*, const char*, int16_t*, size_t);

// The scan's numbers and then the careful reading's from where it stopped, against the careful
// reading of the whole text.
void ExpectScanResumes(Scan scan, const std::string& text, size_t room) {
  const Numbers whole = ReadCarefully(text);
  GuardedText guarded(text);
  std::vector<int16_t> out(room + 1, 0);
  const ScanStop stop = scan(guarded.begin(), guarded.end(), out.data(), room);
  ASSERT_LE(stop.consumed, text.size());
  ASSERT_LE(stop.count, room);
  ASSERT_LE(stop.count, whole.values.size());
  EXPECT_EQ(out[room], 0) << "stored past its room";
  Numbers got;
  got.values.assign(out.begin(), out.begin() + static_cast<long>(stop.count));
  const Numbers rest = ReadCarefully(text.substr(stop.consumed));
  got.values.insert(got.values.end(), rest.values.begin(), rest.values.end());
  got.stop = rest.stop;
  ASSERT_EQ(got.values, whole.values);
  EXPECT_EQ(got.stop, whole.stop);
}

bool Always() {
  return true;
}

struct ScanCase {
  const char* name;
  Scan scan;
  bool (*available)();
};
// The record scan as the reading calls it, and each of its ways where the processor has it.
const ScanCase kScans[] = {{"record scan", ScanRecords, Always},
                           {"record scan, SSSE3", ScanRecordsSsse3, RecordScanSsse3Available},
                           {"record scan, AVX2", ScanRecordsAvx2, RecordScanAvx2Available},
                           {"64-byte scan", ScanIntegers, Always}};

// The window's two classifiers, the one the scan takes (SSE2 where it is built) and its portable
// twin (the web page's), give the same masks: for every byte value at every place of a window,
// and for windows of random bytes drawn mostly from digits and separators.
TEST(NumberScans, BothClassifiersSortEveryByteAlike) {
  const auto expectSame = [](const char* window, const std::string& what) {
    const WindowMasks fast = ClassifyWindow(window);
    const WindowMasks portable = ClassifyWindowPortable(window);
    EXPECT_EQ(fast.digits, portable.digits) << what;
    EXPECT_EQ(fast.separators, portable.separators) << what;
  };
  // Each mask against the bytes themselves, so that the twins cannot agree on a wrong answer.
  const auto expectRight = [](const char* window) {
    const WindowMasks m = ClassifyWindowPortable(window);
    for (size_t i = 0; i < kScanWindow; ++i) {
      const char c = window[i];
      EXPECT_EQ((m.digits >> i & 1) != 0, c >= '0' && c <= '9') << "byte " << i;
      EXPECT_EQ((m.separators >> i & 1) != 0, c == ' ' || c == '\r' || c == '\n') << "byte " << i;
    }
  };
  char window[kScanWindow];
  std::memset(window, '5', sizeof window);
  for (size_t at = 0; at < kScanWindow; ++at) {
    for (int b = 0; b < 256; ++b) {
      window[at] = static_cast<char>(b);
      expectSame(window, "byte " + std::to_string(b) + " at " + std::to_string(at));
    }
    expectRight(window);
    window[at] = '5';
  }
  std::mt19937 random(20);
  const std::string common = "0123456789 \r\n";
  for (int trial = 0; trial < 2000; ++trial) {
    for (char& c : window) {
      c = random() % 4 == 0 ? static_cast<char>(random()) : common[random() % common.size()];
    }
    expectSame(window, "trial " + std::to_string(trial));
    if (trial % 100 == 0) expectRight(window);
  }
}

TEST(NumberScans, StopWhereTheCarefulReadingResumes) {
  ScratchDirectory scratch("tintwell-number-scans");
  std::mt19937 random(8128);
  for (const ScanCase& c : kScans) {
    if (!c.available()) continue;
    for (int trial = 0; trial < 300; ++trial) {
      // Short texts, so that the scan's end often falls near the range's end; any room.
      const size_t records = random() % (trial % 3 == 0 ? 8 : 400);
      const std::string text = trial % 2 == 0 ? WritersFormText(random, records, random() % 4)
                                              : RandomPictureText(random, records);
      const size_t room = random() % 2 == 0 ? 3 * records + 8 : random() % 40;
      SCOPED_TRACE(testing::Message() << c.name << ", trial " << trial << ": " << text.size()
                                      << " bytes, room " << room);
      ExpectScanResumes(c.scan, text, room);
    }
  }
}

// Every record shape, each followed by records enough for the scan to look at it.
void ExpectEveryShapeTaken(Scan scan) {
  for (const char* lead : {"", " "}) {
    for (const char* x : {"5", "42", "999"}) {
      for (const char* y : {"0", "19", "478"}) {
        for (const char* c : {"1", "15", "255"}) {
          std::string text = std::string(lead) + x + "  " + y + "  " + c + " \r\n";
          for (int i = 0; i < 10; ++i) text += " 1  19  15 \r\n";
          GuardedText guarded(text + std::string(kRecordSlack, ' '));
          std::vector<int16_t> out(64, 0);
          const ScanStop stop = scan(guarded.begin(), guarded.end(), out.data(), 63);
          SCOPED_TRACE(text.substr(0, text.find('\n')));
          EXPECT_EQ(stop.consumed, text.size());
          ASSERT_EQ(stop.count, 33u);
          EXPECT_EQ(out[0], std::stoi(x));
          EXPECT_EQ(out[1], std::stoi(y));
          EXPECT_EQ(out[2], std::stoi(c));
        }
      }
    }
  }
}

TEST(NumberScans, TheRecordScanTakesEveryShapeOfTheWritersForm) {
  if (!RecordScanAvailable()) GTEST_SKIP() << "the processor has no byte shuffles";
  ScratchDirectory scratch("tintwell-record-shapes");
  // Every record shape, with and without the leading blank, followed by enough records for the
  // scan to look at it, so that the whole text is taken at once, by each way of the scan.
  for (const ScanCase& way : std::span(kScans, 3)) {
    if (!way.available()) continue;
    SCOPED_TRACE(way.name);
    ExpectEveryShapeTaken(way.scan);
  }
}

// Records in the writer's form, with every byte of the first four records in turn replaced by
// each byte the reading has a rule for: the windows of four that the scans take whole then hold
// one odd byte at every place.
TEST(NumberScans, AnOddByteAnywhereInAWindowStopsTheScanWhereTheCarefulReadingResumes) {
  ScratchDirectory scratch("tintwell-odd-bytes");
  std::string written;
  for (const char* record : {" 5  19  15 \r\n", " 639  478  7 \r\n", "42  0  255 \r\n",
                             " 1  2  3 \r\n", " 100  200  12 \r\n", " 7  8  9 \r\n"}) {
    written += record;
  }
  for (int i = 0; i < 4; ++i) written += " 1  19  15 \r\n";
  const size_t firstFour = written.find("\n", written.find(" 1  2  3")) + 1;
  for (const ScanCase& way : std::span(kScans, 3)) {
    if (!way.available()) continue;
    for (size_t at = 0; at < firstFour; ++at) {
      for (const char odd : {' ', '\r', '\n', ',', '-', '0', '9', 'x', '\t', '\0', '\xff'}) {
        std::string text = written;
        text[at] = odd;
        SCOPED_TRACE(testing::Message() << way.name << ": byte " << at << " made " << int{odd});
        ExpectScanResumes(way.scan, text, 3 * 12);
      }
    }
  }
}

// ---- drawing the records ---------------------------------------------------------------------

using Draw = ScanStop (*)(const char*, const char*, Device&, int16_t*, size_t);

struct DrawCase {
  const char* name;
  Draw draw;
  bool (*available)();
};
const DrawCase kDraws[] = {{"drawing", DrawRecords, Always},
                           {"drawing, stored", DrawRecordsStored, Always},
                           {"drawing, AVX2", DrawRecordsAvx2, RecordScanAvx2Available}};

// What the careful reading draws: one SetPixel a record of three numbers.
void DrawCarefully(Device& dev, const std::vector<int16_t>& values) {
  for (size_t i = 0; i + 2 < values.size(); i += 3) {
    SetPixel(dev, values[i], values[i + 1], values[i + 2]);
  }
}

// The records the scan draws, and then those of the careful reading from where it stopped, draw
// what the careful reading of the whole text draws; the last record's numbers are in their
// places.
void ExpectDrawResumes(Draw draw, const EditionProfile& edition, const std::string& text,
                       size_t room) {
  const Numbers whole = ReadCarefully(text);
  TestHost host;
  Device want(edition, host);
  DrawCarefully(want, whole.values);
  Device got(edition, host);
  GuardedText guarded(text);
  std::vector<int16_t> out(room + 1, 0);
  const ScanStop stop = draw(guarded.begin(), guarded.end(), got, out.data(), room);
  ASSERT_LE(stop.consumed, text.size());
  ASSERT_LE(stop.count, room);
  ASSERT_EQ(stop.count % 3, 0u);
  EXPECT_EQ(out[room], 0) << "stored past its room";
  ASSERT_LE(stop.count, whole.values.size());
  std::vector<int16_t> rest = ReadCarefully(text.substr(stop.consumed)).values;
  if (stop.count > 0) {
    const auto last = whole.values.begin() + static_cast<long>(stop.count);
    EXPECT_EQ(std::vector<int16_t>(out.begin() + static_cast<long>(stop.count) - 3,
                                   out.begin() + static_cast<long>(stop.count)),
              std::vector<int16_t>(last - 3, last));
  }
  ASSERT_EQ(stop.count + rest.size(), whole.values.size());
  DrawCarefully(got, rest);
  ASSERT_EQ(got.pixels, want.pixels);
}

TEST(NumberScans, TheRecordsDrawnAreThoseTheCarefulReadingDraws) {
  ScratchDirectory scratch("tintwell-drawn-records");
  std::mt19937 random(31337);
  const EditionProfile* const editions[] = {&kEdition13, &kEdition12, &kEdition9};
  for (const DrawCase& c : kDraws) {
    if (!c.available()) continue;
    for (int trial = 0; trial < 150; ++trial) {
      // Numbers up to 999, so records off every edge of the screen and colours above its own.
      const size_t records = random() % (trial % 3 == 0 ? 8 : 300);
      const std::string text = trial % 2 == 0 ? WritersFormText(random, records, random() % 3)
                                              : RandomPictureText(random, records);
      const size_t room = random() % 2 == 0 ? 3 * records + 16 : 3 * (random() % 14);
      SCOPED_TRACE(testing::Message() << c.name << ", trial " << trial << ": " << text.size()
                                      << " bytes, room " << room);
      ExpectDrawResumes(c.draw, *editions[trial % 3], text, room);
    }
  }
}

}  // namespace
}  // namespace tw
