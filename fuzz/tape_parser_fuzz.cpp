// Fuzz target: any text read as a tape, in each edition. Reading ends without a fault, and what
// it gives holds what the player relies on: mouse positions on the screen, shots inside the
// current folder, every key one the recorder can name back, and messages without control
// characters.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_scratch.h"
#include "hosts/common/tape_format/tape_keys.h"
#include "hosts/tape/tape_parser.h"

namespace tw {
namespace {

void CheckPrintable(std::string_view text) {
  for (const char c : EscapedTapeText(text)) {
    if (c < 0x20 || c > 0x7e) fuzz::Fault("a control character survives the escaping");
  }
}

void CheckLine(const TapeLine& line, const EditionProfile& edition) {
  switch (line.command) {
    case TapeCommand::Mouse:
      if (line.x < 0 || line.y < 0 || line.x >= edition.width || line.y >= edition.height)
        fuzz::Fault("a mouse position off the screen was taken");
      if (line.buttons < -1 || line.buttons > 7) fuzz::Fault("a bad button mask was taken");
      break;
    case TapeCommand::Wait:
      if (line.ticks < 1) fuzz::Fault("a wait of no ticks was taken");
      break;
    case TapeCommand::Shot:
      if (line.text.empty() || line.text[0] == '/' || line.text == ".." ||
          line.text.starts_with("../") || line.text.find("/../") != std::string::npos ||
          line.text.ends_with("/.."))
        fuzz::Fault("a shot outside the current folder was taken");
      break;
    case TapeCommand::Key:
      for (const TapeKey& key : line.keys) {
        const std::optional<std::string> name = TapeKeyName(key);
        if (!name) fuzz::Fault("a key was taken that the recorder cannot name");
        const std::optional<TapeKey> back = KeyFromName(*name);
        if (!back || back->functionKey != key.functionKey || back->key != key.key)
          fuzz::Fault("a key's name reads back as another key");
      }
      break;
    default:
      break;
  }
}

}  // namespace
}  // namespace tw

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  tw::CheckPrintable(text);
  for (const tw::EditionProfile* edition : {&tw::kEdition13, &tw::kEdition12, &tw::kEdition9}) {
    const tw::Tape tape = tw::ParseTape(text, *edition);
    if (tape.error) {
      if (tape.error->number < 1 || tape.error->reason.empty())
        tw::fuzz::Fault("a bad line without its number or reason");
      tw::CheckPrintable(tape.error->reason);
    }
    for (const tw::TapeLine& line : tape.lines) tw::CheckLine(line, *edition);
  }
  return 0;
}
