// Fuzz target: a picture file as the program loads it, through the file layer, in each edition.
// Whatever the file holds, the load ends without a fault. In the 320 x 200 edition, whose save
// is the quickest, the picture it gives must also come back the same through a save and a second
// load (the writer and the reader agree).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>

#include "devices/device.h"
#include "devices/mouse.h"
#include "fuzz_scratch.h"
#include "pictures/pictures.h"
#include "program/editor_state.h"

namespace tw {
namespace {

struct NoInput : Host {
  void Tick(Device&) override {}
};

void WriteInput(const char* name, const uint8_t* data, size_t size) {
  std::FILE* file = std::fopen(name, "wb");
  if (file == nullptr) fuzz::Fault("cannot write the input file");
  if (size > 0 && std::fwrite(data, 1, size, file) != size) fuzz::Fault("cannot write the input");
  std::fclose(file);
}

// A device and the editor, loading the picture of one name.
struct Loaded {
  NoInput host;
  Device dev;
  std::unique_ptr<Editor> ed = std::make_unique<Editor>();
  Loaded(const EditionProfile& edition, const char* name) : dev(edition, host) {
    BuildMouseStub(ed->mouseStub);
    InstallErrorHandler(dev, [](int) {});  // a failed step is skipped, as the program does
    ed->pictureName = name;
    LoadPicture(*ed, dev);
  }
};

// Whether two screens agree inside the picture frame, where a picture file holds its pixels.
bool SamePicture(const Device& a, const Device& b) {
  for (int y = 19; y <= a.height - 2; ++y) {
    for (int x = 1; x <= a.width - 2; ++x) {
      const size_t i = static_cast<size_t>(y) * a.width + x;
      if (a.pixels[i] != b.pixels[i]) return false;
    }
  }
  return true;
}

void LoadAndSaveBack(const EditionProfile& edition) {
  Loaded first(edition, "FUZZ");
  if (&edition != &kEdition13) return;
  first.ed->pictureName = "BACK";
  if (!WritePictureFile(*first.ed, first.dev)) fuzz::Fault("the picture could not be saved");
  Loaded second(edition, "BACK");
  if (!SamePicture(first.dev, second.dev)) fuzz::Fault("the saved picture loads differently");
}

}  // namespace
}  // namespace tw

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tw::fuzz::TheScratch().Empty();
  tw::WriteInput("FUZZ.SSF", data, size);
  for (const tw::EditionProfile* edition : {&tw::kEdition13, &tw::kEdition12, &tw::kEdition9}) {
    tw::LoadAndSaveBack(*edition);
  }
  return 0;
}
