// The host options: each value that does not fit ends the run with status 2 and a line that names
// the option and what it takes; good values reach the options.
#include "hosts/common/options/host_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tw {
namespace {

// Puts a program name in front of the arguments, as a command line has it, so the parser's first
// real argument is at index 1. The vector is a copy, so the insert leaves the caller's list alone.
// No null pointer follows the last argument, so the parser has to stop by the count.
ParsedOptions Parse(std::vector<const char*> args) {
  args.insert(args.begin(), "tint12");
  return ParseHostOptions(kEdition12, static_cast<int>(args.size()), args.data());
}

TEST(HostOptions, BadValuesNameTheOptionAndWhatItTakes) {
  struct Case {
    std::vector<const char*> args;
    // Looked for right after "tint12: " and matched as a part of the text, so a case may stop
    // before the end of the line, as the one for 99999999999 does.
    std::string said;
  };
  // For a number, "needs" answers a value left out and the colon form answers one that does not
  // fit, with what was typed in quotes. An empty string counts as a number that does not fit, but
  // as a missing file name. The cases 0, 100001 and 3601 stand one step outside their ranges.
  const Case cases[] = {
      {{"--scale"}, "--scale needs a whole number from 1 to 100000"},
      {{"--scale", "0"}, "--scale: a whole number from 1 to 100000, not '0'"},
      {{"--scale", "-3"}, "--scale: a whole number from 1 to 100000, not '-3'"},
      {{"--scale", "2x"}, "--scale: a whole number from 1 to 100000, not '2x'"},
      {{"--scale", ""}, "--scale: a whole number from 1 to 100000, not ''"},
      {{"--scale", "100001"}, "--scale: a whole number from 1 to 100000, not '100001'"},
      {{"--scale", "99999999999"}, "--scale: a whole number from 1 to 100000"},
      {{"--pass-rate", "-1"}, "--pass-rate: a whole number from 0 to 100000, not '-1'"},
      {{"--pass-rate"}, "--pass-rate needs a whole number from 0 to 100000"},
      {{"--play"}, "--play needs a file name"},
      {{"--play", ""}, "--play needs a file name"},
      {{"--record", ""}, "--record needs a file name"},
      {{"--play", "t.tape", "--timelapse"}, "--timelapse needs a file name"},
      {{"--timelapse", "t.gif"}, "--timelapse needs --play"},
      {{"--timelapse-seconds", "0"}, "--timelapse-seconds: a whole number from 1 to 3600, not '0'"},
      {{"--timelapse-seconds", "3601"},
       "--timelapse-seconds: a whole number from 1 to 3600, not '3601'"},
      {{"--frobnicate"}, "unknown option '--frobnicate'"},
      {{"--fullscreen=yes"}, "unknown option '--fullscreen=yes'"},
      // What was typed is said escaped: no argument can act on the terminal.
      {{"--bad\x1b[2J\n"}, "unknown option '--bad\\x1b[2J\\x0a'"},
      // A name that is no option is the picture to open; only one, and only in the window.
      {{"--scale", "2", "a.SSF", "b.SSF"}, "one picture file at a time"},
      {{"--play", "t.tape", "a.SSF"}, "a picture file is opened in the window, not with --play"},
  };
  for (const Case& c : cases) {
    const ParsedOptions parsed = Parse(c.args);
    SCOPED_TRACE(c.said);
    EXPECT_TRUE(parsed.endNow);
    EXPECT_EQ(parsed.status, 2);
    EXPECT_NE(parsed.text.find("tint12: " + c.said), std::string::npos) << parsed.text;
    // The first line break must also be the last character, so a raw one let through from an
    // argument would fail here. An empty text would pass, as both sides become npos; the search
    // above rules that out.
    EXPECT_EQ(parsed.text.find('\n'), parsed.text.size() - 1) << "one line";
  }
}

TEST(HostOptions, GoodValuesReachTheOptions) {
  const ParsedOptions parsed = Parse({"--scale", "3", "--square-pixels", "--pass-rate", "0",
                                      "--record", "s.tape", "--play", "t.tape", "--fullscreen"});
  ASSERT_FALSE(parsed.endNow) << parsed.text;
  EXPECT_EQ(parsed.options.scale, 3);
  EXPECT_TRUE(parsed.options.squarePixels);
  EXPECT_TRUE(parsed.options.fullscreen);
  // 0 is the low end of what --pass-rate takes and differs from the default of 1000, so this shows
  // that the value was read.
  EXPECT_EQ(parsed.options.passRate, 0);
  EXPECT_EQ(parsed.options.recordPath, "s.tape");
  EXPECT_EQ(parsed.options.playPath, "t.tape");

  const ParsedOptions timelapse =
      Parse({"--play", "t.tape", "--timelapse", "t.gif", "--timelapse-seconds", "30",
             "--timelapse-pointer", "--timelapse-shown"});
  ASSERT_FALSE(timelapse.endNow) << timelapse.text;
  EXPECT_EQ(timelapse.options.timelapsePath, "t.gif");
  // The look is worked out from the parsed options in a step of its own, so these checks cover
  // both the parsing and that step.
  const TimelapseOptions look = TimelapseOptionsOf(timelapse.options);
  EXPECT_EQ(look.seconds, 30);
  EXPECT_TRUE(look.pointer);
  EXPECT_TRUE(look.shown);
  // The look alone is for the window's Ctrl+F6.
  EXPECT_FALSE(Parse({"--timelapse-pointer"}).endNow);
  // The 4:3 shape is the default; --timelapse-raw gives the screen's own size.
  EXPECT_FALSE(TimelapseOptionsOf(Parse({"--timelapse-raw"}).options).shown);

  const ParsedOptions none = Parse({});
  ASSERT_FALSE(none.endNow);
  // 0 is outside the 1 to 100000 that --scale accepts, so it can only mean that no scale was
  // given. The 0 seconds below works the same way, as --timelapse-seconds starts at 1.
  EXPECT_EQ(none.options.scale, 0);
  EXPECT_FALSE(none.options.squarePixels);
  EXPECT_FALSE(none.options.fullscreen);
  EXPECT_EQ(none.options.passRate, 1000);
  EXPECT_TRUE(none.options.playPath.empty());
  EXPECT_TRUE(none.options.timelapsePath.empty());
  EXPECT_EQ(TimelapseOptionsOf(none.options).seconds, 0);
  EXPECT_TRUE(TimelapseOptionsOf(none.options).shown);
}

TEST(HostOptions, APictureFileAndTheDesktopsFlags) {
  // The picture's name stands between flags: --whole-pixels must not take it as a value, and the
  // options after it must still be read. Its folder and extension are kept as typed.
  const ParsedOptions parsed =
      Parse({"--whole-pixels", "pictures/CAT.SSF", "--pictures-folder", "--scale", "2"});
  ASSERT_FALSE(parsed.endNow) << parsed.text;
  EXPECT_EQ(parsed.options.openPath, "pictures/CAT.SSF");
  EXPECT_TRUE(parsed.options.wholePixels);
  EXPECT_TRUE(parsed.options.picturesFolder);
  EXPECT_EQ(parsed.options.scale, 2);
  const ParsedOptions none = Parse({});
  EXPECT_TRUE(none.options.openPath.empty());
  EXPECT_FALSE(none.options.wholePixels);
  EXPECT_FALSE(none.options.picturesFolder);
}

TEST(HostOptions, HelpAndVersionEndAtOnceWithStatusZero) {
  // A good option before --help does not keep the help from ending the run, here with status 0
  // where a bad value gives 2.
  const ParsedOptions help = Parse({"--scale", "2", "--help"});
  EXPECT_TRUE(help.endNow);
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.text.find("--scale N"), std::string::npos);
  EXPECT_NE(help.text.find("from 1 to 100000"), std::string::npos);
  EXPECT_NE(help.text.find("--fullscreen"), std::string::npos);
  // The keys, the man page and the guide.
  for (const char* said : {"F1 Pencil", "F4 Fill", "F12 Copy", "S / A / R", "Ctrl+H, Shift+F1",
                           "Alt+Enter", "man 6 tint12", "/usr/share/doc/tintwell/guide.md"}) {
    EXPECT_NE(help.text.find(said), std::string::npos) << said << " in " << help.text;
  }
  // The colour probe's key only where the edition has it.
  EXPECT_EQ(help.text.find("colour number under the pointer"), std::string::npos);
  // Built by hand because Parse always uses edition 12 and its program name; the count of 2
  // includes the name.
  const char* args13[] = {"tint13", "--help"};
  EXPECT_NE(ParseHostOptions(kEdition13, 2, args13).text.find("colour number under the pointer"),
            std::string::npos);
  const ParsedOptions version = Parse({"--version"});
  EXPECT_TRUE(version.endNow);
  EXPECT_EQ(version.status, 0);
  // With a start position of 0, rfind can match only at the very beginning, so this tests the
  // prefix and leaves what follows it open.
  EXPECT_EQ(version.text.rfind("TINT12 (Tintwell) ", 0), 0u) << version.text;
}

}  // namespace
}  // namespace tw
