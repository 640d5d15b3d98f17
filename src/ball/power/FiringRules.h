#pragma once
// When and how the power balls fire: what a blast does to the balls it takes for each cause, the
// effect delay, the one-level chain reaction, the aim and power-ball boosts and the moves won or
// lost by minus and add marks.
#include <vector>

#include "level/BallColor.h"

// Why a power ball fires.
enum class FireCause {
  Shot,     // it is the ball that was shot
  Touched,  // a shot came to rest next to it
  Caught,   // it lies in the blast of a fired line, bomb or up shot
};

// What one firing does.
struct FireRule {
  bool setsShouldDestory = true;  // balls taken are popped even through their glass
  float effectDelay = 0;          // seconds before the effect shows
};

// The rule for a power kind (line, bomb, up) firing for a cause; shotKind is the kind of the ball
// that was shot. A line ball touched by a shot takes its row without breaking through glass.
FireRule FireRuleFor(BallColor kind, FireCause cause, BallColor shotKind);

// One ball of the match as the chain reaction sees it.
struct ChainCandidate {
  int id = 0;                            // the caller's own reference to the ball
  BallColor kind = BallColor::none;
  bool touchedByShot = false;            // one of the six neighbours of the shot's cell
  bool isShot = false;                   // the shot ball itself
};

// The balls of the match (as it stood before any of them fired) that fire in the chain reaction,
// in firing order: every line ball first, then every bomb, then every up ball, each pass in match
// order, leaving out the shot and the balls the shot touched. Balls that these blasts add do not
// fire in turn, so the reaction is one level deep. Nothing fires unless the shot was a line, bomb
// or up ball.
std::vector<int> ChainReactionOrder(BallColor shotKind, const std::vector<ChainCandidate>& match);

// The kinds of boost that can be spent on a launcher ball.
enum class BallBoost { Aim = 0, SwitchBalls = 1, ColorBall = 2, BombBall = 3, LineBall = 4, UpBall = 5 };

// The kind a power-ball boost turns the launcher ball into; none for other boosts.
BallColor BoostBallKind(int boostType);

// The change of the move limit when marked balls pop together: -2 for each minus mark, +2 for
// each add mark.
int MoveChangeFor(int minusMarks, int addMarks);
