// Bot plays of real levels pinned to what they ended with: the board, the score and the state for a
// level, a bot and a seed. Making the game faster must leave every one of these as it is.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "SimPool.h"

namespace {

namespace fs = std::filesystem;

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
    {30, "greedy", 2, "391fcd3326a9aab2", 11460, "Win", 8},
    {36, "greedy", 1, "fb17f96ded4fb91e", 17520, "Win", 17},
    {36, "greedy", 2, "103841fd92eb3845", 24960, "Win", 9},
    {1, "random", 1, "1edeb3e3070870e5", 15110, "Win", 8},
    {30, "random", 3, "1f5ca1374593df1f", 2980, "GameOver", 10},
    {13, "swap", 1, "4dd4d5b4b1f180b6", 12970, "Win", 6},
    {20, "greedy", 1, "0ed365ce166c8994", 11060, "GameOver", 19},
};

std::string gameAssets() {
  const char* env = std::getenv("PLINKORA_ASSETS");
  return env ? env : PLINKORA_BINARY_DIR "/assets";
}

SimResult playPinned(const Pinned& p, const std::string& assets) {
  SimJob job;
  job.level.number = p.level;
  job.bot = p.bot;
  job.assets = assets;
  job.reports = true;
  std::vector<SimResult> runs = PlayRuns(job, 1, p.seed, 1, nullptr);
  return runs.size() == 1 ? runs[0] : SimResult{};
}

std::string describe(const Pinned& p) {
  return "level " + std::to_string(p.level) + " " + p.bot + " seed " + std::to_string(p.seed);
}

// Takes every behaviour of the named type out of a scene or template document; true if it found one.
bool dropBehaviour(nlohmann::json& node, const std::string& type) {
  bool found = false;
  if (node.is_object()) {
    if (auto it = node.find("behaviours"); it != node.end() && it->is_array()) {
      auto& list = *it;
      for (size_t i = list.size(); i-- > 0;)
        if (list[i].is_object() && list[i].contains(type)) {
          list.erase(i);
          found = true;
        }
    }
    for (auto& [key, value] : node.items()) found = dropBehaviour(value, type) || found;
  } else if (node.is_array()) {
    for (auto& value : node) found = dropBehaviour(value, type) || found;
  }
  return found;
}

TEST(BotReportPin, PlaysEndAsPinned) {
  for (const Pinned& p : kPinned) {
    SimResult r = playPinned(p, gameAssets());
    std::string where = describe(p);
    ASSERT_TRUE(r.ok) << where << ": " << r.error;
    auto report = nlohmann::json::parse(r.run.report);
    EXPECT_EQ(report.at("boardHash").get<std::string>(), p.boardHash) << where;
    EXPECT_EQ(r.run.score, p.score) << where;
    EXPECT_EQ(r.run.state, p.state) << where;
    EXPECT_EQ(r.run.shots, p.shots) << where;
  }
}

// The simulator builds a level's screen once and lets each forked run seed and begin its copy; runs
// that build their own screen after their seed must end with the same reports, byte for byte.
TEST(BotReportPin, RunsOnOneSharedScreenPlayAsRunsThatBuiltTheirOwn) {
  for (const Pinned& p : {kPinned[0], kPinned[4], kPinned[11]}) {
    SimJob job;
    job.level.number = p.level;
    job.bot = p.bot;
    job.assets = gameAssets();
    job.reports = true;
    std::vector<SimResult> shared = PlayRuns(job, 2, p.seed, 2, nullptr);
    job.shareScreen = false;
    std::vector<SimResult> own = PlayRuns(job, 2, p.seed, 2, nullptr);
    ASSERT_EQ(shared.size(), 2u) << describe(p);
    ASSERT_EQ(own.size(), 2u) << describe(p);
    for (size_t k = 0; k < 2; ++k) {
      ASSERT_TRUE(shared[k].ok && own[k].ok) << describe(p) << " +" << k << ": " << shared[k].error << own[k].error;
      EXPECT_EQ(shared[k].run.report, own[k].run.report) << describe(p) << " +" << k;
    }
  }
}

// A folder that goes with the test, failed or not.
struct TempCopy {
  fs::path path;
  explicit TempCopy(const std::string& from)
      : path(fs::temp_directory_path() / ("plinkora-no-badges-" + std::to_string(::getpid()))) {
    fs::remove_all(path);
    fs::copy(from, path, fs::copy_options::recursive);
  }
  ~TempCopy() { fs::remove_all(path); }
};

// The video badges only show or hide buttons on closed dialogs and the map: a copy of the game
// without any of them (a few objects fewer on the game screen) plays the same boards, won and lost.
TEST(BotReportPin, VideoBadgesLeaveThePlaysAsTheyAre) {
  TempCopy temp(gameAssets());
  const fs::path& copy = temp.path;
  int stripped = 0;
  for (const char* folder : {"scenes", "templates"})
    for (const auto& entry : fs::recursive_directory_iterator(copy / folder)) {
      if (entry.path().extension() != ".json") continue;
      nlohmann::json doc = nlohmann::json::parse(std::ifstream(entry.path()));
      if (!dropBehaviour(doc, "CheckVideo")) continue;
      std::ofstream(entry.path(), std::ios::trunc) << doc.dump(1);
      ++stripped;
    }
  ASSERT_GE(stripped, 3) << "the map and the two spin dialogs carry video badges";
  for (const Pinned& p : {kPinned[1], kPinned[4]}) {
    SimResult with = playPinned(p, gameAssets()), without = playPinned(p, copy.string());
    ASSERT_TRUE(with.ok && without.ok) << describe(p) << ": " << with.error << without.error;
    EXPECT_EQ(nlohmann::json::parse(with.run.report).at("boardHash"),
              nlohmann::json::parse(without.run.report).at("boardHash")) << describe(p);
    EXPECT_EQ(with.run.score, without.run.score) << describe(p);
  }
}

}  // namespace
