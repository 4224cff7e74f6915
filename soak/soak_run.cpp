// The soak's host: like the tape player it keeps a host session, carries out tape lines at the
// ticks they are due and moves the clock on by a tick's length, but its lines come from the
// random tape without end.
// The lines of each run are written to workdir/run.tape, and the scratch folder as the run found
// it is kept (as hard links) in workdir/run-start, so that a failed run can be played again with
// --play in a copy of that folder.
#include "soak/soak_run.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <deque>
#include <fstream>
#include <set>
#include <thread>

#include "devices/device.h"
#include "devices/files.h"
#include "hosts/common/options/host_clock.h"
#include "hosts/common/session/host_session.h"
#include "hosts/tape/tape_parser.h"
#include "hosts/tape/tape_player.h"
#include "shell/program.h"
#include "soak/random_tape.h"
#include "soak/soak_checks.h"

namespace tw::soak {
namespace {

namespace fs = std::filesystem;

constexpr int kSamples = 100;  // memory samples over the whole soak
constexpr int kHangSeconds = 60;

// The soak's own progress, shared by the runs.
struct Soak {
  const SoakOptions& options;
  RandomTape tape;
  fs::path scratch;
  std::atomic<long> ticks{0};
  std::vector<long> measured;  // one sample every hundredth of the ticks (MeasuredBytes)
  long resident = 0;           // the last resident memory seen
  SoakResult result;

  explicit Soak(const SoakOptions& o)
      : options(o), tape(*o.edition, o.seed), scratch(o.workdir / "scratch") {}

  void Fault(const std::string& what) {
    std::fprintf(stderr, "soak %s, tick %ld: %s\n", options.edition->deliverableName, ticks.load(),
                 what.c_str());
    result.faults.push_back(what);
  }

  // The checks of a tenth of the ticks (and of the end).
  void CheckFolders() {
    for (const std::string& name :
         UnexpectedNames(options.workdir, {"scratch", "run.tape", "run-start"}))
      Fault("a file was made outside the scratch folder: " + name);
    for (const std::string& fault : PicturesThatDoNotReadBack(*options.edition)) Fault(fault);
  }

  // Every tick, with the undo history of the run: it may hold up to its limits, so what it
  // holds is left out of the memory that must not grow, and the limits are checked instead.
  void AtTick(const UndoHistory& history) {
    const long t = ++ticks;
    if (history.steps.size() > history.maxSteps || history.bytes > history.maxBytes)
      Fault("the undo history outgrew its limits");
    const long every = std::max(1L, options.ticks / kSamples);
    if (t % every == 0) {
      resident = ResidentBytes();
      measured.push_back(MeasuredBytes() - static_cast<long>(history.bytes));
    }
    if (t % std::max(1L, options.ticks / 10) == 0) {
      CheckFolders();
      std::printf(
          "  tick %ld: run %d, resident %.2f MiB, undo history %.2f MiB, %s less the "
          "history %.2f MiB\n",
          t, result.runs, static_cast<double>(resident) / (1 << 20),
          static_cast<double>(history.bytes) / (1 << 20), MeasuredWhat(),
          static_cast<double>(measured.empty() ? 0 : measured.back()) / (1 << 20));
      std::fflush(stdout);
    }
  }
};

struct SoakHost : Host {
  Soak& soak;
  std::ofstream& log;
  HostSession session;  // the undo history and the unsaved mark, as the tape player keeps them
  std::deque<std::string> pending;  // lines of the action under way
  long tick = 0;
  long resumeAt = 0;

  SoakHost(Soak& s, std::ofstream& l) : soak(s), log(l), session(*s.options.edition) {}

  // One line as the tape player would read it from the tape.
  TapeLine Parse(const std::string& text) {
    const Tape parsed = ParseTape(text, *soak.options.edition);
    if (parsed.error || parsed.lines.size() != 1) {
      soak.Fault("the random tape made a bad line: " + text);
      throw HostStop{2};
    }
    return parsed.lines[0];
  }

  void Tick(Device& dev) override {
    ++tick;
    SessionTick(session, dev);
    SessionClock(session, dev, dev.clockSeconds + kTickSeconds);
    soak.AtTick(session.history);
    if (soak.ticks >= soak.options.ticks || !soak.result.faults.empty()) throw HostStop{0};
    if (tick < resumeAt) return;
    for (;;) {
      if (pending.empty()) {
        for (std::string& line : soak.tape.NextAction()) pending.push_back(std::move(line));
      }
      const std::string text = std::move(pending.front());
      pending.pop_front();
      log << text << '\n';
      const TapeLine line = Parse(text);
      if (line.command == TapeCommand::Wait) {
        resumeAt = tick + line.ticks;
        log.flush();
        return;
      }
      FeedTapeLine(session, dev, line);
    }
  }
};

// Keeps the scratch folder as the run finds it, as hard links (a save puts a new file in place,
// so a link keeps the old one), or copies where links cannot be made.
void KeepRunStart(const Soak& soak) {
  const fs::path start = soak.options.workdir / "run-start";
  fs::remove_all(start);
  fs::create_directory(start);
  for (const auto& entry : fs::directory_iterator(soak.scratch)) {
    if (!entry.is_regular_file()) continue;
    std::error_code error;
    fs::create_hard_link(entry.path(), start / entry.path().filename(), error);
    if (error) fs::copy_file(entry.path(), start / entry.path().filename());
  }
}

void PlayOneRun(Soak& soak) {
  KeepRunStart(soak);
  std::ofstream log(soak.options.workdir / "run.tape", std::ios::trunc);
  log << "# soak of " << soak.options.edition->deliverableName << ", seed " << soak.options.seed
      << ": run " << soak.result.runs + 1 << ", from tick " << soak.ticks << "\n";
  SoakHost host(soak, log);
  Device dev(*soak.options.edition, host);
  ++soak.result.runs;
  try {
    RunProgram(dev);
  } catch (const HostStop&) {
  }
}

// Ends the process when no tick has come for a minute: the program hangs.
void Watch(const Soak& soak, const std::atomic<bool>& done) {
  long last = -1;
  auto since = std::chrono::steady_clock::now();
  while (!done) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const long now = soak.ticks;
    if (now != last) {
      last = now;
      since = std::chrono::steady_clock::now();
    } else if (std::chrono::steady_clock::now() - since > std::chrono::seconds(kHangSeconds)) {
      std::fprintf(stderr, "soak %s: no tick for %d s after tick %ld: the program hangs\n",
                   soak.options.edition->deliverableName, kHangSeconds, now);
      ::_exit(3);
    }
  }
}

long MostIn(const std::vector<long>& samples, size_t from, size_t to) {
  long most = 0;
  for (size_t i = from; i < to && i < samples.size(); ++i) most = std::max(most, samples[i]);
  return most;
}

}  // namespace

SoakResult RunSoak(const SoakOptions& options) {
  Soak soak(options);
  fs::create_directories(soak.scratch);
  const fs::path previous = fs::current_path();
  fs::current_path(soak.scratch);
  std::atomic<bool> done{false};
  std::thread watchdog(Watch, std::cref(soak), std::cref(done));
  while (soak.ticks < options.ticks && soak.result.faults.empty()) PlayOneRun(soak);
  done = true;
  watchdog.join();

  if (soak.result.faults.empty()) soak.CheckFolders();
  for (const std::string& name : TemporaryFiles()) soak.Fault("a temporary file was left: " + name);
  soak.result.ticks = soak.ticks;
  soak.result.pictures = static_cast<int>(MatchingFiles("*.SSF").size());
  fs::current_path(previous);

  const std::vector<long>& samples = soak.measured;
  const size_t tenth = samples.size() / 10;
  soak.result.measuredFirst = MostIn(samples, 0, tenth);
  soak.result.measuredLast = MostIn(samples, samples.size() - tenth, samples.size());
  soak.result.measured = MeasuredWhat();
  if (tenth > 0 && soak.result.measuredLast > soak.result.measuredFirst + kGrowthAllowed)
    soak.Fault(std::string("the ") + MeasuredWhat() + " grew from the first tenth to the last");
  return soak.result;
}

}  // namespace tw::soak
