/*
 * Boils the results of a level's runs down to one LevelStats and renders it as an aligned text
 * table or as JSON. Summarise does the counting, and StatsTable and StatsJson only format what it
 * left. ProposeStars works from the raw results instead, because it needs the score of each win.
 * Both lean on Percentile, which copes with unsorted and empty input, so a level without a win
 * needs no special case there.
 */
#include "SimStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
// The format must take exactly one double. Text beyond 63 characters is cut.
std::string fmt(const char* f, double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, f, v);
  return buf;
}

// Fills on the left, so columns line up at their right edge; text already as wide as w is returned
// whole.
std::string pad(std::string s, size_t w) {
  if (s.size() < w) s.insert(0, w - s.size(), ' ');
  return s;
}
}  // namespace

// Takes values by copy because it sorts them. With 7 values and p 0.5 the rank is ceil(3.5) = 4,
// the fourth smallest; no values are averaged, so the result is one that occurred. For p 0 the
// rank would be 0 and is lifted to 1, the minimum.
int Percentile(std::vector<int> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  long rank = static_cast<long>(std::ceil(p * static_cast<double>(values.size())));
  rank = std::clamp(rank, 1L, static_cast<long>(values.size()));
  return values[static_cast<size_t>(rank - 1)];
}

LevelStats Summarise(const std::string& level, const std::string& bot, const std::vector<SimResult>& results,
                     double wallSeconds) {
  LevelStats s;
  s.level = level;
  s.bot = bot;
  s.runs = static_cast<int>(results.size());
  std::vector<int> moves, scores;
  std::vector<const SimResult*> played;
  double seconds = 0;
  long shots = 0;
  for (const SimResult& r : results) {
    // A failed run has no play to measure: it is counted and then kept out of all rates, means and
    // percentiles.
    if (!r.ok) {
      ++s.failed;
      if (s.firstError.empty()) s.firstError = "seed " + std::to_string(r.seed) + ": " + r.error;
      continue;
    }
    // The pointers lead into results, which must stay unchanged until the ranking below is done.
    played.push_back(&r);
    const BotRun& b = r.run;
    if (b.won) {
      ++s.wins;
      moves.push_back(b.movesLeft);
    }
    scores.push_back(b.score);
    // A lost run goes to slot 0 whatever stars it reports, and the clamp keeps the index inside
    // the four slots.
    s.stars[std::clamp(b.won ? b.stars : 0, 0, 3)] += 1;
    seconds += r.seconds;
    shots += b.shots;
    s.mispredicted += b.mispredicted;
  }
  int n = static_cast<int>(played.size());
  if (n > 0) {
    s.passRate = static_cast<double>(s.wins) / n;
    // The best tenth of the runs: wins first, then the share of the target reached, then the score.
    auto progress = [](const SimResult* r) {
      return r->run.totalTargets > 0 ? static_cast<double>(r->run.targets) / r->run.totalTargets : 0.0;
    };
    // The seed settles full ties, so the order does not depend on how the sort treats equal runs.
    std::sort(played.begin(), played.end(), [&](const SimResult* a, const SimResult* b) {
      if (a->run.won != b->run.won) return a->run.won;
      if (progress(a) != progress(b)) return progress(a) > progress(b);
      if (a->run.score != b->run.score) return a->run.score > b->run.score;
      return a->seed < b->seed;
    });
    // A tenth, rounded up: 25 runs give 34 / 10 = 3, and a single run still gives 1.
    int top = std::max(1, (n + 9) / 10);
    int topWins = 0;
    for (int i = 0; i < top; ++i) topWins += played[static_cast<size_t>(i)]->run.won ? 1 : 0;
    s.topPassRate = static_cast<double>(topWins) / top;
    s.meanShots = static_cast<double>(shots) / n;
  }
  s.movesP10 = Percentile(moves, 0.1);
  s.movesP50 = Percentile(moves, 0.5);
  s.movesP90 = Percentile(moves, 0.9);
  s.scoreP10 = Percentile(scores, 0.1);
  s.scoreP50 = Percentile(scores, 0.5);
  s.scoreP90 = Percentile(scores, 0.9);
  // The divisor is the sum of the runs' own times, so parallel runs do not raise this figure. The
  // next one divides by the shared wall time and does grow with more processes.
  s.shotsPerSecond = seconds > 0 ? static_cast<double>(shots) / seconds : 0;
  s.playsPerSecond = wallSeconds > 0 ? n / wallSeconds : 0;
  return s;
}

std::string StatsTable(const std::vector<LevelStats>& levels) {
  const char* head[] = {"level", "bot", "runs", "pass", "best10%", "moves p10/50/90", "score p10/50/90",
                        "stars 0/1/2/3", "shots/s", "plays/s"};
  std::vector<std::vector<std::string>> rows;
  rows.emplace_back(std::begin(head), std::end(head));
  // The runs column shows played runs, with failures in brackets. Moves are shown as "-" without a
  // win, since the zeros in the stats would read as wins with nothing left.
  for (const LevelStats& s : levels) {
    std::string runs = std::to_string(s.runs - s.failed) + (s.failed ? " (" + std::to_string(s.failed) + " failed)" : "");
    std::string moves = s.wins ? std::to_string(s.movesP10) + "/" + std::to_string(s.movesP50) + "/" +
                                     std::to_string(s.movesP90)
                               : "-";
    rows.push_back({s.level, s.bot, runs, fmt("%.1f%%", 100 * s.passRate), fmt("%.1f%%", 100 * s.topPassRate), moves,
                    std::to_string(s.scoreP10) + "/" + std::to_string(s.scoreP50) + "/" + std::to_string(s.scoreP90),
                    std::to_string(s.stars[0]) + "/" + std::to_string(s.stars[1]) + "/" + std::to_string(s.stars[2]) +
                        "/" + std::to_string(s.stars[3]),
                    fmt("%.0f", s.shotsPerSecond), fmt("%.1f", s.playsPerSecond)});
  }
  // The header row is always there, so rows[0] exists even for an empty list, and no column gets
  // narrower than its title.
  std::vector<size_t> width(rows[0].size(), 0);
  for (const auto& r : rows)
    for (size_t i = 0; i < r.size(); ++i) width[i] = std::max(width[i], r[i].size());
  std::string out;
  for (const auto& r : rows) {
    for (size_t i = 0; i < r.size(); ++i) out += (i ? "  " : "") + pad(r[i], width[i]);
    out += "\n";
  }
  return out;
}

// ordered_json writes the keys in the order they are set here. The "error" key appears only when a
// run failed.
nlohmann::ordered_json StatsJson(const LevelStats& s) {
  nlohmann::ordered_json j;
  j["level"] = s.level;
  j["bot"] = s.bot;
  j["runs"] = s.runs;
  j["failed"] = s.failed;
  if (!s.firstError.empty()) j["error"] = s.firstError;
  j["wins"] = s.wins;
  j["passRate"] = s.passRate;
  j["bestTenthPassRate"] = s.topPassRate;
  j["movesLeftOnWins"] = {{"p10", s.movesP10}, {"p50", s.movesP50}, {"p90", s.movesP90}};
  j["score"] = {{"p10", s.scoreP10}, {"p50", s.scoreP50}, {"p90", s.scoreP90}};
  j["stars"] = {s.stars[0], s.stars[1], s.stars[2], s.stars[3]};
  j["meanShots"] = s.meanShots;
  j["shotsPerSecond"] = s.shotsPerSecond;
  j["playsPerSecond"] = s.playsPerSecond;
  j["mispredictedShots"] = s.mispredicted;
  return j;
}

StarsProposal ProposeStars(const std::vector<SimResult>& results) {
  std::vector<int> wins;
  for (const SimResult& r : results)
    if (r.ok && r.run.won) wins.push_back(r.run.rawScore);
  StarsProposal p;
  p.wins = static_cast<int>(wins.size());
  if (wins.empty()) return p;
  p.ok = true;
  p.star1 = Percentile(wins, 0.0);
  // The steps of 10 keep the thresholds apart when wins score alike. Scores 100, 100 and 105 give
  // 100 for one star, then max(100, 110) = 110 and max(105, 120) = 120.
  p.star2 = std::max(Percentile(wins, 0.5), p.star1 + 10);
  p.star3 = std::max(Percentile(wins, 0.9), p.star2 + 10);
  return p;
}
