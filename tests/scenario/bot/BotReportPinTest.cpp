// Bot plays of real levels pinned to what they ended with: the board, the score and the state for a
// level, a bot and a seed. Making the game faster must leave every one of these as it is.
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "SimPool.h"

namespace {

struct Pinned {
  int level;
  const char* bot;
  uint64_t seed;
  const char* boardHash;
  int score;
  const char* state;
  int shots;
};

// Each row is one bot play; a change to a rule of the game changes rows on purpose, a change to its
// speed never does.
const Pinned kPinned[] = {
    {1, "greedy", 1, "53940d6c968898d9", 16660, "Win", 3},
    {1, "greedy", 2, "9c407834aae9c3f4", 15000, "Win", 3},
    {13, "greedy", 1, "51b13fb5452158c0", 20650, "Win", 5},
    {13, "greedy", 2, "e4fad391b32b0100", 17590, "Win", 7},
    {30, "greedy", 1, "5f10a4453a8dc791", 19250, "Win", 5},
    {30, "greedy", 2, "1729e7e1259070f2", 15970, "Win", 9},
    {36, "greedy", 1, "9de0cd040b2674d4", 29890, "Win", 15},
    {36, "greedy", 2, "9ddfa62807a2308c", 32420, "Win", 15},
    {1, "random", 1, "ebda80e10d08779b", 14690, "Win", 12},
    {30, "random", 3, "5ebc42c837c4785d", 6240, "GameOver", 22},
    {13, "swap", 1, "4d132f4ff7755c5b", 18770, "Win", 6},
    {20, "greedy", 1, "ba729aaf2e5d7f10", 15060, "Win", 20},
};

TEST(BotReportPin, PlaysEndAsPinned) {
  const char* env = std::getenv("PLINKORA_ASSETS");
  for (const Pinned& p : kPinned) {
    SimJob job;
    job.level.number = p.level;
    job.bot = p.bot;
    job.assets = env ? env : PLINKORA_BINARY_DIR "/assets";
    job.reports = true;
    std::vector<SimResult> runs = PlayRuns(job, 1, p.seed, 1, nullptr);
    ASSERT_EQ(runs.size(), 1u);
    const SimResult& r = runs[0];
    std::string where = "level " + std::to_string(p.level) + " " + p.bot + " seed " + std::to_string(p.seed);
    ASSERT_TRUE(r.ok) << where << ": " << r.error;
    auto report = nlohmann::json::parse(r.run.report);
    EXPECT_EQ(report.at("boardHash").get<std::string>(), p.boardHash) << where;
    EXPECT_EQ(r.run.score, p.score) << where;
    EXPECT_EQ(r.run.state, p.state) << where;
    EXPECT_EQ(r.run.shots, p.shots) << where;
  }
}

}  // namespace
