#include "bot/AimOptions.h"

#include <cmath>

#include "ball/AimRules.h"
#include "ball/ShotPath.h"
#include "ball/ball.h"
#include "board/BallCreator.h"
#include "board/Grid.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "fx/ClickOverUI.h"
#include "play/mainscript.h"

namespace {
engine::GameObject* ballIn(engine::GameObject* slotObject) {
  Grid* slot = slotObject ? mainscript::SlotOf(slotObject) : nullptr;
  return slot ? slot->Busy() : nullptr;
}

engine::Vec2 launcherPoint() {
  mainscript* m = mainscript::Instance;
  return m && m->boxCatapult ? m->boxCatapult->position().xy() : engine::Vec2{};
}
}  // namespace

engine::GameObject* LauncherBall() {
  mainscript* m = mainscript::Instance;
  return m ? ballIn(m->boxCatapult) : nullptr;
}

engine::GameObject* SecondBall() {
  mainscript* m = mainscript::Instance;
  return m ? ballIn(m->boxSecond) : nullptr;
}

std::vector<float> AimSweep(float step, float limit) {
  std::vector<float> out;
  int n = static_cast<int>(std::floor(limit / step + 1e-4f));
  for (int i = -n; i <= n; ++i) out.push_back(static_cast<float>(i) * step);
  return out;
}

engine::Vec2 AimScreenPoint(engine::Engine& e, float angle) {
  engine::Vec2 P = AimPoint(launcherPoint(), angle, kBotAimDistance);
  auto* cam = engine::Camera::main(e);
  return cam ? cam->worldToScreen(P, e.input().screenSize()) : P;
}

bool AimAt(engine::Engine& e, float angle, AimOption& out) {
  BallCreator* creator = BallCreator::Instance;
  engine::GameObject* o = LauncherBall();
  ball* b = o ? o->getComponent<ball>() : nullptr;
  if (!creator || !b) return false;
  engine::Vec2 screen = AimScreenPoint(e, angle);
  // The world point the game reads back from the pointer.
  auto* cam = engine::Camera::main(e);
  engine::Vec2 P = cam ? cam->screenToWorld(screen, e.input().screenSize()) : screen;
  if (!AimSteepEnough(launcherPoint(), P, ball::ballHeight())) return false;
  if (ClickOverUI::Instance && ClickOverUI::Instance->IsPointerOverUIObject(screen)) return false;
  ShotPathResult path =
      TraceShotPath(BoardShotGrid(*creator, b->leftBorder, b->rightBorder), o->position().xy(), P, kNoReboundLimit);
  if (!path.landed()) return false;
  out.angle = angle;
  out.screen = screen;
  out.row = path.row;
  out.col = path.col;
  return true;
}

std::vector<AimOption> AimOptions(engine::Engine& e, const std::vector<float>& angles) {
  std::vector<AimOption> out;
  out.reserve(angles.size());
  AimOption a;
  for (float angle : angles)
    if (AimAt(e, angle, a)) out.push_back(a);
  return out;
}
