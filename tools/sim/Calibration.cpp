#include "Calibration.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <sstream>

#include "StarsFile.h"
#include "level/LevelRules.h"
#include "play/targets/LevelStartEasing.h"

namespace {
// Moves added to the file's limit for the generous pass.
constexpr int kGenerousExtra = 25;
constexpr int kMostFileLimit = 150;
// The fewest moves a first try gets whatever the bot needs: players are no bots, least of all on the
// first levels.
int fewestMoves(int level) { return level <= 10 ? 10 : 4; }

int firstTryMoves(int fileLimit, int level) {
  return static_cast<int>(EaseLevelStart({static_cast<float>(fileLimit), 1, 2, 3}, 0, level).limit);
}
}  // namespace

double IntendedPassRate(int level) {
  // A slow fall from 90 % at the start to 45 % at level 300, and within each wave of ten a fall
  // from the easy first level to the hard last one.
  double base = 0.9 - 0.45 * std::min(1.0, (level - 1) / 299.0);
  int step = (level - 1) % 10;  // 0 the easy one after a hard one ... 9 the hard one
  if (level <= 10) return std::clamp(base + 0.04 - 0.01 * step, 0.5, 0.95);
  double wave = step == 9 ? -0.3 : step == 0 ? 0.1 : 0.05 - 0.02 * step;
  return std::clamp(base + wave, 0.1, 0.9);
}

int MovesForPassRate(const std::vector<SimResult>& generous, double rate, int most) {
  std::vector<int> needed;
  int played = 0;
  for (const SimResult& r : generous) {
    if (!r.ok) continue;
    ++played;
    // Moves spent, not shots: marks on popped balls take moves away and give them.
    if (r.run.won) needed.push_back(most - r.run.movesLeft);
  }
  int want = static_cast<int>(std::ceil(rate * played));
  if (want <= 0) return kLeastMoves;
  if (static_cast<int>(needed.size()) < want) return most;
  std::sort(needed.begin(), needed.end());
  return std::max(kLeastMoves, needed[static_cast<size_t>(want - 1)]);
}

int FileLimitForFirstTry(int moves, int level) {
  for (int limit = kLeastMoves; limit <= kMostFileLimit; ++limit)
    if (firstTryMoves(limit, level) >= moves) return limit;
  return kMostFileLimit;
}

Calibration CalibrateLevel(const SimJob& job, int level, int runs, uint64_t seed, int jobs) {
  Calibration c;
  c.level = level;
  c.intended = IntendedPassRate(level);
  std::string text = job.level.text;
  int fileLimit = static_cast<int>(ReadMoveLimit(text).value_or(30));
  SimJob generous = job;
  ReplaceLimitLine(generous.level.text, std::min(kMostFileLimit, fileLimit + kGenerousExtra));
  std::vector<SimResult> wide = PlayRuns(generous, runs, seed, jobs, nullptr);
  int mostMoves = firstTryMoves(std::min(kMostFileLimit, fileLimit + kGenerousExtra), level);
  c.firstTryMoves = std::max(fewestMoves(level), MovesForPassRate(wide, c.intended, mostMoves));
  c.fileLimit = FileLimitForFirstTry(c.firstTryMoves, level);
  ReplaceLimitLine(text, c.fileLimit);
  SimJob atLimit = job;
  atLimit.level.text = text;
  auto t0 = std::chrono::steady_clock::now();
  std::vector<SimResult> played = PlayRuns(atLimit, runs, seed, jobs, nullptr);
  double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  c.stats = Summarise(std::to_string(level), job.bot, played, wall);
  c.stars = ProposeStars(played);
  // Stars as the runs would have earned them with the new thresholds: a win earns at least one.
  for (const SimResult& r : played) {
    if (!r.ok) continue;
    int stars = !r.run.won ? 0 : r.run.rawScore >= c.stars.star3 ? 3 : r.run.rawScore >= c.stars.star2 ? 2 : 1;
    c.starsEarned[static_cast<size_t>(stars)] += 1;
  }
  if (c.stars.ok) {
    LevelStartValues file = FileValuesForFirstTry({static_cast<float>(c.fileLimit), c.stars.star1, c.stars.star2, c.stars.star3});
    ReplaceStarsLine(text, c.stars.star1, file.star2, file.star3);
  }
  c.text = text;
  return c;
}

nlohmann::ordered_json CalibrationJson(const Calibration& c) {
  nlohmann::ordered_json j;
  j["level"] = c.level;
  j["intended"] = std::round(c.intended * 1000) / 1000;
  j["pass"] = std::round(c.stats.passRate * 1000) / 1000;
  j["runs"] = c.stats.runs;
  j["limit"] = c.fileLimit;
  j["firstTryMoves"] = c.firstTryMoves;
  j["meanShots"] = std::round(c.stats.meanShots * 10) / 10;
  j["stars"] = c.starsEarned;
  if (c.stars.ok) j["thresholds"] = {c.stars.star1, c.stars.star2, c.stars.star3};
  return j;
}

nlohmann::ordered_json ReadRecord(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return nlohmann::ordered_json::array();
  try {
    nlohmann::ordered_json j = nlohmann::ordered_json::parse(in);
    if (j.is_array()) return j;
    error = "'" + path + "' is not a calibration record (an array)";
  } catch (const std::exception& e) {
    error = "'" + path + "' is not a calibration record: " + e.what();
  }
  return nlohmann::ordered_json();
}

bool UpdateRecord(const std::string& path, const nlohmann::ordered_json& entry, std::string& error) {
  nlohmann::ordered_json record = ReadRecord(path, error);
  if (!record.is_array()) return false;
  int level = entry.value("level", 0);
  std::vector<nlohmann::ordered_json> rows;
  for (const auto& r : record)
    if (r.value("level", 0) != level) rows.push_back(r);
  rows.push_back(entry);
  std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.value("level", 0) < b.value("level", 0); });
  std::string text = "[\n";
  for (size_t i = 0; i < rows.size(); ++i) text += "  " + rows[i].dump() + (i + 1 < rows.size() ? ",\n" : "\n");
  text += "]\n";
  return WriteTextFile(path, text, error);
}
