/*
 * Applies one boost to a ball and reports whether it was spent; boost_type is stored before any
 * check, so it changes even when the answer is 0.
 */
#include "ball/power/SetBoost.h"

#include "ball/DrawLine.h"
#include "ball/ball.h"
#include "ball/power/FiringRules.h"
#include "board/ColorBallScript.h"
#include "engine/core/Engine.h"
#include "play/mainscript.h"

int SetBoost(ball& b, int boostType) {
  b.boost_type = boostType;
  if (boostType == static_cast<int>(BallBoost::Aim)) {
    // BallCreator::checkRewardBoost sets this flag too, so an aim boost after that reward is not
    // spent.
    if (mainscript::aimstrongflag) return 0;
    mainscript::aimstrongflag = true;
    if (engine::GameObject* line = b.engine().find("Line"))
      if (auto* aim = line->getComponent<DrawLine>()) aim->EnableAimLineStrong();
    return 1;
  }
  const BallColor kind = BoostBallKind(boostType);
  if (kind == BallColor::none) return 1;
  if (b.ball_color == kind) return 0;
  if (auto* look = b.gameObject()->getComponent<ColorBallScript>()) look->SetColor(static_cast<int>(kind));
  return 1;
}
