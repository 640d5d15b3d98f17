/*
 * Decides from kinds and causes alone, without touching the board, how one power ball fires, which
 * matched balls follow it, what a boost makes and how the move limit shifts. Both the chain and
 * the delay of a touched ball depend on the shot itself being a line, bomb or up ball.
 */
#include "ball/power/FiringRules.h"

#include "board/BallCreator.h"

namespace {
bool firesAtOnce(BallColor k) { return k == BallColor::line || k == BallColor::bomb || k == BallColor::up; }
}  // namespace

FireRule FireRuleFor(BallColor kind, FireCause cause, BallColor shotKind) {
  FireRule rule;
  switch (cause) {
    case FireCause::Shot:
      rule.effectDelay = 0;
      break;
    case FireCause::Touched:
      rule.setsShouldDestory = kind != BallColor::line;
      rule.effectDelay = firesAtOnce(shotKind) ? BallCreator::daojudiejiadelaytime : 0;
      break;
    case FireCause::Caught:
      rule.effectDelay = BallCreator::daojudiejiadelaytime;
      break;
  }
  return rule;
}

std::vector<int> ChainReactionOrder(BallColor shotKind, const std::vector<ChainCandidate>& match) {
  std::vector<int> out;
  if (!firesAtOnce(shotKind)) return out;
  for (BallColor pass : {BallColor::line, BallColor::bomb, BallColor::up})
    for (const ChainCandidate& c : match)
      if (!c.isShot && !c.touchedByShot && c.kind == pass) out.push_back(c.id);
  return out;
}

BallColor BoostBallKind(int boostType) {
  switch (static_cast<BallBoost>(boostType)) {
    case BallBoost::ColorBall: return BallColor::color;
    case BallBoost::BombBall: return BallColor::bomb;
    case BallBoost::LineBall: return BallColor::line;
    case BallBoost::UpBall: return BallColor::up;
    default: return BallColor::none;
  }
}

// One minus and three add marks give 6 - 2 = 4.
int MoveChangeFor(int minusMarks, int addMarks) { return 2 * addMarks - 2 * minusMarks; }
