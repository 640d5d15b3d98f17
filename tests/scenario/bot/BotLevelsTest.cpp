// The bot on the real game: a level it wins every time, one it can never win, the same report for
// the same seed, the same play on a tablet's screen, the cell lookup the bot's aim tracing leans on,
// and the paths it keeps between shots.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>

#include "SimPool.h"
#include "SimStats.h"
#include "StarsFile.h"
#include "app/HeadlessShots.h"
#include "board/BallCreator.h"
#include "bot/AimOptions.h"
#include "bot/BotPlay.h"
#include "bot/BotSession.h"
#include "bot/Bots.h"

namespace {

std::string assetsDir() {
  const char* env = std::getenv("PLINKORA_ASSETS");
  return env ? env : PLINKORA_BINARY_DIR "/assets";
}

// A level text: the header, then the given rows padded to 70 rows of 11.
std::string levelText(int mode, int moves, int colours, const std::vector<std::vector<int>>& rows) {
  std::ostringstream t;
  t << "MODE " << mode << "\nSIZE 11/70\nLIMIT 0/" << moves << "\nCOLOR LIMIT " << colours
    << "\nSTARS 100/200/300\nBOOSTS 1/1/1/1/1/1\n";
  for (int r = 0; r < 70; ++r) {
    std::vector<int> row = r < static_cast<int>(rows.size()) ? rows[r] : std::vector<int>{};
    row.resize(11, 0);
    for (int c = 0; c < 11; ++c) t << (c ? " " : "") << row[c];
    t << "\n";
  }
  return t.str();
}

SimJob job(const std::string& text, const std::string& bot) {
  SimJob j;
  j.level.number = 1;
  j.level.text = text;
  j.bot = bot;
  j.assets = assetsDir();
  return j;
}

// Five rows of blue: every shot is blue and pops what it touches.
std::string oneColourLevel() {
  std::vector<std::vector<int>> rows;
  for (int r = 0; r < 5; ++r) rows.push_back(std::vector<int>(r % 2 ? 10 : 11, 1));
  return levelText(0, 20, 1, rows);
}

TEST(BotLevels, WinsEveryRunOfAOneColourBoard) {
  for (const char* bot : {"greedy", "swap", "random"}) {
    std::vector<SimResult> runs = PlayRuns(job(oneColourLevel(), bot), 6, 1, 3, nullptr);
    for (const SimResult& r : runs) {
      ASSERT_TRUE(r.ok) << bot << " seed " << r.seed << ": " << r.error;
      EXPECT_TRUE(r.run.won) << bot << " seed " << r.seed << " ended " << r.run.state;
      EXPECT_GT(r.run.shots, 0);
    }
  }
}

TEST(BotLevels, NeverWinsWithOneMoveBelowATopRowOfDeadBalls) {
  // A top row of dead balls and one blue ball: one shot pops at most the few it touches, far from the
  // six top-row cells needed.
  std::string text = levelText(0, 1, 1, {std::vector<int>(11, 73), {1}});
  std::vector<SimResult> runs = PlayRuns(job(text, "greedy"), 6, 1, 3, nullptr);
  for (const SimResult& r : runs) {
    ASSERT_TRUE(r.ok) << "seed " << r.seed << ": " << r.error;
    EXPECT_FALSE(r.run.won) << "seed " << r.seed;
    EXPECT_EQ(r.run.state, "GameOver");
    EXPECT_LE(r.run.shots, 1);
  }
  LevelStats s = Summarise("dead", "greedy", runs, 1);
  EXPECT_EQ(s.wins, 0);
  EXPECT_EQ(s.passRate, 0);
  EXPECT_FALSE(ProposeStars(runs).ok);
}

TEST(BotLevels, SameSeedGivesTheSameReport) {
  for (const char* bot : {"greedy", "swap", "random"}) {
    SimJob j;
    j.level.number = 3;
    j.bot = bot;
    j.assets = assetsDir();
    j.reports = true;
    std::vector<SimResult> first = PlayRuns(j, 2, 11, 2, nullptr);
    std::vector<SimResult> again = PlayRuns(j, 2, 11, 1, nullptr);
    ASSERT_EQ(first.size(), 2u);
    for (size_t i = 0; i < first.size(); ++i) {
      ASSERT_TRUE(first[i].ok && again[i].ok) << first[i].error << again[i].error;
      EXPECT_FALSE(first[i].run.report.empty());
      EXPECT_EQ(first[i].run.report, again[i].run.report) << bot << " seed " << first[i].seed;
      EXPECT_EQ(first[i].run.score, again[i].run.score);
    }
    EXPECT_NE(first[0].run.report, first[1].run.report) << bot << ": two seeds played the same game";
  }
}

// A screen wider than the phone (a tablet, a 2:3 window) shows the phone's play field in its middle:
// the bot aims through the screen's pixels there and plays the very game it plays on a phone.
TEST(BotLevels, PlaysTheSameGameOnTabletScreensAsOnAPhone) {
  auto play = [](engine::Vec2 screen) {
    BotSession session(screen);
    std::string error;
    EXPECT_TRUE(session.open({13, ""}, 1, assetsDir(), error)) << error;
    auto bot = MakeBot("greedy", 1);
    BotRun run = PlayLevel(session, *bot, true);
    nlohmann::json report = nlohmann::json::parse(run.report);
    return std::make_pair(run, report);
  };
  const auto [phone, phoneReport] = play({1080, 1920});
  ASSERT_GT(phone.shots, 1);
  for (engine::Vec2 screen : {engine::Vec2{1536, 2048}, engine::Vec2{768, 1024}, engine::Vec2{1080, 1620}}) {
    const std::string where = std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y));
    const auto [run, report] = play(screen);
    EXPECT_EQ(run.state, phone.state) << where;
    EXPECT_EQ(run.score, phone.score) << where;
    EXPECT_NEAR(report["geometry"]["ballradius"].get<double>(), phoneReport["geometry"]["ballradius"].get<double>(), 1e-6) << where;
    EXPECT_EQ(report["shots"], phoneReport["shots"]) << where;
    EXPECT_EQ(report["boardHash"], phoneReport["boardHash"]) << where;
  }
}

TEST(BotLevels, CellLookupAgreesWithAScanOfEveryCell) {
  BotSession session;
  std::string error;
  ASSERT_TRUE(session.open({1, ""}, 1, assetsDir(), error)) << error;
  const BallCreator& b = *BallCreator::Instance;
  float R = BallCreator::ballradius;
  auto scan = [&](float py, float px, int& y, int& x) {
    y = x = -1;
    int k = static_cast<int>((b.baseBubbleY() + R * 0.5f - py) / BallCreator::cuowei);
    for (int r : {k, k - 1, k + 1}) {
      if (r < 0 || r >= BallCreator::MAX_ROW) continue;
      int last = (r % 2 == 0) ? BallCreator::columns - 1 : BallCreator::columns - 2;
      for (int c = 0; c <= last; ++c) {
        engine::Vec3 p = b.posByYX(r, c);
        if (std::abs(p.x - px) <= R * 0.5f && std::abs(p.y - py) <= R * 0.5f) {
          y = r;
          x = c;
          return;
        }
      }
    }
  };
  int checked = 0;
  for (float fy = -2; fy < 30; fy += 0.037f) {
    for (float fx = -1.5f; fx < 12.5f; fx += 0.0625f) {
      // Cell centres and borders fall on these steps too (0.5 is a multiple of 0.0625).
      float px = b.baseBubbleX() + fx * R, py = b.baseBubbleY() - fy * BallCreator::cuowei;
      int y1, x1, y2, x2;
      b.chooseBestYX(py, px, y1, x1);
      scan(py, px, y2, x2);
      ASSERT_EQ(std::make_pair(y1, x1), std::make_pair(y2, x2)) << "at " << px << ", " << py;
      ++checked;
    }
  }
  EXPECT_GT(checked, 100000);
}

// The greedy bot keeps each angle's path from one shot to the next and takes it again when nothing it
// read changed: over shots that pop and drop balls, every sweep must equal one traced afresh.
TEST(BotLevels, KeptPathsGiveTheSweepAFreshTracingGives) {
  BotSession session;
  std::string error;
  ASSERT_TRUE(session.open({13, ""}, 1, assetsDir(), error)) << error;
  engine::Engine& e = session.engine();
  const std::vector<float> angles = AimSweep(0.5f, 74.5f);
  AimMemo memo;
  for (int shot = 0; shot < 6 && !LevelOver(); ++shot) {
    WaitForBoard(session.runner());
    if (!BoardIdle()) break;
    std::vector<AimOption> kept = AimOptions(e, angles, &memo), fresh = AimOptions(e, angles);
    ASSERT_EQ(kept.size(), fresh.size()) << "shot " << shot;
    for (size_t i = 0; i < kept.size(); ++i) {
      EXPECT_EQ(kept[i].angle, fresh[i].angle) << "shot " << shot;
      EXPECT_EQ(std::make_pair(kept[i].row, kept[i].col), std::make_pair(fresh[i].row, fresh[i].col))
          << "shot " << shot << " angle " << fresh[i].angle;
    }
    ASSERT_FALSE(fresh.empty());
    // Shots spread over the board, so later sweeps meet both changed and unchanged paths.
    FireShot(session.runner(), fresh[(fresh.size() * (1 + 2 * shot)) / 12].angle);
  }
  EXPECT_GT(memo.reused, 0) << "no path was taken again";
  EXPECT_GT(memo.traced, static_cast<long>(angles.size())) << "no path was traced again after a shot";
}

TEST(StarsFile, ReplacesOnlyTheStarsLine) {
  std::string text = "MODE 0\r\nSTARS 1/2/3\r\nBOOSTS 1/1/1/1/1/1\r\n1 2 3\r\n";
  ASSERT_TRUE(ReplaceStarsLine(text, 1500, 3000, 4500));
  EXPECT_EQ(text, "MODE 0\r\nSTARS 1500/3000/4500\r\nBOOSTS 1/1/1/1/1/1\r\n1 2 3\r\n");
  std::string none = "<level></level>";
  EXPECT_FALSE(ReplaceStarsLine(none, 1, 2, 3));
  EXPECT_EQ(none, "<level></level>");
}

TEST(SimStats, PercentilesAndProposal) {
  EXPECT_EQ(Percentile({}, 0.5), 0);
  EXPECT_EQ(Percentile({5, 1, 4, 2, 3}, 0.0), 1);
  EXPECT_EQ(Percentile({5, 1, 4, 2, 3}, 0.5), 3);
  EXPECT_EQ(Percentile({5, 1, 4, 2, 3}, 0.9), 5);
  std::vector<SimResult> runs(10);
  for (int i = 0; i < 10; ++i) {
    runs[i].ok = true;
    runs[i].run.won = i < 9;
    runs[i].run.rawScore = 1000 + 100 * i;
  }
  StarsProposal p = ProposeStars(runs);
  ASSERT_TRUE(p.ok);
  EXPECT_EQ(p.wins, 9);
  EXPECT_EQ(p.star1, 1000);
  EXPECT_EQ(p.star2, 1400);
  EXPECT_EQ(p.star3, 1800);
  // One winning score gives thresholds ten apart.
  runs.resize(1);
  p = ProposeStars(runs);
  EXPECT_EQ(p.star1, 1000);
  EXPECT_EQ(p.star2, 1010);
  EXPECT_EQ(p.star3, 1020);
}

}  // namespace
