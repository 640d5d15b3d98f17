/*
 * Passes requests of the shot resolution on to the power ball rules and translates between their
 * types. ChainReaction reduces the match to plain candidates, leaves the choice and order to
 * ChainReactionOrder, and turns the returned indices back into objects.
 */
#include "ball/PowerBallHooks.h"

#include <algorithm>

#include "ball/ball.h"
#include "ball/power/BlastCells.h"
#include "ball/power/FiringRules.h"
#include "ball/power/MoveChange.h"
#include "ball/power/PowerBlasts.h"

// GetMinusEffect, GetAddEffect and ShowMinusAddEffect are the move change of ball/power/MoveChange.cpp.

std::vector<std::pair<int, int>> BombBlastCells(int r, int c) { return BombCells(r, c); }

std::vector<std::pair<int, int>> UpBlastCells(int r, int c) { return UpCells(r, c); }

void FirePowerBall(ball& power, BlastCause cause, BallColor shotKind) {
  // The cause left over, Chained, becomes Caught.
  const FireCause why = cause == BlastCause::Shot      ? FireCause::Shot
                        : cause == BlastCause::Touched ? FireCause::Touched
                                                       : FireCause::Caught;
  FirePowerBallBlast(power, why, shotKind);
}

std::vector<engine::GameObject*> ChainReaction(BallColor shotKind, engine::GameObject* shot,
                                               const std::vector<engine::GameObject*>& match,
                                               const std::vector<engine::GameObject*>& touched) {
  std::vector<ChainCandidate> candidates;
  for (size_t i = 0; i < match.size(); ++i) {
    ball* b = match[i] ? match[i]->getComponent<ball>() : nullptr;
    if (!b) continue;
    bool beside = std::find(touched.begin(), touched.end(), match[i]) != touched.end();
    // The index kept is the place in match, not in candidates, so skipped entries shift nothing:
    // with match {A, null, C}, C is the second candidate but carries 2, and match[2] finds it
    // again below.
    candidates.push_back({static_cast<int>(i), b->ball_color, beside, match[i] == shot});
  }
  std::vector<engine::GameObject*> order;
  for (int i : ChainReactionOrder(shotKind, candidates)) order.push_back(match[static_cast<size_t>(i)]);
  return order;
}

int MoveChangeOfMarks(int minusMarks, int addMarks) { return MoveChangeFor(minusMarks, addMarks); }
