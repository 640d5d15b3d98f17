// Stand-in for the shot resolution until it is written: no matching; a ball told to fall leaves.
#include "ball/ball.h"
#include "engine/core/Engine.h"

engine::Routine ball::checkTheShoot() { co_return; }

void ball::GetSixConnectedBubbles(engine::GameObject*) {}

bool ball::BubbleWithSameColor(BallColor bc1, BallColor bc2) { return bc1 == bc2; }

// Kinds 1..5 and 8..12 count as coloured, the same two ranges IceColorFor turns into a colour; 6,
// 7 and the closed kinds from 28 up give false.
bool ball::IsBubbleWithColor(BallColor bc) {
  int c = static_cast<int>(bc);
  return (c >= 1 && c <= 5) || (c >= 8 && c <= 12);
}

void ball::findMatchedBubbles(engine::GameObject*, BallColor) {}

void ball::findConnectedBubbles(engine::GameObject*) {}

void ball::checkDroppedBubbles(engine::GameObject*) {}

bool ball::hasBubbleAroundMe(int, int) { return false; }

void ball::destroy(const BallList&, float) {}

void ball::DestroySingle(engine::GameObject*, float) {}

void ball::ResetFlagOnBoard(engine::GameObject*) {}

void ball::StartFall(float delaytime) {
  // Both flags go up at once while the object lives on for delaytime + 0.5 s: with 0.2 the ball is
  // still there, already marked, for 0.7 s.
  falling = true;
  notconsider = true;
  engine().destroy(gameObject(), delaytime + 0.5f);
}

void ball::PushBallAFterWin() { engine().destroy(gameObject(), 0.5f); }

void ball::FlyToTarget(float) {}

bool ball::isDeadBall(engine::GameObject* go) { return go && go->compareTag("dead"); }
