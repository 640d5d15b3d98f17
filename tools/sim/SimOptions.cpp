#include "SimOptions.h"

#include <charconv>

#include "SimBots.h"

namespace {
template <class T>
bool parseNumber(const std::string& s, T& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return !s.empty() && ec == std::errc() && p == s.data() + s.size();
}
}  // namespace

std::string SimOptions::usage() {
  std::string names;
  for (const auto& n : SimBotNames()) names += (names.empty() ? "" : ", ") + n;
  return "usage: plinkora-sim [--bot NAME] [--runs N] [--jobs J] [--seed S] [--json]\n"
         "                    [--calibrate [--write]] [--record FILE] [--assets DIR] [--levels-dir DIR] LEVEL...\n"
         "       plinkora-sim --curve OUT.png|OUT.svg [--record FILE]\n"
         "Plays each level (a number or a level file) N times with the seeds S, S+1, ... in J processes\n"
         "and prints pass rates, moves left on wins, scores, stars and speed per level.\n"
         "  --bot NAME       strategy: " + names + " (default greedy)\n"
         "  --runs N         runs per level (default 100)\n"
         "  --jobs J         processes at once (default: one per core)\n"
         "  --seed S         seed of the first run (default 1)\n"
         "  --json           one JSON document on standard output instead of the table\n"
         "  --calibrate      set the move limit so that the bot's pass rate meets the level curve, and\n"
         "                   star thresholds from the wins at that limit (1000 runs unless --runs)\n"
         "  --write          with --calibrate: write both into the level files (as the level start\n"
         "                   eases them) and their manifest, and the result into the record\n"
         "  --record FILE    the calibration record the curve is drawn from (default: the source tree's)\n"
         "  --curve OUT      draw pass rate, moves used and stars across the recorded levels (SVG, or\n"
         "                   PNG through the art pipeline's converter)\n"
         "  --assets DIR     the game's assets folder\n"
         "  --levels-dir DIR where the level files of numbered levels are rewritten\n";
}

std::optional<SimOptions> SimOptions::parse(const std::vector<std::string>& args, std::string& error) {
  SimOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    bool takesValue = a == "--bot" || a == "--runs" || a == "--jobs" || a == "--seed" || a == "--assets" ||
                      a == "--levels-dir" || a == "--curve" || a == "--record";
    if (takesValue && i + 1 >= args.size()) {
      error = a + " needs a value";
      return std::nullopt;
    }
    if (a == "--help" || a == "-h") {
      o.help = true;
      return o;
    }
    if (a == "--bot") {
      o.bot = args[++i];
      if (!IsSimBot(o.bot)) {
        error = "unknown bot '" + o.bot + "'";
        return std::nullopt;
      }
    } else if (a == "--runs") {
      o.runsGiven = true;
      if (!parseNumber(args[++i], o.runs) || o.runs < 1) {
        error = "--runs needs a count from 1, not '" + args[i] + "'";
        return std::nullopt;
      }
    } else if (a == "--jobs") {
      if (!parseNumber(args[++i], o.jobs) || o.jobs < 1) {
        error = "--jobs needs a count from 1, not '" + args[i] + "'";
        return std::nullopt;
      }
    } else if (a == "--seed") {
      if (!parseNumber(args[++i], o.seed)) {
        error = "--seed needs a whole number, not '" + args[i] + "'";
        return std::nullopt;
      }
    } else if (a == "--json") {
      o.json = true;
    } else if (a == "--calibrate") {
      o.calibrate = true;
    } else if (a == "--write") {
      o.write = true;
    } else if (a == "--assets") {
      o.assets = args[++i];
    } else if (a == "--curve") {
      o.curve = args[++i];
    } else if (a == "--record") {
      o.record = args[++i];
    } else if (a == "--levels-dir") {
      o.levelsDir = args[++i];
    } else if (a.size() > 1 && a[0] == '-') {
      error = "unknown option '" + a + "'";
      return std::nullopt;
    } else {
      o.levels.push_back(a);
    }
  }
  if (o.write && !o.calibrate) {
    error = "--write goes with --calibrate";
    return std::nullopt;
  }
  if (!o.curve.empty() && (!o.levels.empty() || o.calibrate)) {
    error = "--curve draws the record: it takes no levels";
    return std::nullopt;
  }
  if (o.curve.empty() && o.levels.empty()) {
    error = "name at least one level (a number or a level file)";
    return std::nullopt;
  }
  return o;
}
