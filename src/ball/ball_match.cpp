// The board walks of the shot resolution: neighbours, the match walk and the drop detection.
#include "ball/BoardRules.h"
#include "ball/ball.h"
#include "board/BallCreator.h"
#include "play/mainscript.h"

namespace {
ball* ballOf(engine::GameObject* o) { return o ? o->getComponent<ball>() : nullptr; }
}  // namespace

// The leading :: selects the free function; without it the member would call itself without end.
bool ball::BubbleWithSameColor(BallColor bc1, BallColor bc2) { return ::BubbleWithSameColor(bc1, bc2); }

bool ball::IsBubbleWithColor(BallColor bc) { return ::IsBubbleWithColor(bc); }

bool ball::isDeadBall(engine::GameObject* go) { return go && go->compareTag("dead"); }

// The result goes into a shared list that the next call overwrites, so a caller that needs it for
// longer must copy it, as checkTheShoot() does.
void ball::GetSixConnectedBubbles(engine::GameObject* bub) {
  BallList& out = BallCreator::sixConnectedBubbles;
  out.clear();
  ball* b = ballOf(bub);
  if (!b) return;
  for (auto [r, c] : NeighbourCells(b->layout_row, b->layout_col))
    if (engine::GameObject* o = BallCreator::GetBallObject(r, c)) out.push_back(o);
}

bool ball::hasBubbleAroundMe(int buby, int bubx) {
  for (auto [r, c] : NeighbourCells(buby, bubx))
    if (BallCreator::GetBallObject(r, c)) return true;
  return false;
}

// Flood fill by recursion. A ball is marked walked before its colour is tested, so one refused for
// this colour is refused for the next as well until the flags are cleared. Chained balls end the
// walk, and a ball of kind color joins whatever mid is.
void ball::findMatchedBubbles(engine::GameObject* bub, BallColor mid) {
  ball* b = ballOf(bub);
  if (!b || b->walked) return;
  b->walked = true;
  if (b->chainBall || (b->ball_color != BallColor::color && !::BubbleWithSameColor(b->ball_color, mid))) return;
  BallCreator::connectedMatchBubbles.push_back(bub);
  for (auto [r, c] : NeighbourCells(b->layout_row, b->layout_col))
    findMatchedBubbles(BallCreator::GetBallObject(r, c), mid);
}

void ball::findConnectedBubbles(engine::GameObject* bub) {
  ball* b = ballOf(bub);
  if (!b || b->walked) return;
  b->walked = true;
  BallCreator::forFindConnectes.push_back(bub);
  for (auto [r, c] : NeighbourCells(b->layout_row, b->layout_col))
    findConnectedBubbles(BallCreator::GetBallObject(r, c));
}

// Expects the matched balls to be off the board already. They keep their layout_row and
// layout_col, so their old neighbours can still be found, and only those can have lost their
// support.
void ball::checkDroppedBubbles(engine::GameObject*) {
  for (const BallRef& ref : BallCreator::allBubbles)
    if (ball* b = ballOf(ref.get())) b->walked = false;
  BallList candidates;
  for (const BallRef& ref : BallCreator::connectedMatchBubbles) {
    GetSixConnectedBubbles(ref.get());
    for (const BallRef& n : BallCreator::sixConnectedBubbles)
      if (!mainscript::findInArray(candidates, n.get())) candidates.push_back(n);
  }
  for (const BallRef& ref : candidates) {
    ball* b = ballOf(ref.get());
    // A walked candidate already belongs to an earlier group, so no group is recorded twice.
    if (!b || b->walked) continue;
    BallCreator::forFindConnectes.clear();
    findConnectedBubbles(ref.get());
    if (!BallCreator::forFindConnectes.empty()) BallCreator::connectedBubbles.push_back(BallCreator::forFindConnectes);
  }
  for (const BallList& group : BallCreator::connectedBubbles) {
    // Row 0 is what holds a group up: one left in rows 4 and 5 only is dropped, while one that
    // reaches row 0 anywhere stays whole.
    bool held = false;
    for (const BallRef& ref : group)
      if (ball* b = ballOf(ref.get()); b && b->layout_row == 0) held = true;
    if (!held)
      for (const BallRef& ref : group) BallCreator::droppedBubbles.push_back(ref);
  }
}
