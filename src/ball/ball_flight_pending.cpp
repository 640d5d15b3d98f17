// Stand-in for the shot flight until it is written: a launcher ball does nothing on release.
#include "ball/ball.h"
#include "ball/bouncer.h"
#include "board/Grid.h"

void ball::update() {}

engine::Routine ball::PushEffect() { co_return; }

void ball::PlayHitAnim(engine::Vec3, BallList&) {}

void ball::PlayHitAnimCorStart(engine::Vec3, float, BallList&) {}

void bouncer::awake() {
  onMessage("newBall", [this] { newBall(); });
}

void bouncer::newBall() {
  if (auto* b = gameObject()->getComponent<ball>()) b->newBall = true;
  Grid::waitForAnim = false;
}
