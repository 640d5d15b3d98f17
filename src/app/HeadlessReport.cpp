#include "app/HeadlessReport.h"

#include <nlohmann/json.hpp>

#include "ball/ball.h"
#include "board/BallCreator.h"
#include "level/LevelData.h"
#include "play/GamePlay.h"
#include "play/mainscript.h"
#include "play/targets/TargetRules.h"

std::string BuildHeadlessReport(engine::Engine& e, const HeadlessReportInput& in) {
  nlohmann::ordered_json j;
  mainscript* m = mainscript::Instance;
  BallCreator* creator = BallCreator::Instance;
  j["level"] = in.level;
  j["seed"] = in.seed;
  j["state"] = std::string(GameStateName(GamePlay::GameStatus()));
  j["movesLeft"] = static_cast<int>(LevelData::LimitAmount());
  j["score"] = mainscript::score;
  j["stars"] = m ? m->stars : 0;
  // The counter as the player reads it ("4/6"): reached and needed.
  std::string counter = TargetCounterText(LevelData::mode, m ? m->TargetCounter : 0, m ? m->TotalTargets : 0);
  size_t slash = counter.find('/');
  j["targets"] = {std::stoi(counter.substr(0, slash)), std::stoi(counter.substr(slash + 1))};
  j["launcher"] = m ? m->LauncherKinds() : std::vector<int>{0, 0, 0};

  int lowest = -1;
  for (int r = 0; r < BallCreator::MAX_ROW; ++r)
    for (int c = 0; c < BallCreator::columns; ++c)
      if (BallCreator::GetBallObject(r, c)) lowest = r;
  nlohmann::ordered_json board = nlohmann::ordered_json::array();
  for (int r = 0; r <= lowest; ++r) {
    nlohmann::ordered_json row = nlohmann::ordered_json::array();
    int cells = r % 2 == 0 ? BallCreator::columns : BallCreator::columns - 1;
    for (int c = 0; c < cells; ++c) {
      engine::GameObject* o = BallCreator::GetBallObject(r, c);
      ball* b = o ? o->getComponent<ball>() : nullptr;
      row.push_back(b ? static_cast<int>(b->ball_color) : 0);
    }
    board.push_back(row);
  }
  j["board"] = board;

  nlohmann::ordered_json g;
  g["screen"] = {in.screenWidth, in.screenHeight};
  g["ballradius"] = BallCreator::ballradius;
  g["cuowei"] = BallCreator::cuowei;
  g["baseBubbleX"] = creator ? creator->baseBubbleX() : 0.0f;
  g["baseBubbleY"] = creator ? creator->baseBubbleY() : 0.0f;
  engine::GameObject* launcher = m && m->boxCatapult ? m->boxCatapult : e.find("boxCatapult");
  engine::Vec3 lp = launcher ? launcher->position() : engine::Vec3{};
  g["launcher"] = {lp.x, lp.y};
  g["leftWall"] = m ? m->leftWall : 0.0f;
  g["rightWall"] = m ? m->rightWall : 0.0f;
  g["topBorder"] = m ? m->topBorder : 0.0f;
  j["geometry"] = g;
  return j.dump();
}
