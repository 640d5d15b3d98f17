// plinkora-sim: plays levels many times with the autoplay bot and prints how they went.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/core/AssetsDir.h"
#include "engine/scene/DocumentCache.h"
#include "Calibration.h"
#include "Curve.h"
#include "SimOptions.h"
#include "SimPool.h"
#include "SimStats.h"
#include "StarsFile.h"
#include "ToolCli.h"
#include "level/Util.h"

namespace {
// One level named on the command line.
struct LevelArg {
  std::string name;          // as given
  // The text is filled in for a level file and stays empty for a numbered level, which is how
  // calibrateOne knows that it must read the source.
  BotLevel level;
  std::string sourcePath;    // the file whose STARS line --write changes
  std::string manifestEntry; // "levels/N.txt" for a built-in level, else empty
};

// Decides whether an argument is a level number or a file path. An empty string is no number, and
// a sign makes it a path.
bool allDigits(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// An empty file reads as success here; a caller that needs content must check for it.
bool readText(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  out = s.str();
  return true;
}

// Calibrates one level (its text read from its source), prints nothing, fills the level's JSON and
// returns its line for the summary; with --write the level file, its manifest entry and the record
// take the result.
std::string calibrateOne(const LevelArg& l, const SimOptions& o, SimJob job, int jobs, const std::string& levelsDir,
                         const std::string& record, nlohmann::ordered_json& j, bool& failed) {
  // The job is a copy of the caller's, so the text loaded here does not reach the next level.
  if (job.level.text.empty() && !readText(l.sourcePath, job.level.text)) {
    failed = true;
    return l.name + ": cannot read " + l.sourcePath + "\n";
  }
  Calibration c = CalibrateLevel(job, l.level.number, o.runs, o.seed, jobs);
  nlohmann::ordered_json entry = CalibrationJson(c);
  j["calibration"] = entry;
  char pass[64];
  std::snprintf(pass, sizeof pass, "pass %.1f%% (intended %.1f%%)", c.stats.passRate * 100, c.intended * 100);
  std::string line = l.name + ": " + pass + ", LIMIT " + std::to_string(c.fileLimit) + " (" +
                     std::to_string(c.firstTryMoves) + " moves at a first try)";
  // Without thresholds, as when no run was won, the line leaves the STARS part out.
  if (c.stars.ok)
    line += ", STARS " + std::to_string(c.stars.star1) + "/" + std::to_string(c.stars.star2) + "/" +
            std::to_string(c.stars.star3) + " as played";
  if (o.write) {
    std::string werr;
    // The order matters: the manifest's MD5 is taken from the level file on disk, so that file
    // must be written first. Each step runs only when the one before it succeeded, and the record
    // comes last.
    bool ok = WriteTextFile(l.sourcePath, c.text, werr);
    if (ok && !l.manifestEntry.empty()) {
      try {
        ok = UpdateManifestEntry(levelsDir + "/files.txt", l.manifestEntry, Util::md5file(l.sourcePath), werr);
      } catch (const std::exception& e) {
        // An exception while hashing becomes an ordinary "not written" line, so the levels after
        // this one are still calibrated.
        ok = false;
        werr = e.what();
      }
    }
    ok = ok && UpdateRecord(record, entry, werr);
    line += ok ? ", written" : ", not written: " + werr;
    if (!ok) failed = true;
  }
  return line + "\n";
}

// Redraws one line on standard error by returning to its start, which keeps standard output free
// for the table or JSON. The bar is filled in whole cells: 25 of 100 runs give 25 * 30 / 100 = 7
// of 30. A total of 0 shows a full bar instead of dividing by it.
void drawProgress(const std::string& level, int done, int total) {
  constexpr int kWidth = 30;
  int filled = total ? done * kWidth / total : kWidth;
  std::fprintf(stderr, "\r%-12s [%s%s] %d/%d", level.c_str(), std::string(filled, '#').c_str(),
               std::string(kWidth - filled, '.').c_str(), done, total);
  // The finished bar is overwritten with 70 blanks and the cursor goes back to the start, so the
  // next output begins on a clean line.
  if (done == total) std::fprintf(stderr, "\r%*s\r", kWidth + 40, "");
  std::fflush(stderr);
}
}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto parsed = SimOptions::parse(args, error);
  if (!parsed) {
    return toolcli::Wrong("plinkora-sim", error);
  }
  SimOptions o = *parsed;
  if (o.help) return toolcli::Help(SimOptions::usage());
  std::string record = o.record.empty() ? PLINKORA_SIM_RECORD : o.record;
  if (!o.curve.empty()) {
    std::string rerr;
    nlohmann::ordered_json rows = ReadRecord(record, rerr);
    if (!rerr.empty() || !WriteCurve(rows, o.curve, PLINKORA_SIM_SVG_CONVERTER, rerr)) {
      std::fprintf(stderr, "plinkora-sim: %s\n", rerr.c_str());
      return 1;
    }
    std::printf("%s: %zu levels\n", o.curve.c_str(), rows.size());
    return 0;
  }
  if (o.calibrate && !o.runsGiven) o.runs = 1000;
  std::string assets = engine::AssetsDir::find(o.assets, PLINKORA_SIM_ASSETS);
  // Installed, the levels are those of the assets folder.
  std::string levelsDir = !o.levelsDir.empty()                          ? o.levelsDir
                          : std::filesystem::is_directory(PLINKORA_SIM_LEVELS) ? PLINKORA_SIM_LEVELS
                                                                          : assets + "/levels";
  // hardware_concurrency may return 0 when the count is unknown, so at least one process is used.
  int jobs = o.jobs > 0 ? o.jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));

  std::vector<LevelArg> levels;
  // All names are resolved before the first run, so a bad one ends the program with 2 before time
  // is spent on the others.
  for (const std::string& a : o.levels) {
    LevelArg l;
    l.name = a;
    if (allDigits(a)) {
      l.level.number = std::atoi(a.c_str());
      if (l.level.number < 1) {
        std::fprintf(stderr, "plinkora-sim: level numbers start at 1, not '%s'\n", a.c_str());
        return 2;
      }
      l.sourcePath = levelsDir + "/" + a + ".txt";
      l.manifestEntry = "levels/" + std::to_string(l.level.number) + ".txt";
    } else {
      // An empty file is refused along with an unreadable one, because an empty text stands for a
      // numbered level further on.
      if (!readText(a, l.level.text) || l.level.text.empty()) {
        std::fprintf(stderr, "plinkora-sim: cannot read the level file '%s'\n", a.c_str());
        return 2;
      }
      std::string stem = std::filesystem::path(a).stem().string();
      // A file named by a number plays as that level: "my/12.txt" gets 12, while "test.txt" or
      // "0.txt" gets 1.
      l.level.number = allDigits(stem) && std::atoi(stem.c_str()) > 0 ? std::atoi(stem.c_str()) : 1;
      l.sourcePath = a;
    }
    levels.push_back(std::move(l));
  }

  // Every play reads the same scene and template files: they are parsed here once, and each forked
  // run uses the parent's documents.
  engine::DocumentCache documents(assets);
  // The progress bar is drawn only when standard error is a terminal, so a redirected log does not
  // fill with its redraws.
  bool tty = ::isatty(2);
  bool failed = false;
  std::vector<LevelStats> stats;
  nlohmann::ordered_json doc = nlohmann::ordered_json::array();
  // Levels are taken one after the other; the parallel processes are all spent on the runs of the
  // current level.
  for (const LevelArg& l : levels) {
    SimJob job;
    job.level = l.level;
    job.bot = o.bot;
    job.assets = assets;
    job.documents = &documents;
    if (o.calibrate) {
      nlohmann::ordered_json j;
      j["level"] = l.name;
      // Each level is said when it is done: calibrating many takes a while.
      std::string line = calibrateOne(l, o, job, jobs, levelsDir, record, j, failed);
      if (!o.json) {
        std::printf("%s", line.c_str());
        std::fflush(stdout);
      }
      doc.push_back(j);
      continue;
    }
    // The clock covers the whole batch, with the building of the shared screen and the forks, and
    // so sets the plays per second.
    auto t0 = std::chrono::steady_clock::now();
    // The callback runs in this process each time a child's result is collected, so it may use l
    // and tty by reference.
    std::vector<SimResult> results = PlayRuns(job, o.runs, o.seed, jobs, [&](int done, int total) {
      if (tty) drawProgress(l.name, done, total);
    });
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    LevelStats s = Summarise(l.name, o.bot, results, wall);
    // Some failed runs are only reported; the level counts as failed when not one run could be
    // played.
    if (s.failed == s.runs) failed = true;
    nlohmann::ordered_json j = StatsJson(s);
    doc.push_back(j);
    stats.push_back(std::move(s));
  }
  // With --json the whole array is printed once at the end, so standard output holds a single
  // document. Otherwise calibration has already printed its lines and left stats empty, and no
  // table follows.
  if (o.json) {
    std::printf("%s\n", doc.dump(2).c_str());
  } else {
    if (!stats.empty()) std::printf("%s", StatsTable(stats).c_str());
    for (const LevelStats& s : stats) {
      if (s.failed) std::printf("%s: %d runs failed, first: %s\n", s.level.c_str(), s.failed, s.firstError.c_str());
    }
  }
  // 1 tells scripts that a level could not be played, calibrated or written, though the results of
  // the others have been printed.
  return failed ? 1 : 0;
}
