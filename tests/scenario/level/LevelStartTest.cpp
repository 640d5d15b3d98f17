// Starts the game screen headless on a level and checks the built board, the state it reaches, and
// the win and lose sequences.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/HeadlessReport.h"
#include "ball/ball.h"
#include "board/BallCreator.h"
#include "engine/core/Engine.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/scene/GameTypes.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/UiSystem.h"
#include "fx/BackgroundMusic.h"
#include "level/LevelData.h"
#include "level/QApp.h"
#include "level/Util.h"
#include "play/GameObjects.h"
#include "play/GamePlay.h"
#include "play/ProgressBarScript.h"
#include "play/targets/LevelStartEasing.h"
#include "play/mainscript.h"

#include "GameScreenTestSupport.h"

namespace {

using testsupport::levelText;



// Each test opens a level on a fresh engine, steps frames through the headless runner and then
// reads the game's singletons and scene objects. open() comes first, with either the level's
// built-in text or a text of the test's own; runUntilPlaying() then carries the screen past its
// intro, and tests about the intro itself step the frames on their own. The level text override is
// static and would leak into the next test, so TearDown clears it.
class LevelStart : public ::testing::Test {
 protected:
  void open(int level, std::optional<std::string> text = std::nullopt) {
    testsupport::openGame(engine_, level, std::move(text));
  }
  void TearDown() override { BallCreator::levelTextOverride.reset(); }
  // Both conditions are needed: the status alone can read Playing before mainscript has started.
  // The null checks come first because the singletons may not exist in the first frames. Gives up
  // after 600 frames and returns false.
  bool runUntilPlaying() {
    return runner_.runUntil([] { return GamePlay::Instance && GamePlay::GameStatus() == GameState::Playing &&
                                        mainscript::Instance && mainscript::Instance->started(); },
                            600);
  }
  // A path that finds nothing counts as not shown, so an expected "not shown" also holds for an
  // object that does not exist.
  bool shown(const char* path) {
    engine::GameObject* o = FindAny(engine_, path);
    return o && o->activeSelf();
  }

  // Declared before runner_, which is built from it and must be destroyed first.
  engine::Engine engine_;
  engine::HeadlessRunner runner_{engine_};
};

TEST_F(LevelStart, BuiltInLevelReportsItsBoardInPlaying) {
  open(1);
  ASSERT_TRUE(runUntilPlaying());
  auto report = nlohmann::json::parse(BuildHeadlessReport(engine_, {1, 5, 1080, 1920}));
  EXPECT_EQ(report["state"], "Playing");
  EXPECT_EQ(report["level"], 1);

  std::ifstream in(testsupport::assetsDir() + "/levels/1.txt");
  std::vector<std::vector<int>> fileRows;
  // "LIMIT 0/" is eight characters long, so substr(8) starts right at the number of moves.
  for (std::string line; std::getline(in, line);) {
    // The file's move limit, as the level start eases it for a first try.
    if (line.rfind("LIMIT 0/", 0) == 0)
      EXPECT_EQ(report["movesLeft"], static_cast<int>(EaseLevelStart({std::stof(line.substr(8)), 1, 2, 3}, 0, 1).limit));
    // Board rows are the lines that start with a digit. The cast matters because isdigit is
    // undefined for negative char values.
    if (line.empty() || !std::isdigit(static_cast<unsigned char>(line[0]))) continue;
    std::istringstream s(line);
    std::vector<int> row;
    for (int v; s >> v;) row.push_back(v);
    // fileRows.size() is the index of the row being read: even rows keep 11 cells, odd rows 10. A
    // longer line loses its surplus and a shorter one is padded with zeros.
    row.resize(fileRows.size() % 2 == 0 ? 11 : 10);
    fileRows.push_back(row);
  }
  const auto& board = report["board"];
  // An empty board would let the row loop pass without a check and make board.size() - 1 wrap
  // around below.
  ASSERT_GT(board.size(), 0u);
  for (size_t r = 0; r < board.size(); ++r) EXPECT_EQ(board[r].get<std::vector<int>>(), fileRows[r]) << "row " << r;
  // The file may have more rows than the report, but those must hold nothing except zeros.
  for (size_t r = board.size(); r < fileRows.size(); ++r)
    EXPECT_EQ(fileRows[r], std::vector<int>(fileRows[r].size(), 0)) << "row " << r;

  const auto& g = report["geometry"];
  // W is half the field's width: the wall value lies half a ball inside the edge. With a
  // ballradius of 1 and a rightWall of 5, W is 5.5 and 2 * W / 11 gives 1 again, so ballradius
  // measures a whole ball across.
  float W = g["rightWall"].get<float>() + g["ballradius"].get<float>() * 0.5f;
  EXPECT_NEAR(g["ballradius"].get<float>(), 2 * W / 11, 1e-4);
  // 0.8660254 is half the square root of 3, the distance between rows of tightly packed circles of
  // width 1.
  EXPECT_NEAR(g["cuowei"].get<float>(), g["ballradius"].get<float>() * 0.8660254f, 1e-4);
  // the lowest ball sits five cells above the launcher after the start slide (or the board did not move)
  float lowestY = g["baseBubbleY"].get<float>() - (board.size() - 1) * g["cuowei"].get<float>();
  // The comparison below allows a quarter of a ball under this line.
  float line = g["launcher"][1].get<float>() + 5 * g["ballradius"].get<float>();
  EXPECT_GE(lowestY, line - g["ballradius"].get<float>() * 0.25f);
  EXPECT_FALSE(shown("Canvas/PreTutorial"));
}

TEST_F(LevelStart, TheEleventhValueOfAnOddRowIsNeverPlaced) {
  open(3, levelText(0, 30, {{1, 1, 2, 2, 3, 3, 1, 1, 2, 2, 3}, {2, 2, 3, 3, 1, 1, 2, 2, 3, 3, 5}}));
  ASSERT_TRUE(runUntilPlaying());
  EXPECT_NE(BallCreator::GetBallObject(0, 10), nullptr);
  EXPECT_EQ(BallCreator::GetBallObject(1, 10), nullptr);
  EXPECT_NE(BallCreator::GetBallObject(1, 9), nullptr);
  int balls = 0;
  for (auto& ref : BallCreator::allBubbles)
    if (ref) ++balls;
  EXPECT_EQ(balls - 2, 21);  // the launcher and the next ball come on top of the board's 21
}

TEST_F(LevelStart, RoundedShowsItsFirstRowOnGridRowSixWithoutSlide) {
  open(12, levelText(1, 30, {{0, 0, 1, 2, 3, 1, 2, 3, 0, 0, 0}, {0, 0, 2, 3, 0, 0, 1, 2, 0, 0}}));
  // Two frames only: the board must already be in place while the intro state lasts.
  runner_.runFrames(2);
  EXPECT_EQ(GamePlay::GameStatus(), GameState::PreTutorial);
  BallCreator* creator = BallCreator::Instance;
  ASSERT_NE(creator, nullptr);
  engine::GameObject* first = BallCreator::GetBallObject(0, 2);
  ASSERT_NE(first, nullptr);
  // The ball is looked up by its layout row 0, while the square it sits on belongs to grid row 6.
  EXPECT_EQ(first->getComponent<ball>()->layout_row, 0);
  EXPECT_NEAR(first->position().y, creator->GetSquare(6, 2)->position().y, 1e-4);
  EXPECT_NEAR(creator->GetSquare(6, 2)->position().y, creator->posByYX(6, 2).y, 1e-4);
  EXPECT_NEAR(engine_.find("-Meshes")->position().y, 3, 1e-4);
  engine::GameObject* top = FindAny(engine_, "TopBorder");
  ASSERT_NE(top, nullptr);
  // Without a parent, TopBorder is not carried along when -Meshes moves.
  EXPECT_EQ(top->parent(), nullptr);
  EXPECT_FALSE(top->getComponent<engine::SpriteRenderer>()->visible);
  EXPECT_NE(engine_.findWithTag("centerball"), nullptr);
}

TEST_F(LevelStart, BossFillsItsNeighbourCells) {
  open(15, levelText(4, 30, {{1, 1, 1, 2, 2, 2, 3, 3, 3, 1, 1}, {2, 2, 2, 0, 0, 1, 1, 1, 2, 2},
                             {3, 3, 3, 0, 14, 0, 1, 1, 2, 2, 3}, {1, 1, 1, 0, 0, 2, 2, 3, 3, 1}}));
  ASSERT_TRUE(runUntilPlaying());
  EXPECT_EQ(mainscript::Instance->TotalTargets, 1);
  // The boss, code 14, sits at (2, 4). From an even row the touching cells above and below are in
  // columns c - 1 and c, here 3 and 4, and the same row adds 3 and 5.
  for (auto [r, c] : std::vector<std::pair<int, int>>{{2, 3}, {2, 5}, {1, 3}, {1, 4}, {3, 3}, {3, 4}}) {
    engine::GameObject* part = BallCreator::GetBallObject(r, c);
    ASSERT_NE(part, nullptr) << r << "," << c;
    EXPECT_EQ(part->tag(), "boss");
    // The parts occupy their cells but are scaled to no width; the centre ball alone counts as the
    // target.
    EXPECT_EQ(part->localScale().x, 0);
  }
  EXPECT_TRUE(BallCreator::GetBallObject(2, 4)->getComponent<ball>()->isTarget);
}

TEST_F(LevelStart, WinRaisesTheScoreToTheMinimumAndStoresStars) {
  // Prefs are global to the process, so a score stored earlier could keep breakrecord from being
  // set.
  engine::Prefs::global().deleteAll();
  // An empty board and no moves left: no thrown ball (each scores 500 on its way down) lifts the
  // score before the minimum reward.
  open(7, levelText(0, 12, {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}));
  ASSERT_TRUE(runUntilPlaying());
  LevelData::SetLimitAmount(0);
  // With no moves left and the targets reached at the same time, the win has to come before the
  // game over.
  mainscript::Instance->TargetCounter = 6;
  runner_.runSeconds(12);
  EXPECT_EQ(GamePlay::GameStatus(), GameState::Win);
  EXPECT_TRUE(GamePlay::Instance->winStarted);
  EXPECT_EQ(LevelData::LimitAmount(), 0);
  EXPECT_GE(mainscript::score, 1000);
  EXPECT_LE(mainscript::score, 1490);
  EXPECT_EQ(mainscript::score % 10, 0);
  EXPECT_EQ(mainscript::Instance->stars, 1);
  // The star key pads the level number to three digits, while the score key uses it as it is.
  EXPECT_EQ(engine::Prefs::global().getInt("Level.007.StarsCount", 0), 1);
  EXPECT_EQ(engine::Prefs::global().getInt("Score7", 0), mainscript::score);
  EXPECT_TRUE(GamePlay::breakrecord);
  EXPECT_TRUE(shown("Canvas/YouWin"));
}

TEST_F(LevelStart, TheScoreBarFillsToTheShareOfItsThresholdAndStopsFull) {
  open(7, levelText(0, 12, {{1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2}}));
  ASSERT_TRUE(runUntilPlaying());
  ProgressBarScript* bar = ProgressBarScript::Instance;
  ASSERT_NE(bar, nullptr);
  auto* fill = FindAny(engine_, "Canvas/ScoreBar/ProgressBar")->getComponent<engine::Image>();
  // The bar is full at 1.2 x the three-star score.
  const float full = 1.2f * static_cast<float>(LevelData::star3);
  // 1 / 1.2 is the three-star score itself, and 1.9 overshoots so that the bar must clamp to 1.
  // That last share also leaves the bar full for the checks after the loop.
  for (float share : {0.0f, 0.25f, 1 / 1.2f, 1.0f, 1.9f}) {
    // The cast drops the fraction, so the expected fill is worked out from the stored score and
    // not from the share.
    mainscript::score = static_cast<int>(share * full);
    runner_.runFrames(1);
    float expected = std::min(1.0f, static_cast<float>(mainscript::score) / full);
    EXPECT_NEAR(bar->shown(), expected, 1e-5) << mainscript::score;
    EXPECT_NEAR(fill->fillAmount, expected, 1e-5) << mainscript::score;
  }
  // A full bar answers once and is empty after.
  EXPECT_TRUE(bar->IsFull());
  EXPECT_FLOAT_EQ(bar->shown(), 0);
  EXPECT_FALSE(bar->IsFull());
}

TEST_F(LevelStart, NoMovesLeftShowsOutOfMovesThenHidesIt) {
  open(2, levelText(0, 12, {{1, 1, 2, 2, 3, 3, 1, 1, 2, 2, 3}}));
  ASSERT_TRUE(runUntilPlaying());
  LevelData::SetLimitAmount(0);
  runner_.runFrames(2);
  EXPECT_EQ(GamePlay::GameStatus(), GameState::GameOver);
  EXPECT_TRUE(shown("Canvas/OutOfMoves"));
  // The banner goes away by itself, but the state stays at GameOver.
  runner_.runSeconds(2);
  EXPECT_FALSE(shown("Canvas/OutOfMoves"));
  EXPECT_EQ(GamePlay::GameStatus(), GameState::GameOver);
}

TEST_F(LevelStart, WaitAfterCloseReturnsToPlaying) {
  open(2, levelText(0, 12, {{1, 1, 2, 2, 3, 3, 1, 1, 2, 2, 3}}));
  ASSERT_TRUE(runUntilPlaying());
  GamePlay::setGameStatus(GameState::Pause);
  GamePlay::setGameStatus(GameState::WaitAfterClose);
  // Together the two waits place the delay between 0.3 and 0.5 seconds: still waiting after the
  // first, playing after the second.
  runner_.runSeconds(0.3);
  EXPECT_EQ(GamePlay::GameStatus(), GameState::WaitAfterClose);
  runner_.runSeconds(0.2);
  EXPECT_EQ(GamePlay::GameStatus(), GameState::Playing);
}

}  // namespace

// Tall boards are built partly below the screen, over the pots; only falling balls land in a pot.
TEST_F(LevelStart, TallLevelsStartWithEveryBallAndNoPoints) {
  for (int height : {20, 40}) {
    std::vector<std::vector<int>> rows;
    // Each row is all one kind, cycling through 1, 2 and 3, so row 4 is filled with 2. The widths
    // match the grid and no value is dropped.
    for (int r = 0; r < height; ++r) rows.push_back(std::vector<int>(r % 2 ? 10 : 11, 1 + r % 3));
    open(3, levelText(0, 30, rows));
    ASSERT_TRUE(runUntilPlaying()) << height << " rows";
    // Leaves time for a ball that wrongly lands in a pot to score.
    runner_.runFrames(30);
    EXPECT_EQ(mainscript::score, 0) << height << " rows";
    for (int r = 0; r < height; ++r)
      for (int c = 0; c < (r % 2 ? 10 : 11); ++c)
        EXPECT_NE(BallCreator::GetBallObject(r, c), nullptr) << height << " rows: hole at " << r << "," << c;
  }
}

// The game screen plays the music of the level's kind: food levels their own, others the first.
TEST_F(LevelStart, TheMusicFollowsTheKindOfLevel) {
  open(4, levelText(3, 30, {{13, 1, 2, 3, 1, 2, 3, 1, 2, 3, 13}}));
  ASSERT_TRUE(runUntilPlaying());
  ASSERT_NE(BackgroundMusic::Instance, nullptr);
  // The track number, the stored "bgm" preference and the name of the clip played must all agree.
  EXPECT_EQ(BackgroundMusic::Instance->playing, 1);
  EXPECT_EQ(engine::Prefs::global().getInt("bgm", 0), 1);
  EXPECT_GE(runner_.audio().count("bgm_1"), 1);
}

TEST_F(LevelStart, TheIntroBannerShowsTheGoalPictureOfTheModeAtItsOwnSize) {
  for (int level : {1, 12}) {
    SCOPED_TRACE(level);
    open(level);
    // Waits for the banner and not for Playing, since the banner is gone by the time play starts.
    ASSERT_TRUE(runner_.runUntil([&] { return shown("Canvas/PreTutorial"); }, 600));
    engine::GameObject* goal = FindAny(engine_, "Canvas/PreTutorial/Goal");
    ASSERT_NE(goal, nullptr);
    const std::string& picture = goal->getComponent<engine::Image>()->sprite;
    EXPECT_EQ(picture, level == 1 ? "goal_Vertical" : "goal_Rounded");
    // The size comes from the picture file, so replacing the picture needs no change here.
    auto size = engine::SpriteCatalog::readPngSize(testsupport::assetsDir() + "/sprites/" + picture + ".png");
    ASSERT_TRUE(size.has_value());
    engine::Vec2 rect = goal->getComponent<engine::RectTransform>()->sizeDelta;
    EXPECT_EQ(rect.x, size->first);
    EXPECT_EQ(rect.y, size->second);
  }
}
