// Saving and loading the fullest picture of each edition (every pixel inside the frame above
// colour 0; at 640 x 480 that is 293,480 records, 4.4 MB), each next to a baseline that only
// writes the same bytes with one buffered write, or only reads them back with one buffered read;
// the load also next to a plain reader that parses the same file with std::from_chars and stores
// the pixels directly. The save replaces the old file durably; the baselines show what replacing
// (a temporary file renamed) and the flushes to the disk cost, which in a folder in memory
// (scratch_directory.h) is next to nothing.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "devices/device.h"
#include "figures.h"
#include "pictures/pictures.h"
#include "program/editor_state.h"
#include "scratch_directory.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

bench::ScratchDirectory scratch;

struct NoHost : Host {
  void Tick(Device&) override {}
};

// A device holding the fullest picture, and the editor naming it.
struct Fullest {
  NoHost host;
  Device dev;
  std::unique_ptr<Editor> ed = std::make_unique<Editor>();
  explicit Fullest(const EditionProfile& edition) : dev(edition, host) {
    ed->pictureName = "FULL" + std::to_string(edition.mode);
    const int colours = edition.colours - 1;
    for (int x = 1; x <= dev.width - 2; ++x) {
      for (int y = 19; y <= dev.height - 2; ++y) {
        PutPixel(dev, x, y, static_cast<uint8_t>(1 + (7 * x + y) % colours));
      }
    }
  }
};

std::string FileBytes(const std::string& name) {
  std::string bytes(fs::file_size(name), '\0');
  std::FILE* f = std::fopen(name.c_str(), "rb");
  if (f == nullptr || std::fread(bytes.data(), 1, bytes.size(), f) != bytes.size()) std::abort();
  std::fclose(f);
  return bytes;
}

void Save(benchmark::State& state, const EditionProfile* edition) {
  Fullest pic(*edition);
  for (auto _ : state) {
    if (!WritePictureFile(*pic.ed, pic.dev)) state.SkipWithError("the save failed");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(fs::file_size(PictureFileName(*pic.ed))));
}

// How a baseline writes the save's bytes: in one buffered write over the old file; the same to a
// temporary file that then replaces the old one, the cost of keeping the previous picture safe;
// and that made durable as the save makes it, the file flushed to the disk before the rename and
// the folder after it, which against the replacing write gives what the two flushes cost a save.
enum class BaselineWrite { kOver, kReplacing, kDurable };

void WriteBaseline(const std::string& bytes, const std::string& name, BaselineWrite how) {
  const std::string written = how == BaselineWrite::kOver ? name : ".base.tmp";
  std::FILE* f = std::fopen(written.c_str(), "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  if (how == BaselineWrite::kDurable) {
    std::fflush(f);
    ::fsync(::fileno(f));
  }
  std::fclose(f);
  if (how == BaselineWrite::kOver) return;
  std::rename(written.c_str(), name.c_str());
  if (how == BaselineWrite::kDurable) {
    const int folder = ::open(".", O_RDONLY | O_DIRECTORY);
    ::fsync(folder);
    ::close(folder);
  }
}

void SaveBaselineWritten(benchmark::State& state, const EditionProfile* edition,
                         BaselineWrite how) {
  Fullest pic(*edition);
  WritePictureFile(*pic.ed, pic.dev);
  const std::string bytes = FileBytes(PictureFileName(*pic.ed));
  const std::string name = "BASE" + std::to_string(edition->mode) + ".SSF";
  for (auto _ : state) WriteBaseline(bytes, name, how);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(bytes.size()));
}

void SaveBaseline(benchmark::State& state, const EditionProfile* edition) {
  SaveBaselineWritten(state, edition, BaselineWrite::kOver);
}
void SaveBaselineReplacing(benchmark::State& state, const EditionProfile* edition) {
  SaveBaselineWritten(state, edition, BaselineWrite::kReplacing);
}
void SaveBaselineDurable(benchmark::State& state, const EditionProfile* edition) {
  SaveBaselineWritten(state, edition, BaselineWrite::kDurable);
}

void Load(benchmark::State& state, const EditionProfile* edition) {
  Fullest pic(*edition);
  WritePictureFile(*pic.ed, pic.dev);
  for (auto _ : state) {
    LoadPicture(*pic.ed, pic.dev);
    benchmark::DoNotOptimize(pic.dev.pixels.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(fs::file_size(PictureFileName(*pic.ed))));
}

void LoadBaseline(benchmark::State& state, const EditionProfile* edition) {
  Fullest pic(*edition);
  WritePictureFile(*pic.ed, pic.dev);
  const std::string name = PictureFileName(*pic.ed);
  std::string bytes(fs::file_size(name), '\0');
  for (auto _ : state) {
    std::FILE* f = std::fopen(name.c_str(), "rb");
    benchmark::DoNotOptimize(std::fread(bytes.data(), 1, bytes.size(), f));
    std::fclose(f);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(bytes.size()));
}

// A plain reader: the whole file read at once, then std::from_chars for every number after the
// blanks, CR and LF before it, and each record's pixel stored directly.
void LoadPlain(benchmark::State& state, const EditionProfile* edition) {
  Fullest pic(*edition);
  WritePictureFile(*pic.ed, pic.dev);
  const std::string name = PictureFileName(*pic.ed);
  std::string bytes(fs::file_size(name), '\0');
  for (auto _ : state) {
    std::FILE* f = std::fopen(name.c_str(), "rb");
    const size_t got = std::fread(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    const char* p = bytes.data();
    const char* const end = p + got;
    int v[3];
    int k = 0;
    for (;;) {
      while (p < end && (*p == ' ' || *p == '\r' || *p == '\n')) ++p;
      const auto [next, error] = std::from_chars(p, end, v[k]);
      if (error != std::errc()) break;
      p = next;
      if (++k < 3) continue;
      k = 0;
      if (v[0] >= 0 && v[1] >= 0 && v[0] < pic.dev.width && v[1] < pic.dev.height) {
        pic.dev.pixels[static_cast<size_t>(v[1]) * pic.dev.width + v[0]] =
            static_cast<uint8_t>(v[2]);
      }
    }
    benchmark::DoNotOptimize(pic.dev.pixels.data());
  }
}

BENCHMARK_CAPTURE(Save, mode13, &kEdition13)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SaveBaseline, mode13, &kEdition13)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SaveBaselineReplacing, mode13, &kEdition13)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SaveBaselineDurable, mode13, &kEdition13)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Save, mode12, &kEdition12)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SaveBaseline, mode12, &kEdition12)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SaveBaselineReplacing, mode12, &kEdition12)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SaveBaselineDurable, mode12, &kEdition12)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Save, mode9, &kEdition9)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SaveBaseline, mode9, &kEdition9)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SaveBaselineReplacing, mode9, &kEdition9)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SaveBaselineDurable, mode9, &kEdition9)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Load, mode13, &kEdition13)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadBaseline, mode13, &kEdition13)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadPlain, mode13, &kEdition13)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Load, mode12, &kEdition12)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadBaseline, mode12, &kEdition12)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadPlain, mode12, &kEdition12)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Load, mode9, &kEdition9)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadBaseline, mode9, &kEdition9)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadPlain, mode9, &kEdition9)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tw

std::vector<tw::bench::Figure> tw::bench::BenchFigures() {
  return {
      Figure{"load / a raw read of the same bytes", "Load/mode12", "LoadBaseline/mode12", "<= 3x"},
      Figure{"load / a plain reader of the same file (from_chars, pixels stored)", "Load/mode12",
             "LoadPlain/mode12", "<= 0.5x"},
      Figure{"save / one buffered write of the same bytes", "Save/mode12", "SaveBaseline/mode12",
             "<= 1.3x"},
      Figure{"  the same in processor time", "Save/mode12", "SaveBaseline/mode12", "", true},
      Figure{"save / the same write to a temporary file renamed over the old one", "Save/mode12",
             "SaveBaselineReplacing/mode12", ""},
      Figure{"save / that write made durable as the save makes it", "Save/mode12",
             "SaveBaselineDurable/mode12", ""},
  };
}
