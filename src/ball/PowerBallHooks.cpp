#include "ball/PowerBallHooks.h"

#include "ball/ball.h"
#include "board/BallCreator.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "level/LevelData.h"
#include "play/mainscript.h"

namespace {
// How long the marks' effects take to reach the move counter (grow, shrink, fly).
constexpr float kMoveChangeSeconds = 0.25f + 0.25f + 0.8f;

ball* ballAt(int r, int c) {
  engine::GameObject* o = BallCreator::GetBallObject(r, c);
  return o ? o->getComponent<ball>() : nullptr;
}

void take(ball* b, bool normal, bool shouldDestroy) {
  if (!b) return;
  if (!normal) b->normalexplode = false;
  if (shouldDestroy) b->shouldDestory = true;
  BallCreator::connectedMatchBubbles.push_back(b->gameObject());
}

void lineRow(int r, bool shouldDestroy) {
  for (int c = 0; c < BallCreator::columns; ++c) take(ballAt(r, c), false, shouldDestroy);
}

engine::GameObject* effectAt(ball& b, const char* name, const char* sprite) {
  engine::GameObject* o = b.engine().createObject(name);
  engine::Vec3 p = b.gameObject()->position();
  o->setPosition({p.x, p.y, -8});
  auto* sr = o->addComponent<engine::SpriteRenderer>();
  sr->sprite = sprite;
  sr->sortingLayer = "UI layer";
  return o;
}
}  // namespace

std::vector<std::pair<int, int>> BombBlastCells(int r, int c) {
  bool odd = r % 2 == 1;
  int a = odd ? c : c - 1, b = odd ? c + 1 : c, a2 = odd ? c - 1 : c - 2, b2 = odd ? c + 2 : c + 1;
  return {{r, c - 1},     {r, c - 2},     {r, c + 1},     {r, c + 2},     {r - 1, a},  {r - 2, c - 1},
          {r - 1, b},     {r - 2, c + 1}, {r + 1, a},     {r + 2, c - 1}, {r + 1, b},  {r + 2, c + 1},
          {r - 2, c},     {r + 2, c},     {r - 1, a2},    {r - 1, b2},    {r + 1, a2}, {r + 1, b2}};
}

std::vector<std::pair<int, int>> UpBlastCells(int r, int c) {
  std::vector<std::pair<int, int>> out;
  for (int k = 1; k <= 5; ++k) out.emplace_back(r - k, c + ((r % 2 == 1 && k % 2 == 1) ? 1 : 0));
  return out;
}

void FirePowerBall(ball& power, BlastCause cause, float /*delay*/) {
  int r = power.layout_row, c = power.layout_col;
  switch (power.ball_color) {
    case BallColor::bomb:
      take(&power, false, false);
      for (auto [rr, cc] : BombBlastCells(r, c)) take(ballAt(rr, cc), false, true);
      break;
    case BallColor::up: {
      take(&power, true, false);
      BallCreator::upPositions.clear();
      for (auto [rr, cc] : UpBlastCells(r, c)) take(ballAt(rr, cc), true, true);
      break;
    }
    case BallColor::line:
      lineRow(r, cause != BlastCause::Touched);
      break;
    default: break;
  }
}

engine::GameObject* GetMinusEffect(ball& b) { return effectAt(b, "MinusEffect(Clone)", "minus_effect"); }

engine::GameObject* GetAddEffect(ball& b) { return effectAt(b, "AddEffect(Clone)", "add_effect"); }

void ShowMinusAddEffect(std::vector<engine::GameObject*> effects, int toAddLimit) {
  mainscript* m = mainscript::Instance;
  std::vector<engine::Handle<engine::GameObject>> handles(effects.begin(), effects.end());
  auto apply = [](std::vector<engine::Handle<engine::GameObject>> handles, int toAdd) -> engine::Routine {
    co_await engine::endOfFrame();
    co_await engine::wait(kMoveChangeSeconds);
    for (auto& h : handles)
      if (engine::GameObject* o = h.get()) o->engine().destroy(o);
    LevelData::SetLimitAmount(LevelData::LimitAmount() + toAdd);
    if (mainscript* mm = mainscript::Instance) mm->handleAddNewBalls(true);
    BallCreator::checking = false;
  };
  if (m) {
    m->startRoutine(apply(std::move(handles), toAddLimit));
  } else {
    LevelData::SetLimitAmount(LevelData::LimitAmount() + toAddLimit);
    BallCreator::checking = false;
  }
}
