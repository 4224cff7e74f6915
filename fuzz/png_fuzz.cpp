// Fuzz target: the PNG path both ways, through the converter as a user runs it. The input is
// read as a PNG (the rules, libpng, the colour mapping with dithering, --fit, the program's
// writer) and as a picture file made into a PNG and back. Whatever it holds, nothing faults; a
// PNG the rules accept, libpng reads; the converter's own PNG passes the rules; and a picture
// file through PNG and back gives the same bytes the second time round.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "convert/convert.h"
#include "fuzz_scratch.h"
#include "hosts/png/png_check.h"
#include "hosts/png/png_read.h"

namespace tw {
namespace {

void WriteInput(const char* name, std::string_view bytes) {
  std::ofstream out(name, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) fuzz::Fault("cannot write the input file");
}

std::string ReadBytes(const char* name) {
  std::ifstream in(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool Converted(std::initializer_list<std::string> args) {
  return RunConvert(args).status == 0;
}

PngSizeCheck AtMost(int side) {
  return [side](int width, int height, std::string&) { return width <= side && height <= side; };
}

void AsPng(std::string_view bytes) {
  const bool accepted = CheckPngBytes(bytes, AtMost(320)).accepted;
  PngPicture picture;
  std::string error;
  if (accepted && !ReadPngBytes(bytes, AtMost(320), picture, error))
    fuzz::Fault("the PNG rules accept a file libpng cannot read");
  WriteInput("FUZZ.png", bytes);
  const bool converted = Converted({"FUZZ.png", "OUT.SSF", "--edition", "13"});
  if (accepted && picture.width <= 320 && picture.height <= 200 && !converted)
    fuzz::Fault("a PNG that fits was not converted");
  // --fit on what is not too large to scale quickly.
  if (CheckPngBytes(bytes, AtMost(1024)).accepted)
    Converted({"FUZZ.png", "FIT.SSF", "--edition", "13", "--fit"});
}

void AsPictureFile(std::string_view bytes) {
  WriteInput("FUZZ.SSF", bytes);
  if (!Converted({"FUZZ.SSF", "a.png", "--edition", "13"})) return;
  if (!Converted({"a.png", "B.SSF"})) fuzz::Fault("the converter's own PNG was refused");
  if (!Converted({"B.SSF", "b.png", "--edition", "13"}) || !Converted({"b.png", "C.SSF"}))
    fuzz::Fault("a picture file the converter wrote could not go round again");
  if (ReadBytes("B.SSF") != ReadBytes("C.SSF"))
    fuzz::Fault("a picture file through PNG and back changed");
}

}  // namespace
}  // namespace tw

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tw::fuzz::TheScratch().Empty();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  tw::AsPng(bytes);
  tw::AsPictureFile(bytes);
  return 0;
}
