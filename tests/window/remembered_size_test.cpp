// The window's size as the settings keep it: taken when it is a size the window may have on this
// desktop, else the window opens as on a first run.
#include <gtest/gtest.h>

#include "hosts/window/window_desktop.h"

namespace tw::window {
namespace {

TEST(RememberedSize, IsTakenOnlyWhenItFitsAndIsASize) {
  const Shown smallest{640, 480};
  const struct {
    const char* text;
    bool taken;
  } cases[] = {
      {"800x600", true},          {"640x480", true},   {"1280x1024", true}, {"639x480", false},
      {"1281x1024", false},       {"800x", false},     {"x600", false},     {"800*600", false},
      {"800x600x1", false},       {" 800x600", false}, {"-800x600", false}, {"", false},
      {"99999999999x600", false},
  };
  for (const auto& c : cases) {
    const std::optional<Shown> size = RememberedSize(c.text, smallest, 1280, 1024);
    EXPECT_EQ(size.has_value(), c.taken) << c.text;
    if (size) {
      EXPECT_EQ(SizeText(*size), c.text);
    }
  }
}

}  // namespace
}  // namespace tw::window
