#include "ball/AimRules.h"

#include <cmath>

#include "board/BallCreator.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"
#include "fx/ClickOverUI.h"

engine::Vec2 PointerWorld(engine::Engine& e) {
  engine::Vec2 screen = e.input().pointerPosition();
  if (auto* cam = engine::Camera::main(e)) return cam->screenToWorld(screen, e.input().screenSize());
  return screen;
}

bool PointerOverUI(engine::Engine& e) {
  const engine::Input& in = e.input();
  // The mouse question, the finger question and the click guard all test the one pointer position
  // against the same canvases here, so the first answer is all three: asking once lays the
  // interface out once a frame instead of three times.
  if (auto* events = e.system<engine::UiSystem>()) return events->isPointerOverUI(-1);
  const ClickOverUI* ui = ClickOverUI::Instance;
  return ui && in.touchCount() > 0 && ui->IsPointerOverUIObject(in.pointerPosition());
}

bool AimSteepEnough(engine::Vec2 launch, engine::Vec2 P, float ballHeight) {
  float dy = P.y - launch.y, dx = P.x - launch.x;
  if (!(dy > ballHeight * 0.01f)) return false;
  double degrees = dx == 0 ? 90.0 : std::atan(std::abs(static_cast<double>(dy) / dx)) * 180.0 / M_PI;
  // An aim meant at the limit itself comes out a hair above or below it after the float round trip
  // of the pointer: only an aim clearly steeper than the limit counts.
  constexpr double kAngleTolerance = 1e-3;
  return degrees > BallCreator::paopaozuixiaojiaodu + kAngleTolerance;
}

float AimAngle(engine::Vec2 launch, engine::Vec2 P) {
  return static_cast<float>(std::atan(static_cast<double>(P.x - launch.x) / (P.y - launch.y)) * 180.0 / M_PI);
}

engine::Vec2 AimPoint(engine::Vec2 launch, float angleDegrees, float distance) {
  double a = angleDegrees * M_PI / 180.0;
  return {static_cast<float>(launch.x + std::sin(a) * distance), static_cast<float>(launch.y + std::cos(a) * distance)};
}

ShotGrid BoardShotGrid(const BallCreator& creator, float leftWall, float rightWall) {
  ShotGrid g;
  g.ballradius = BallCreator::ballradius;
  g.cuowei = BallCreator::cuowei;
  g.baseX = creator.baseBubbleX();
  g.baseY = creator.baseBubbleY();
  g.leftWall = leftWall;
  g.rightWall = rightWall;
  g.columns = BallCreator::columns;
  g.maxRow = BallCreator::MAX_ROW;
  g.cellAt = [&creator](float py, float px, int& row, int& col) { creator.chooseBestYX(py, px, row, col); };
  g.occupied = [](int row, int col) { return BallCreator::GetBallObject(row, col) != nullptr; };
  return g;
}
