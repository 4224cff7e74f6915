// The quick ways of filling, loading, saving, pasting and listing against plain ways of doing the
// same one pixel, number or cell at a time, on random pictures, files and folders: the pixels,
// the bytes written and the variables left behind must be exactly the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "devices/device.h"
#include "devices/files.h"
#include "devices/planar_rows.h"
#include "devices/text_cursor.h"
#include "picture_texts.h"
#include "pictures/pictures.h"
#include "program/editor_state.h"
#include "scratch_directory.h"
#include "test_host.h"

namespace tw {
namespace {

const EditionProfile* const kEditions[] = {&kEdition13, &kEdition12, &kEdition9};

size_t Index(const Device& dev, int x, int y) {
  return static_cast<size_t>(y) * static_cast<size_t>(dev.width) + static_cast<size_t>(x);
}

// A random picture: noise of a few colours, with runs, boxes and lines of them laid over it, so
// that regions and runs of every length occur, and crossing the screen's edges.
void RandomPicture(Device& dev, std::mt19937& random) {
  const int colours = dev.edition.colours;
  std::vector<uint8_t> palette;
  for (int i = 0; i < 4; ++i) palette.push_back(static_cast<uint8_t>(random() % colours));
  const auto density = static_cast<uint32_t>(random() % 100);  // percent not in the first colour
  for (uint8_t& p : dev.pixels) {
    const auto r = static_cast<uint32_t>(random());
    p = r % 100 < density ? palette[1 + (r >> 16) % 3] : palette[0];
  }
  const int shapes = static_cast<int>(random() % 40);
  for (int i = 0; i < shapes; ++i) {
    const int x1 = static_cast<int>(random() % dev.width),
              y1 = static_cast<int>(random() % dev.height);
    const int x2 = static_cast<int>(random() % dev.width),
              y2 = static_cast<int>(random() % dev.height);
    const int c = palette[random() % 4];
    switch (random() % 3) {
      case 0:
        FillBox(dev, x1, y1, x2, y2, c);
        break;
      case 1:
        DrawBox(dev, x1, y1, x2, y2, c);
        break;
      default:
        DrawLine(dev, x1, y1, x2, y2, c);
        break;
    }
  }
}

// ---- flood fill ----------------------------------------------------------------------------

// Every pixel 4-connected to the seed through pixels not in the border colour, painted.
void ReferenceFill(Device& dev, int x, int y, int paint, int border) {
  if (!OnScreen(dev, x, y)) return;
  const uint8_t p = ScreenColour(dev, paint);
  const uint8_t b = ScreenColour(dev, border);
  std::vector<uint8_t> seen(dev.pixels.size(), 0);
  std::vector<std::pair<int, int>> todo{{x, y}};
  todo.reserve(dev.pixels.size());
  while (!todo.empty()) {
    const auto [px, py] = todo.back();
    todo.pop_back();
    if (!OnScreen(dev, px, py)) continue;
    const size_t i = Index(dev, px, py);
    if (seen[i] || dev.pixels[i] == b) continue;
    seen[i] = 1;
    dev.pixels[i] = p;
    todo.push_back({px + 1, py});
    todo.push_back({px - 1, py});
    todo.push_back({px, py + 1});
    todo.push_back({px, py - 1});
  }
}

TEST(FastPaths, FloodFillPaintsWhatThePlainFillPaints) {
  std::mt19937 random(20240611);
  for (int trial = 0; trial < 150; ++trial) {
    const EditionProfile& edition = *kEditions[trial % 3];
    TestHost host;
    Device fast(edition, host);
    RandomPicture(fast, random);
    Device plain(edition, host);
    plain.pixels = fast.pixels;
    // Seeds off the screen too; paint and border anywhere in 0..300, equal now and then.
    const int x = static_cast<int>(random() % (fast.width + 2)) - 1;
    const int y = static_cast<int>(random() % (fast.height + 2)) - 1;
    const int border = random() % 4 == 0 ? static_cast<int>(random() % 300)
                                         : fast.pixels[random() % fast.pixels.size()];
    const int paint = random() % 8 == 0 ? border : static_cast<int>(random() % 300);
    FloodFill(fast, x, y, paint, border);
    ReferenceFill(plain, x, y, paint, border);
    ASSERT_EQ(fast.pixels, plain.pixels)
        << "trial " << trial << ": mode " << edition.mode << ", seed " << x << "," << y
        << ", paint " << paint << ", border " << border;
  }
}

// Shapes that send the fill down every path it has, drawn in the border colour 15 on pictures
// of any size: the benchmark's pictures, corridors whose sides fall on both sides of a word of
// marks, and regions of one pixel. Open pixels are 0 or, now and then, the paint colour.
constexpr uint8_t kWall = 15;

void Fleck(Device& dev, std::mt19937& random, int paint) {
  for (uint8_t& p : dev.pixels) {
    if (p != kWall && random() % 16 == 0) p = static_cast<uint8_t>(paint);
  }
}

void Wall(Device& dev, int x, int y) {
  if (OnScreen(dev, x, y)) dev.pixels[Index(dev, x, y)] = kWall;
}

void RandomWalls(Device& dev, std::mt19937& random) {
  for (uint8_t& p : dev.pixels) p = random() % 10 < 3 ? kWall : 0;
}

// Cells at odd coordinates joined by one-pixel corridors, carved from solid wall.
void Maze(Device& dev, std::mt19937& random) {
  std::fill(dev.pixels.begin(), dev.pixels.end(), kWall);
  const int cellsX = (dev.width - 1) / 2, cellsY = (dev.height - 1) / 2;
  std::vector<bool> seen(static_cast<size_t>(cellsX * cellsY), false);
  std::vector<std::pair<int, int>> stack{{0, 0}};
  seen[0] = true;
  dev.pixels[Index(dev, 1, 1)] = 0;
  while (!stack.empty()) {
    const auto [cx, cy] = stack.back();
    std::vector<std::pair<int, int>> next;
    for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      const int nx = cx + dx, ny = cy + dy;
      if (nx >= 0 && ny >= 0 && nx < cellsX && ny < cellsY &&
          !seen[static_cast<size_t>(ny * cellsX + nx)]) {
        next.push_back({nx, ny});
      }
    }
    if (next.empty()) {
      stack.pop_back();
      continue;
    }
    const auto [nx, ny] = next[random() % next.size()];
    seen[static_cast<size_t>(ny * cellsX + nx)] = true;
    dev.pixels[Index(dev, 2 * nx + 1, 2 * ny + 1)] = 0;
    dev.pixels[Index(dev, cx + nx + 1, cy + ny + 1)] = 0;
    stack.push_back({nx, ny});
  }
}

// Upright walls at the given columns of every 64, open alternately at the bottom and the top
// and touching the other edge, so that one corridor runs through all of them.
void Walls(Device& dev, std::initializer_list<int> columns) {
  int n = 0;
  for (int base = 0; base < dev.width; base += 64) {
    for (const int c : columns) {
      const bool fromTop = ++n % 2 != 0;
      for (int y = fromTop ? 0 : 3; y < (fromTop ? dev.height - 3 : dev.height); ++y) {
        Wall(dev, base + c, y);
      }
    }
  }
}

// Everything wall but one pixel, near an edge or a corner now and then.
void OnePixel(Device& dev, std::mt19937& random, int& x, int& y) {
  std::fill(dev.pixels.begin(), dev.pixels.end(), kWall);
  x = random() % 3 == 0 ? (random() % 2 ? 0 : dev.width - 1)
                        : static_cast<int>(random() % dev.width);
  y = random() % 3 == 0 ? (random() % 2 ? 0 : dev.height - 1)
                        : static_cast<int>(random() % dev.height);
  dev.pixels[Index(dev, x, y)] = 0;
}

TEST(FastPaths, FloodFillOnEveryShapeAndEdge) {
  struct Case {
    const char* name;
    std::function<void(Device&, std::mt19937&, int&, int&)> draw;  // may move the seed
  };
  const Case cases[] = {
      {"empty screen", [](Device&, std::mt19937&, int&, int&) {}},
      {"30% random walls", [](Device& d, std::mt19937& r, int&, int&) { RandomWalls(d, r); }},
      {"maze", [](Device& d, std::mt19937& r, int& x, int& y) { Maze(d, r), x = y = 1; }},
      {"comb",
       [](Device& d, std::mt19937&, int&, int&) {
         Walls(d, {4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44, 48, 52, 56, 60, 0});
       }},
      // Corridors one pixel wide, wide ones, and ones whose sides lie in two words of marks.
      {"corridors at word edges",
       [](Device& d, std::mt19937&, int&, int&) {
         Walls(d, {0, 2, 5, 61, 63});
       }},
      {"one pixel", OnePixel},
      {"seed in the status bar", [](Device& d, std::mt19937& r, int&,
                                    int& y) { RandomWalls(d, r), y = static_cast<int>(r() % 18); }},
      {"seed on an edge",
       [](Device& d, std::mt19937& r, int& x, int& y) {
         RandomWalls(d, r);
         x = r() % 2 ? 0 : d.width - 1;
         y = r() % 2 ? 0 : d.height - 1;
       }},
  };
  // A profile of no edition with rows that end inside a word of marks.
  EditionProfile narrow = kEdition12;
  narrow.width = 100;
  narrow.height = 37;
  const EditionProfile* const editions[] = {&kEdition13, &kEdition12, &kEdition9, &narrow};
  std::mt19937 random(77);
  for (const EditionProfile* edition : editions) {
    for (const Case& k : cases) {
      for (int round = 0; round < 4; ++round) {
        TestHost host;
        Device fast(*edition, host);
        int x = fast.width / 2, y = fast.height / 2;
        k.draw(fast, random, x, y);
        // Paint 3 through pixels of 0 and 3; paint 0, the colour of the open pixels; paint
        // in the border colour; and the whole screen open when the border is 7.
        const int paints[] = {3, 0, kWall, 3};
        const int paint = paints[round];
        const int border = round == 3 ? 7 : kWall;
        Fleck(fast, random, paint);
        if (fast.pixels[Index(fast, x, y)] == kWall) fast.pixels[Index(fast, x, y)] = 0;
        Device plain(*edition, host);
        plain.pixels = fast.pixels;
        FloodFill(fast, x, y, paint, border);
        ReferenceFill(plain, x, y, paint, border);
        ASSERT_EQ(fast.pixels, plain.pixels)
            << k.name << ": mode " << edition->mode << ", width " << fast.width << ", seed " << x
            << "," << y << ", paint " << paint << ", border " << border;
      }
    }
  }
}

// ---- load ----------------------------------------------------------------------------------

// The plain reading: one ReadInteger a number and one SetPixel a record. Returns whether the
// file was whole records to its end.
bool ReferenceRead(Editor& ed, Device& dev, InputFile* file) {
  int16_t* const fields[3] = {&ed.pointX, &ed.pointY, &ed.pointColour};
  for (;;) {
    for (int16_t* field : fields) {
      const ReadResult read = ReadInteger(dev, file, *field);
      if (read != ReadResult::kNumber) return read == ReadResult::kEnd && field == fields[0];
    }
    SetPixel(dev, ed.pointX, ed.pointY, ed.pointColour);
  }
}

struct Reader {
  TestHost host;
  Device dev;
  std::unique_ptr<Editor> ed = std::make_unique<Editor>();
  std::vector<int> errors;
  explicit Reader(const EditionProfile& edition) : dev(edition, host) {
    ed->pictureName = "PIC";
    InstallErrorHandler(dev, [this](int code) { errors.push_back(code); });
  }
};

// Loads the text with ReadPictureFile and with the plain reading, in the edition; both must draw
// the same, leave the same variables and errors, stop at the same place and agree on whether the
// file was whole records. `whole` gets ReadPictureFile's answer.
void ExpectLoadsTheSame(const EditionProfile& edition, const std::string& text,
                        bool* whole = nullptr) {
  WriteFileBytes("PIC.SSF", text);
  Reader fast(edition);
  Reader plain(edition);
  InputFileHandle a = OpenInputFile(fast.dev, "PIC.SSF");
  InputFileHandle b = OpenInputFile(plain.dev, "PIC.SSF");
  ASSERT_TRUE(a && b);
  const bool fastWhole = ReadPictureFile(*fast.ed, fast.dev, a.get());
  const bool plainWhole = ReferenceRead(*plain.ed, plain.dev, b.get());
  if (whole) *whole = fastWhole;
  EXPECT_EQ(fastWhole, plainWhole);
  ASSERT_EQ(fast.dev.pixels, plain.dev.pixels);
  EXPECT_EQ(fast.ed->pointX, plain.ed->pointX);
  EXPECT_EQ(fast.ed->pointY, plain.ed->pointY);
  EXPECT_EQ(fast.ed->pointColour, plain.ed->pointColour);
  EXPECT_EQ(fast.errors, plain.errors);
  // Both stopped at the same place: what is left reads the same.
  EXPECT_EQ(AtEndOfFile(fast.dev, a.get()), AtEndOfFile(plain.dev, b.get()));
}

TEST(FastPaths, LoadDrawsWhatThePlainReadingDraws) {
  ScratchDirectory scratch("tintwell-fast-load");
  std::mt19937 random(777);
  for (int trial = 0; trial < 60; ++trial) {
    // Files of a few records, and files that run over the read buffer's size several times.
    const size_t records = trial % 4 == 0 ? random() % 40 : random() % 40000;
    const std::string text = RandomPictureText(random, records);
    SCOPED_TRACE(testing::Message() << "trial " << trial << ", " << text.size() << " bytes");
    ExpectLoadsTheSame(*kEditions[trial % 3], text);
  }
}

TEST(FastPaths, LoadOfTheWritersFormWithFaultsDrawsWhatThePlainReadingDraws) {
  ScratchDirectory scratch("tintwell-fast-load-written");
  std::mt19937 random(2718);
  for (int trial = 0; trial < 40; ++trial) {
    // Some files whole, the others with a few faults each: any byte at any place, bytes left
    // out or put in, or the file cut off anywhere.
    const size_t records = trial % 5 == 0 ? random() % 30 : random() % 30000;
    const std::string text = WritersFormText(random, records, trial % 4 == 0 ? 0 : random() % 6);
    SCOPED_TRACE(testing::Message() << "trial " << trial << ", " << text.size() << " bytes");
    ExpectLoadsTheSame(*kEditions[trial % 3], text);
  }
}

TEST(FastPaths, ARecordOutOfRangeEndsTheLoadAndSpoilsTheFileWhereverItStands) {
  // The last record is read the careful way, after the record scan has taken the rest; an early
  // one stops the scan. Either way the load draws what comes before it and nothing after, and
  // the file is not whole records, with its line end or without.
  ScratchDirectory scratch("tintwell-fast-range");
  std::mt19937 random(1618);
  const char* const kOutOfRange[] = {"40000", "-40000", "99999", "123456789"};
  for (const size_t records : {1u, 5u, 30000u}) {
    const std::string good = WritersFormText(random, records, 0);
    for (int field = 0; field < 3; ++field) {
      for (const char* number : kOutOfRange) {
        std::string fields[3] = {"7", "25", "3"};
        fields[field] = number;
        const std::string bad = " " + fields[0] + "  " + fields[1] + "  " + fields[2] + " ";
        const std::string texts[] = {bad + "\r\n" + good, good + bad + "\r\n", good + bad};
        for (const std::string& text : texts) {
          SCOPED_TRACE(testing::Message() << records << " records, " << bad << " at "
                                          << text.find(bad) << " of " << text.size());
          bool whole = true;
          ExpectLoadsTheSame(*kEditions[field], text, &whole);
          EXPECT_FALSE(whole);
        }
      }
    }
  }
  // The same records in range are whole.
  bool whole = false;
  ExpectLoadsTheSame(kEdition12, WritersFormText(random, 30000, 0) + " 7  25  3 \r\n", &whole);
  EXPECT_TRUE(whole);
}

TEST(FastPaths, ReadIntegersReadsWhatReadIntegerReadsWhereverItStops) {
  ScratchDirectory scratch("tintwell-fast-integers");
  std::mt19937 random(4242);
  for (int trial = 0; trial < 60; ++trial) {
    // Odd files, and files in the writer's form with a few faults.
    WriteFileBytes("N.SSF", trial % 2 == 0 ? RandomPictureText(random, random() % 30000)
                                           : WritersFormText(random, random() % 30000, 3));
    Reader fast(kEdition12);
    Reader plain(kEdition12);
    InputFileHandle a = OpenInputFile(fast.dev, "N.SSF");
    InputFileHandle b = OpenInputFile(plain.dev, "N.SSF");
    ASSERT_TRUE(a && b);
    std::vector<int16_t> got;
    std::vector<int16_t> want;
    ReadResult gotStop = ReadResult::kNumber;
    ReadResult wantStop = ReadResult::kNumber;
    std::vector<int16_t> room;
    while (gotStop == ReadResult::kNumber) {
      // Any amount of room, so the quick scan stops anywhere in the file.
      room.assign(1 + random() % (random() % 2 ? 7 : 5000), 0);
      const size_t n = ReadIntegers(fast.dev, a.get(), room, gotStop);
      got.insert(got.end(), room.begin(), room.begin() + static_cast<long>(n));
    }
    for (int16_t v = 0; (wantStop = ReadInteger(plain.dev, b.get(), v)) == ReadResult::kNumber;) {
      want.push_back(v);
    }
    ASSERT_EQ(got, want) << "trial " << trial;
    EXPECT_EQ(gotStop, wantStop) << "trial " << trial;
  }
}

// ---- save ----------------------------------------------------------------------------------

// The picture file of the screen, one record at a time as PrintNumber prints its numbers.
std::string PlainPictureText(const Device& dev) {
  std::string want;
  for (int x = 1; x <= dev.width - 2; ++x) {
    for (int y = 19; y <= dev.height - 2; ++y) {
      const int c = dev.pixels[Index(dev, x, y)];
      if (c == 0) continue;
      want += FormatNumber(x);
      want += FormatNumber(y);
      want += FormatNumber(c);
      want += "\r\n";
    }
  }
  return want;
}

void ExpectSavesThePlainText(Reader& rig, int trial) {
  const std::string want = PlainPictureText(rig.dev);
  ASSERT_TRUE(WritePictureFile(*rig.ed, rig.dev));
  ASSERT_EQ(ReadFileBytes("PIC.SSF"), want) << "trial " << trial;
  EXPECT_EQ(rig.ed->pointX, rig.dev.width - 1);
  EXPECT_EQ(rig.ed->pointY, rig.dev.height - 1);
}

TEST(FastPaths, SaveWritesTheBytesOfThePlainFormatting) {
  ScratchDirectory scratch("tintwell-fast-save");
  std::mt19937 random(99);
  for (int trial = 0; trial < 18; ++trial) {
    Reader rig(*kEditions[trial % 3]);
    RandomPicture(rig.dev, random);
    ExpectSavesThePlainText(rig, trial);
  }
}

// Columns of every kind: empty, full, and stretches of colour 0 and of colours at the edges of
// the edition's range, each stretch of any length, so that they begin and end anywhere in the
// eight or sixteen pixels looked at at once and in the blocks of columns read together. A few
// pixels hold a number above the edition's colours, as PutPixel may leave them.
TEST(FastPaths, SaveOfColumnsOfStretchesWritesTheBytesOfThePlainFormatting) {
  ScratchDirectory scratch("tintwell-fast-save-stretches");
  std::mt19937 random(1357);
  for (int trial = 0; trial < 18; ++trial) {
    Reader rig(*kEditions[trial % 3]);
    Device& dev = rig.dev;
    const int top = dev.edition.colours - 1;
    const uint8_t edges[] = {0, 1, static_cast<uint8_t>(top), static_cast<uint8_t>(top - 1)};
    for (int x = 0; x < dev.width; ++x) {
      const auto kind = random() % 4;
      const uint8_t full = edges[1 + random() % 3];
      for (int y = 0; y < dev.height;) {
        const int length = 1 + static_cast<int>(random() % (random() % 2 ? 9 : 40));
        const uint8_t c = kind == 0 ? 0 : kind == 1 ? full : edges[random() % 4];
        for (int i = 0; i < length && y < dev.height; ++i, ++y) PutPixel(dev, x, y, c);
      }
    }
    if (trial % 2 == 1 && top < 255) {
      for (int i = 0; i < 5; ++i) {
        const int x = static_cast<int>(random() % dev.width);
        const int y = static_cast<int>(random() % dev.height);
        PutPixel(dev, x, y,
                 static_cast<uint8_t>(top + 1 + static_cast<int>(random() % (255 - top + 1))));
      }
    }
    ExpectSavesThePlainText(rig, trial);
  }
}

// Every pixel inside the frame above colour 0, in colours that give records of every length: the
// longest, " 638  478  15 \r\n", fills the sixteen bytes a record is put down with.
TEST(FastPaths, SaveOfTheFullestPictureWritesTheBytesOfThePlainFormatting) {
  ScratchDirectory scratch("tintwell-fast-save-fullest");
  for (const EditionProfile* edition : kEditions) {
    Reader rig(*edition);
    const int colours = edition->colours - 1;
    for (int x = 1; x <= rig.dev.width - 2; ++x) {
      for (int y = 19; y <= rig.dev.height - 2; ++y) {
        PutPixel(rig.dev, x, y, static_cast<uint8_t>(colours - (x + 3 * y) % colours));
      }
    }
    ExpectSavesThePlainText(rig, edition->mode);
  }
}

// ---- paste ---------------------------------------------------------------------------------

// Byte k of the block's pixel data: two to a word after the two header words, low byte first.
uint8_t BlockByte(const std::vector<int16_t>& block, size_t k) {
  const auto word = static_cast<uint16_t>(block[2 + k / 2]);
  return static_cast<uint8_t>(k % 2 == 0 ? word & 0xFF : word >> 8);
}

// The block drawn one pixel at a time: a byte a pixel, or four bit planes a row, the leftmost
// pixel in each byte's top bit.
void ReferencePut(Device& dev, int x, int y, const std::vector<int16_t>& block) {
  const bool planar = dev.edition.planarBlocks;
  const int w = planar ? block[0] : block[0] / 8;
  const int h = block[1];
  const size_t rowBytes = static_cast<size_t>(w + 7) / 8;
  size_t k = 0;
  for (int r = 0; r < h; ++r) {
    if (!planar) {
      for (int i = 0; i < w; ++i)
        dev.pixels[Index(dev, x + i, y + r)] = ScreenColour(dev, BlockByte(block, k++));
      continue;
    }
    for (int i = 0; i < w; ++i) dev.pixels[Index(dev, x + i, y + r)] = 0;
    for (int plane = 0; plane < 4; ++plane) {
      for (size_t b = 0; b < rowBytes; ++b) {
        const uint8_t byte = BlockByte(block, k++);
        for (int bit = 0; bit < 8; ++bit) {
          const int px = static_cast<int>(b) * 8 + bit;
          if (px < w && (byte & (0x80 >> bit)))
            dev.pixels[Index(dev, x + px, y + r)] |= static_cast<uint8_t>(1 << plane);
        }
      }
    }
  }
}

TEST(FastPaths, PutBlockDrawsWhatThePlainUnpackingDraws) {
  std::mt19937 random(31337);
  for (int trial = 0; trial < 150; ++trial) {
    const EditionProfile& edition = *kEditions[trial % 3];
    TestHost host;
    Device dev(edition, host);
    RandomPicture(dev, random);
    std::vector<int16_t> block(kCopyBufferWords, 0);
    const int x1 = static_cast<int>(random() % dev.width),
              y1 = static_cast<int>(random() % dev.height);
    const int w = 1 + static_cast<int>(random() % (random() % 2 ? 20 : dev.width - x1));
    const int h = 1 + static_cast<int>(random() % (random() % 2 ? 20 : dev.height - y1));
    GetBlock(dev, x1, y1, std::min(x1 + w, dev.width) - 1, std::min(y1 + h, dev.height) - 1, block);
    if (block[0] == 0) continue;  // too large for the buffer
    if (random() % 3 == 0) {
      // Any bytes at all after the header, as a buffer not made by GetBlock may hold.
      for (size_t i = 2; i < block.size(); ++i) block[i] = static_cast<int16_t>(random());
    }
    std::reverse(dev.pixels.begin(), dev.pixels.end());  // something else under the paste
    Device plain(edition, host);
    plain.pixels = dev.pixels;
    const int bw = edition.planarBlocks ? block[0] : block[0] / 8;
    const int x = static_cast<int>(random() % (dev.width - bw + 1));
    const int y = static_cast<int>(random() % (dev.height - block[1] + 1));
    PutBlock(dev, x, y, block);
    ReferencePut(plain, x, y, block);
    ASSERT_EQ(dev.pixels, plain.pixels) << "trial " << trial << ": mode " << edition.mode << ", "
                                        << bw << "x" << block[1] << " at " << x << "," << y;
  }
}

// Both ways of putting back a row of a 16-colour block, the narrow one (eight pixels at a time,
// the only one of a processor without AVX2) and the wide one where this processor has it, give
// the pixels of the plain unpacking, for every width up to three of the wide way's steps.
TEST(FastPaths, PlanarRowsBothWaysGiveThePlainUnpacking) {
  std::mt19937 random(4242);
  std::vector<bool> ways = {false};
  if (WidePlanesAvailable()) ways.push_back(true);
  for (size_t w = 1; w <= 3 * 64 + 9; ++w) {
    const size_t rowBytes = (w + 7) / 8;
    std::vector<uint8_t> planes(4 * rowBytes);
    for (uint8_t& b : planes) b = static_cast<uint8_t>(random());
    std::vector<uint8_t> plain(w + 8, 0xEE);
    for (size_t px = 0; px < w; ++px) {
      uint8_t colour = 0;
      for (size_t k = 0; k < 4; ++k) {
        if (planes[k * rowBytes + px / 8] & (0x80 >> (px % 8))) colour |= uint8_t(1u << k);
      }
      plain[px] = colour;
    }
    for (const bool wide : ways) {
      std::vector<uint8_t> row(w + 8, 0xEE);  // what lies past the row stays
      PutPlanarRow(planes.data(), rowBytes, row.data(), w, wide);
      ASSERT_EQ(row, plain) << (wide ? "wide" : "narrow") << ", " << w << " pixels";
    }
  }
}

// ---- the listing ---------------------------------------------------------------------------

// The listing printed a cell at a time, every row followed by a new row, from wherever the
// cursor stands.
void ReferenceListing(Device& dev, const std::vector<std::string>& names) {
  size_t longest = 0;
  for (const std::string& n : names) longest = std::max(longest, n.size());
  const int columns = dev.edition.textColumns;
  const int width = std::min(columns, std::max(16, static_cast<int>(longest) + 2));
  const int perRow = std::max(1, columns / width);
  int inRow = 0;
  for (const std::string& n : names) {
    std::string cell = n;
    if (static_cast<int>(cell.size()) < width) cell.resize(static_cast<size_t>(width), ' ');
    PrintText(dev, cell, false);
    if (++inRow == perRow) {
      NewTextRow(dev);
      inRow = 0;
    }
  }
  if (inRow != 0) NewTextRow(dev);
}

TEST(FastPaths, TheListingShowsWhatPrintingItCellByCellShows) {
  ScratchDirectory scratch("tintwell-fast-list");
  std::mt19937 random(5150);
  std::vector<std::string> pictures;
  std::vector<std::string> all;  // the pictures and a few names longer than a row
  for (int trial = 0; trial < 40; ++trial) {
    // More names each time.
    const size_t more = random() % (trial < 20 ? 8 : 120);
    for (size_t i = 0; i < more; ++i) {
      const bool tooLong = random() % 30 == 0;
      std::string name;
      for (size_t c = 0, n = tooLong ? 60 + random() % 60 : 1 + random() % 12; c < n; ++c) {
        name += static_cast<char>('A' + random() % 26);
      }
      name += tooLong ? ".LNG" : ".SSF";
      WriteFileBytes(name, "");
      if (!tooLong) pictures.push_back(name);
      all.push_back(name);
    }
    // Every fourth listing takes every name, the long ones too.
    const bool everything = trial % 4 == 3;
    std::vector<std::string> sorted = everything ? all : pictures;
    if (sorted.empty()) continue;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    const EditionProfile& edition = *kEditions[trial % 3];
    TestHost host;
    Device fast(edition, host);
    RandomPicture(fast, random);
    SetTextColour(fast, static_cast<int>(random() % 16));
    MoveTextCursor(fast, 1 + static_cast<int>(random() % fast.edition.textRows),
                   1 + static_cast<int>(random() % fast.edition.textColumns));
    Device plain(edition, host);
    plain.pixels = fast.pixels;
    plain.textColour = fast.textColour;
    plain.cursorRow = fast.cursorRow;
    plain.cursorCol = fast.cursorCol;
    ListFiles(fast, everything ? "*" : "*.ssf");
    ReferenceListing(plain, sorted);
    SCOPED_TRACE(testing::Message() << "trial " << trial << ": mode " << edition.mode << ", "
                                    << sorted.size() << " names");
    ASSERT_EQ(fast.pixels, plain.pixels);
    EXPECT_EQ(fast.cursorRow, plain.cursorRow);
    EXPECT_EQ(fast.cursorCol, plain.cursorCol);
  }
}

}  // namespace
}  // namespace tw
