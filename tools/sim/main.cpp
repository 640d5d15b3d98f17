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
  BotLevel level;
  std::string sourcePath;    // the file whose STARS line --write changes
  std::string manifestEntry; // "levels/N.txt" for a built-in level, else empty
};

bool allDigits(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool readText(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  out = s.str();
  return true;
}

std::string starsLineOf(const std::string& path) {
  std::string text;
  if (!readText(path, text)) return "";
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("STARS ", 0) == 0) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return line.substr(6);
    }
  return "";
}

void drawProgress(const std::string& level, int done, int total) {
  constexpr int kWidth = 30;
  int filled = total ? done * kWidth / total : kWidth;
  std::fprintf(stderr, "\r%-12s [%s%s] %d/%d", level.c_str(), std::string(filled, '#').c_str(),
               std::string(kWidth - filled, '.').c_str(), done, total);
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
  std::string assets = engine::AssetsDir::find(o.assets, PLINKORA_SIM_ASSETS);
  // Installed, the levels are those of the assets folder.
  std::string levelsDir = !o.levelsDir.empty()                          ? o.levelsDir
                          : std::filesystem::is_directory(PLINKORA_SIM_LEVELS) ? PLINKORA_SIM_LEVELS
                                                                          : assets + "/levels";
  int jobs = o.jobs > 0 ? o.jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));

  std::vector<LevelArg> levels;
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
      if (!readText(a, l.level.text) || l.level.text.empty()) {
        std::fprintf(stderr, "plinkora-sim: cannot read the level file '%s'\n", a.c_str());
        return 2;
      }
      std::string stem = std::filesystem::path(a).stem().string();
      l.level.number = allDigits(stem) && std::atoi(stem.c_str()) > 0 ? std::atoi(stem.c_str()) : 1;
      l.sourcePath = a;
    }
    levels.push_back(std::move(l));
  }

  bool tty = ::isatty(2);
  bool failed = false;
  std::vector<LevelStats> stats;
  nlohmann::ordered_json doc = nlohmann::ordered_json::array();
  std::string calibration;
  for (const LevelArg& l : levels) {
    SimJob job;
    job.level = l.level;
    job.bot = o.bot;
    job.assets = assets;
    auto t0 = std::chrono::steady_clock::now();
    std::vector<SimResult> results = PlayRuns(job, o.runs, o.seed, jobs, [&](int done, int total) {
      if (tty) drawProgress(l.name, done, total);
    });
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    LevelStats s = Summarise(l.name, o.bot, results, wall);
    if (s.failed == s.runs) failed = true;
    nlohmann::ordered_json j = StatsJson(s);
    if (o.calibrate) {
      StarsProposal p = ProposeStars(results);
      std::string current = starsLineOf(l.sourcePath);
      nlohmann::ordered_json c;
      c["current"] = current;
      c["wins"] = p.wins;
      std::string line = l.name + ": STARS " + (current.empty() ? "?" : current);
      if (p.ok) {
        c["proposed"] = {p.star1, p.star2, p.star3};
        line += " -> " + std::to_string(p.star1) + "/" + std::to_string(p.star2) + "/" + std::to_string(p.star3) +
                " (from " + std::to_string(p.wins) + " wins)";
        if (o.write) {
          std::string werr;
          bool ok = WriteStarsToFile(l.sourcePath, p.star1, p.star2, p.star3, werr);
          if (ok && !l.manifestEntry.empty()) {
            try {
              ok = UpdateManifestEntry(levelsDir + "/files.txt", l.manifestEntry, Util::md5file(l.sourcePath), werr);
            } catch (const std::exception& e) {
              ok = false;
              werr = e.what();
            }
          }
          c["written"] = ok;
          line += ok ? ", written to " + l.sourcePath : ", not written: " + werr;
          if (!ok) failed = true;
        }
      } else {
        line += ": no winning run, nothing to propose";
      }
      j["calibration"] = c;
      calibration += line + "\n";
    }
    doc.push_back(j);
    stats.push_back(std::move(s));
  }
  if (o.json) {
    std::printf("%s\n", doc.dump(2).c_str());
  } else {
    std::printf("%s", StatsTable(stats).c_str());
    for (const LevelStats& s : stats) {
      if (s.failed) std::printf("%s: %d runs failed, first: %s\n", s.level.c_str(), s.failed, s.firstError.c_str());
    }
    if (!calibration.empty()) std::printf("\n%s", calibration.c_str());
  }
  return failed ? 1 : 0;
}
