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
// speed never does. Levels 1 and 20 open with their tutorials (level 1 with its help page too), which
// the bot closes by taps: the frames before its first shot move the leaves' and figures' random draws.
const Pinned kPinned[] = {
    {1, "greedy", 1, "4fe1ea4bc0d87da4", 19160, "Win", 3},
    {1, "greedy", 2, "cdc1058f9f1f15e5", 14600, "Win", 3},
    {13, "greedy", 1, "3d6e7eb441c221d6", 15950, "Win", 5},
    {13, "greedy", 2, "3522532d634dba5d", 9190, "Win", 7},
    {30, "greedy", 1, "c1250240b223e541", 7520, "GameOver", 10},
    {30, "greedy", 2, "64408c76abf7d870", 11920, "Win", 8},
    {36, "greedy", 1, "fb17f96ded4fb91e", 17520, "Win", 17},
    {36, "greedy", 2, "103841fd92eb3845", 24960, "Win", 9},
    {1, "random", 1, "1edeb3e3070870e5", 15110, "Win", 8},
    {30, "random", 3, "1f5ca1374593df1f", 2980, "GameOver", 10},
    {13, "swap", 1, "4dd4d5b4b1f180b6", 12970, "Win", 6},
    {20, "greedy", 1, "0ed365ce166c8994", 11060, "GameOver", 19},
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
