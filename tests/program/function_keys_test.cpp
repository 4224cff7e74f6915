// The table of the function keys against what the program does with each key, and against the
// user's documents that list them.
#include <gtest/gtest.h>

#include <string>

#include "editions/edition.h"
#include "editor/editor.h"
#include "hosts/tape/tape_player.h"
#include "program/function_key_table.h"
#include "scratch_directory.h"
#include "shell/program.h"
#include "test_host.h"

namespace tw {
namespace {

TEST(FunctionKeys, EachToolKeysHandlerChoosesTheToolOfTheTable) {
  for (const FunctionKey& k : kFunctionKeys) {
    SCOPED_TRACE("F" + std::to_string(k.key));
    if (k.tool == kNoTool || k.tool == kToolNumpad) continue;
    TestHost host;
    Device dev(kEdition12, host);
    auto ed = std::make_unique<Editor>();
    ed->currentTool = kToolLineRelease;
    FunctionKeyHandler(*ed, dev, k.key);
    EXPECT_EQ(ed->currentTool, k.tool);
  }
}

TEST(FunctionKeys, TheNumpadKeyChoosesItsToolAndGoesToNumpadMode) {
  TestHost host;
  Device dev(kEdition12, host);
  auto ed = std::make_unique<Editor>();
  try {
    FunctionKeyHandler(*ed, dev, 7);
    ADD_FAILURE() << "F7 returned";
  } catch (const Transfer& t) {
    EXPECT_EQ(t.next, Entry::EnterNumpadMode);
  }
  EXPECT_EQ(ed->currentTool, ToolOfKey(7));
  EXPECT_EQ(ToolOfKey(7), kToolNumpad);
}

// Every key that chooses a tool, pressed in the editor of TINT12, shows the tool's name as its
// label (row 1, column 18) on the next pass.
TEST(FunctionKeys, EachToolKeyShowsItsNameInTheStatusBar) {
  std::string tape =
      "wait 3\nmouse 310 182 1\nwait 1\nmouse 310 182 0\nwait 3\n"
      "type keys\nkey Enter\nwait 3\n";
  int keys = 0;
  for (const FunctionKey& k : kFunctionKeys) {
    if (k.tool == kNoTool) continue;
    tape += "key F" + std::to_string(k.key) + "\nwait 3\nexpect text 1 18 " + k.name + "\n";
    ++keys;
  }
  EXPECT_EQ(keys, 11);
  ScratchDirectory scratch("tintwell-function-keys");
  WriteFileBytes("keys.tape", tape);
  ::testing::internal::CaptureStderr();
  const int status = PlayTape(kEdition12, "keys.tape", RunProgram);
  const std::string errors = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 0) << errors;
}

std::string SourceFile(const std::string& path) {
  return ReadFileBytes(std::string(TINTWELL_SOURCE_DIR) + "/" + path);
}

// The names of the keys, joined as a list: "F1 Pencil, F2 Line, ..." (withKeys) or "Pencil,
// Line, ...", of the keys that `take` keeps.
template <class Take>
std::string KeyList(bool withKeys, const char* separator, Take take) {
  std::string list;
  for (const FunctionKey& k : kFunctionKeys) {
    if (!take(k)) continue;
    if (!list.empty()) list += separator;
    list += withKeys ? "F" + std::to_string(k.key) + " " + k.name : k.name;
  }
  return list;
}

TEST(FunctionKeys, TheUsersDocumentsListTheKeysOfTheTable) {
  const auto tools = [](const FunctionKey& k) { return k.tool != kNoTool; };
  const auto drawingTools = [](const FunctionKey& k) {
    return k.tool != kNoTool && k.tool != kToolNumpad;
  };
  const auto all = [](const FunctionKey&) { return true; };
  std::string manKeys;
  for (const FunctionKey& k : kFunctionKeys) {
    if (drawingTools(k)) manKeys += (manKeys.empty() ? "" : " ") + ("F" + std::to_string(k.key));
  }
  struct Listing {
    const char* file;
    std::string list;
  };
  const Listing listings[] = {
      {"README.md", KeyList(true, ", ", tools)},
      {"data/man/tint12.6", ".B " + manKeys + "\n" + KeyList(false, ", ", drawingTools) + "."},
      {"src/hosts/web/page/edition.html.in", KeyList(false, ", ", all)},
  };
  for (const Listing& l : listings) {
    EXPECT_NE(SourceFile(l.file).find(l.list), std::string::npos)
        << l.file << " does not list \"" << l.list << "\"";
  }
}

}  // namespace
}  // namespace tw
