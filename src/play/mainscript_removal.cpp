// Taking balls off the board (popping and losing hold), the dead smoke, and the centre-piece check
// of mode Rounded.
#include <string_view>

#include "ball/ball.h"
#include "board/BallCreator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "level/LevelData.h"
#include "play/GameObjects.h"
#include "play/GamePlay.h"
#include "play/mainscript.h"

namespace {
bool namedBall(const engine::GameObject& o) { return std::string_view(o.name()).starts_with("ball"); }

// A removed ball can stay in the tree for a while, so one marked as Destroyed counts as gone
// before its object disappears.
bool isGone(engine::GameObject& o) {
  if (o.isDestroying()) return true;
  ball* b = o.getComponent<ball>();
  return b && b->Destroyed();
}

// The y of the centre piece's flight: through (0, y0), (0.2, y0 - 1) and (0.5, y1).
float flightY(float t, float y0, float y1) {
  const float t1 = 0.2f, t2 = 0.5f, ym = y0 - 1;
  // Each weight is 1 at its own time and 0 at the other two, which makes the weighted sum pass
  // through all three points. With y0 = 0 and y1 = 6, t = 0.2 leaves only ym and gives -1, a short
  // dip before the rise, and t = 0.5 gives 6.
  float l0 = (t - t1) * (t - t2) / ((0 - t1) * (0 - t2));
  float l1 = (t - 0) * (t - t2) / ((t1 - 0) * (t1 - t2));
  float l2 = (t - 0) * (t - t1) / ((t2 - 0) * (t2 - t1));
  return y0 * l0 + ym * l1 + y1 * l2;
}

engine::Routine flyToIcon(engine::Engine& e, BallRef piece) {
  engine::GameObject* o = piece.get();
  if (!o) co_return;
  engine::Vec3 from = o->position();
  engine::GameObject* icon = FindAny(e, "Target_Icon");
  if (!icon) icon = FindAny(e, "Canvas/Target_Icon");
  engine::Vec3 to = icon ? icon->position() : engine::Vec3{0, from.y + 6, 0};
  double start = e.time().time;
  while (true) {
    // The piece may be destroyed by other code between frames, so it is looked up again after each
    // wait and the flight ends quietly if it is gone.
    o = piece.get();
    if (!o) co_return;
    float t = static_cast<float>(e.time().time - start);
    if (t >= 0.6f) break;
    // The flight itself takes 0.5 seconds; from then until 0.6 the piece keeps turning at the icon
    // before it is destroyed.
    float tt = std::min(t, 0.5f);
    float x = from.x + (to.x - from.x) * (tt / 0.5f);
    o->setPosition({x, flightY(tt, from.y, to.y), from.z});
    o->setRotation(o->rotation() + 10);
    co_await engine::nextFrame();
  }
  e.destroy(piece.get());
}
}  // namespace

void mainscript::destroy(engine::GameObject* b) {
  if (!b) return;
  if (namedBall(*b)) b->setLayer(0);
  bounceCounter = 0;
  if (ball* bb = b->getComponent<ball>()) bb->setDestroyed(true);
  // If growUp reports false, nothing else will take the object away, so it is destroyed here after
  // a short delay.
  if (!b->sendMessage("growUp")) engine().destroy(b, 0.1f);
}

void mainscript::destroy(const BallList& balls) {
  bounceCounter = 0;
  for (const BallRef& ref : balls) {
    engine::GameObject* o = ref.get();
    if (!o) continue;
    if (namedBall(*o)) o->setLayer(0);
    // A ball already marked as destroyed is passed over, so it does not start falling a second
    // time.
    if (ball* b = o->getComponent<ball>(); b && !b->Destroyed()) b->StartFall(0);
  }
  CheckFreeChicken();
}

void mainscript::destroyAllballs() {
  if (Balls) {
    // The children are copied first, because destroying balls could change the list while it is
    // being walked. The centre piece is spared.
    BallList all;
    for (auto& child : Balls->children())
      if (!child->compareTag("centerball")) all.push_back(child.get());
    for (const BallRef& ref : all) destroy(ref.get());
  }
  CheckFreeChicken();
}

void mainscript::DestoryDeadSmoke() {
  // self is a parameter and not a capture because the lambda is a temporary: a coroutine keeps
  // copies of its parameters, while captures would be gone by the time the wait ends.
  startRoutine([](mainscript* self) -> engine::Routine {
    co_await engine::wait(4.0);
    self->destorySmoke();
  }(this));
}

void mainscript::destorySmoke() {
  LevelData::SetLimitAmount(0);
  BallCreator::checking = false;
  if (auto* smoke = engine().find("DeadSmoke(Clone)")) engine().destroy(smoke);
}

void mainscript::CheckFreeChicken() {
  if (LevelData::mode == ModeGame::Rounded && GamePlay::GameStatus() == GameState::Playing)
    startRoutine(CheckFreeChickenCor());
}

engine::Routine mainscript::CheckFreeChickenCor() {
  co_await engine::nextFrame();
  GamePlay::setGameStatus(GameState::WaitForTarget2);
  // The board is judged three seconds later, so balls that go during the wait no longer count
  // against it.
  co_await engine::wait(3.0);
  engine::Engine& e = engine();
  bool free = true;
  if (engine::GameObject* container = e.find("-Ball")) {
    for (auto& child : container->children()) {
      // Children tagged Ball or centerball have no say. The first other child that is not gone
      // settles the answer, and without a "-Ball" container the piece counts as free.
      if (child->compareTag("Ball") || child->compareTag("centerball")) continue;
      if (!isGone(*child)) {
        free = false;
        break;
      }
    }
  }
  if (free) {
    if (engine::GameObject* centre = e.findWithTag("centerball")) {
      if (auto* sr = centre->getComponent<engine::SpriteRenderer>()) sr->sortingLayer = "UI layer";
      TargetCounter += 1;
      engine::Log::info("[Counter++][mainscript]");
      startRoutine(flyToIcon(e, centre));
    }
  } else {
    GetColorsInGame();
    // Play resumes only on this branch; once the piece is free, the status set above is left
    // standing.
    GamePlay::setGameStatus(GameState::Playing);
  }
}
