// The starfield: where the stars land, what they look like on each screen, and the question.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "devices/device.h"
#include "edition_printer.h"
#include "program/editor_state.h"
#include "test_host.h"
#include "tools/tools.h"

namespace tw {
namespace {

// The generator's recurrence, kept apart from the device's own.
struct Sequence {
  // The state of a device that has drawn no random number yet; the refused answers below check the
  // same value.
  uint32_t state = 327680;
  float Next() {
    // Both factors are just under 2^24, so the product needs 64 bits. The remainder is below 2^24,
    // which a float holds exactly, and dividing by 16777216 gives a value from 0 up to but not
    // including 1.
    state = static_cast<uint32_t>((uint64_t{state} * 16598013u + 12820163u) % (1u << 24));
    return static_cast<float>(state) / 16777216.0f;
  }
};

struct Star {
  int x, y;
};

// The stars of one starfield: 20 crosses, then 180, 90 and 150 single pixels.
std::vector<Star> NextStarfield(Sequence& seq) {
  std::vector<Star> stars;
  for (int i = 0; i < 440; ++i) {
    // x takes the first value and y the second, in separate statements to fix the order. A value
    // of 0 gives 1 and the largest gives 640, one past the last column of a 640 pixel screen. The
    // same 640 x 480 range serves every edition.
    const int x = static_cast<int>(std::floor(seq.Next() * 640.0f + 1.0f));
    const int y = static_cast<int>(std::floor(seq.Next() * 480.0f + 1.0f));
    stars.push_back({x, y});
  }
  return stars;
}

// What a starfield leaves on a screen of w x h pixels, drawn over `screen`.
void PaintStars(std::vector<uint8_t>& screen, int w, int h, const std::vector<Star>& stars) {
  auto put = [&](int x, int y, uint8_t c) {
    // Clipping is done for each pixel, so a cross at the edge loses only the arms that stick out.
    if (x >= 0 && y >= 0 && x < w && y < h) screen[static_cast<size_t>(y) * w + x] = c;
  };
  for (size_t i = 0; i < stars.size(); ++i) {
    const auto [x, y] = stars[i];
    // A cross is nine pixels: a centre of 15, four neighbours of 7 and four tips of 8. Later stars
    // overwrite earlier ones, so the list must be painted in order.
    if (i < 20) {
      put(x, y, 15);
      for (int d : {1, 2}) {
        const uint8_t c = d == 1 ? 7 : 8;
        put(x - d, y, c);
        put(x + d, y, c);
        put(x, y - d, c);
        put(x, y + d, c);
      }
    } else {
      // Indices 20 to 199 are the 180 stars of colour 8, 200 to 289 the 90 of colour 15, and the
      // last 150 have colour 7.
      put(x, y, i < 200 ? 8 : i < 290 ? 15 : 7);
    }
  }
}

struct StarfieldOnEdition : ::testing::TestWithParam<const EditionProfile*> {
  TestHost host;
  Device dev{*GetParam(), host};
  std::unique_ptr<Editor> ed = std::make_unique<Editor>();
};

TEST_P(StarfieldOnEdition, StarsLandWhereTheSequencePutsThemClippedToTheScreen) {
  std::fill(dev.pixels.begin(), dev.pixels.end(), uint8_t{3});  // stars go over a picture
  // The tool and colour are set only to show at the end that the starfield leaves them alone.
  ed->currentTool = 6;
  ed->drawColour = 4;
  std::vector<uint8_t> expected = dev.pixels;

  DrawStarfield(*ed, dev);

  Sequence seq;
  const std::vector<Star> stars = NextStarfield(seq);
  PaintStars(expected, dev.width, dev.height, stars);
  EXPECT_EQ(dev.pixels, expected);
  EXPECT_EQ(dev.randomState, seq.state);  // 880 values, two a star
  // The point is the last star's position before clipping, so it may lie off a small screen.
  EXPECT_EQ(ed->pointX, stars.back().x);
  EXPECT_EQ(ed->pointY, stars.back().y);
  EXPECT_EQ(dev.textColour, 7);
  EXPECT_EQ(ed->currentTool, 6);
  EXPECT_EQ(ed->drawColour, 4);
}

TEST_P(StarfieldOnEdition, ASecondStarfieldGoesOnWithTheSequence) {
  DrawStarfield(*ed, dev);
  const std::vector<uint8_t> first = dev.pixels;
  // Blanked so that only the second starfield is compared.
  std::fill(dev.pixels.begin(), dev.pixels.end(), uint8_t{0});
  DrawStarfield(*ed, dev);

  Sequence seq;
  // The result is dropped; the call only moves the sequence on by the first starfield's 880
  // values.
  NextStarfield(seq);
  const std::vector<Star> second = NextStarfield(seq);
  std::vector<uint8_t> expected(dev.pixels.size(), 0);
  PaintStars(expected, dev.width, dev.height, second);
  EXPECT_EQ(dev.pixels, expected);
  EXPECT_NE(dev.pixels, first);
  EXPECT_EQ(ed->pointX, second.back().x);
  EXPECT_EQ(ed->pointY, second.back().y);
}

INSTANTIATE_TEST_SUITE_P(Editions, StarfieldOnEdition,
                         ::testing::Values(&kEdition13, &kEdition12, &kEdition9),
                         [](const auto& test) { return std::to_string(test.param->mode); });

struct AnswerCase {
  const char* answer;
  bool stars;
};

void PrintTo(const AnswerCase& c, std::ostream* os) {
  *os << '"' << c.answer << '"' << (c.stars ? " draws" : " draws nothing");
}

class StarfieldQuestion : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(StarfieldQuestion, OnlyAYesDrawsAndTheStatusBarIsClearedEitherWay) {
  TestHost host;
  Device dev(kEdition12, host);
  auto ed = std::make_unique<Editor>();
  std::fill(dev.pixels.begin(), dev.pixels.end(), uint8_t{5});
  int promptEndColumn = 0;
  int promptColour = 0;
  host.onTick = [&](Device& d) {
    // The question waits for input, so the answer is typed from the host's tick. Only the first
    // tick acts, when the prompt is already printed; later ones must not queue the answer again.
    if (host.ticks != 1) return;
    promptEndColumn = d.cursorCol;
    promptColour = d.textColour;
    for (const char* c = GetParam().answer; *c != '\0'; ++c) PressKey(d, std::string(1, *c));
    PressKey(d, "\r");
  };

  AskStarfield(*ed, dev);

  EXPECT_EQ(promptEndColumn, 25);  // "Generate Starfield? Y/N " and nothing added
  EXPECT_EQ(promptColour, 15);
  Sequence seq;
  const std::vector<Star> stars = NextStarfield(seq);
  std::vector<uint8_t> expected(dev.pixels.size(), 5);
  // The 18 rows of the status bar are cleared before the stars are painted, so stars may lie in
  // them.
  std::fill(expected.begin(), expected.begin() + 18 * dev.width, uint8_t{0});
  if (GetParam().stars) {
    PaintStars(expected, dev.width, dev.height, stars);
    EXPECT_EQ(dev.randomState, seq.state);
  } else {
    // A refusal must not use up random numbers, or the next starfield would change.
    EXPECT_EQ(dev.randomState, 327680u);
  }
  EXPECT_EQ(dev.pixels, expected);
}

// The answer must be exactly one letter, Y or y: longer words, a doubled letter, a leading blank
// and a bare Enter all draw nothing.
INSTANTIATE_TEST_SUITE_P(Answers, StarfieldQuestion,
                         ::testing::Values(AnswerCase{"Y", true}, AnswerCase{"y", true},
                                           AnswerCase{"N", false}, AnswerCase{"", false},
                                           AnswerCase{"yes", false}, AnswerCase{"YY", false},
                                           AnswerCase{" y", false}));

}  // namespace
}  // namespace tw
