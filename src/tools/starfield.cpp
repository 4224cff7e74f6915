// F10's starfield: a yes to the question scatters 440 stars over whatever is on the screen, 20
// crosses and three shades of single pixels. The generator is not seeded here, so the stars go
// on with its sequence wherever it stands; the position of each star stays in pointX, pointY.
#include <cmath>
#include <cstdint>
#include <string>

#include "program/status_bar.h"
#include "tools/tools.h"

namespace tw {
namespace {

struct StarPass {
  int16_t count;
  int16_t colour;  // the single pixels' colour; crosses set their own colours
  bool cross;
};

constexpr StarPass kStarPasses[] = {
    {20, 15, true},
    {180, 8, false},
    {90, 15, false},
    {150, 7, false},
};

// The next star's position: x is always drawn from the generator before y, and the same
// multipliers are used on every screen (points off the screen are simply not drawn).
void NextStarPosition(Editor& ed, Device& dev) {
  ed.pointX = static_cast<int16_t>(std::floor(Random(dev) * 640.0f + 1.0f));
  ed.pointY = static_cast<int16_t>(std::floor(Random(dev) * 480.0f + 1.0f));
}

// Nine pixels: a white centre, grey inner arms, dark grey outer arms, each ring left, right,
// up, down.
void DrawCrossStar(Device& dev, int x, int y) {
  SetTextColour(dev, 15);
  SetPixel(dev, x, y);
  SetTextColour(dev, 7);
  SetPixel(dev, x - 1, y);
  SetPixel(dev, x + 1, y);
  SetPixel(dev, x, y - 1);
  SetPixel(dev, x, y + 1);
  SetTextColour(dev, 8);
  SetPixel(dev, x - 2, y);
  SetPixel(dev, x + 2, y);
  SetPixel(dev, x, y - 2);
  SetPixel(dev, x, y + 2);
}

}  // namespace

void AskStarfield(Editor& ed, Device& dev) {
  MoveTextCursor(dev, 1, 1);
  SetTextColour(dev, 15);
  const std::string answer = ReadLine(dev, "Generate Starfield? Y/N ", false);
  StatusBarClear(dev);
  if (answer == "Y" || answer == "y") DrawStarfield(ed, dev);
}

void DrawStarfield(Editor& ed, Device& dev) {
  for (const StarPass& pass : kStarPasses) {
    if (!pass.cross) SetTextColour(dev, pass.colour);
    for (int16_t star = 0; star != pass.count; ++star) {
      NextStarPosition(ed, dev);
      if (pass.cross) {
        DrawCrossStar(dev, ed.pointX, ed.pointY);
      } else {
        SetPixel(dev, ed.pointX, ed.pointY);
      }
    }
  }
}

}  // namespace tw
