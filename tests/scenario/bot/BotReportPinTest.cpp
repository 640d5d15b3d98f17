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
    {1, "greedy", 1, "403931b0c63d92fe", 19560, "Win", 3},
    {1, "greedy", 2, "3f971b97a796e403", 17300, "Win", 3},
    {13, "greedy", 1, "ecc6c70315d6b76e", 17090, "Win", 7},
    {13, "greedy", 2, "e4fad391b32b0100", 17590, "Win", 7},
    {30, "greedy", 1, "15e9892083a23e77", 17240, "Win", 11},
    {30, "greedy", 2, "2ebfa3f2b3032a51", 20940, "Win", 9},
    {36, "greedy", 1, "e481a2eea4f745ec", 35970, "Win", 10},
    {36, "greedy", 2, "7e923cf157540b61", 28000, "Win", 14},
    {1, "random", 1, "f24c478cb4b75de0", 19060, "Win", 4},
    {30, "random", 3, "bb165515cf44dffe", 7830, "GameOver", 22},
    {13, "swap", 1, "b15b390b7746f00f", 17890, "Win", 7},
    {20, "greedy", 1, "6411e4ba18be0cd7", 18220, "Win", 15},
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
