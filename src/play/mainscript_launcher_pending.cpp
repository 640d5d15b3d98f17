// Stand-in for the launcher slots until they are written: the empty launcher and second slot get a ball.
#include "ball/ball.h"
#include "board/BallCreator.h"
#include "board/Grid.h"
#include "level/LevelData.h"
#include "play/mainscript.h"

namespace {
// An occupied slot is left as it is, so the refill calls below can be repeated without stacking
// balls.
void fill(mainscript& m, engine::GameObject* slot, bool launcher) {
  Grid* g = mainscript::SlotOf(slot);
  if (!g || g->Busy()) return;
  engine::GameObject* b = m.createFirstBall(slot->position());
  if (!b) return;
  g->setBusy(b);
  if (auto* bb = b->getComponent<ball>()) bb->newBall = launcher;
}
}  // namespace

// The launcher comes first: a limit of 1 fills it alone, 2 or more fills the second slot as well.
// The third slot is never filled here.
void mainscript::prepareNextBubbles(bool) {
  if (LevelData::LimitAmount() > 0) fill(*this, boxCatapult, true);
  if (LevelData::LimitAmount() > 1) fill(*this, boxSecond, false);
}

engine::Routine mainscript::NextBubblesCor(bool animflag) {
  // The work is done in a plain call with no waiting in between; the co_return is what makes this
  // function a coroutine, as its return type demands.
  prepareNextBubbles(animflag);
  co_return;
}

engine::Routine mainscript::TwoToOne(bool) { co_return; }

void mainscript::handleAddNewBalls(bool animflag) { prepareNextBubbles(animflag); }

engine::Routine mainscript::HandleAddNewBallsCor(bool animflag) {
  prepareNextBubbles(animflag);
  co_return;
}

void mainscript::EnableThirdBall() {
  if (lanzibu) lanzibu->setActive(false);
}

void mainscript::SwitchBalls(bool) {}

engine::Routine mainscript::SwitchCor(bool) { co_return; }

void mainscript::ShootOne() {
  if (Grid* g = SlotOf(boxCatapult)) {
    if (auto* b = g->Busy())
      if (auto* bb = b->getComponent<ball>()) bb->newBall = false;
    // The slot is cleared even if it held nothing, and the ball itself is not destroyed.
    g->setBusy(nullptr);
  }
}

void mainscript::forNextShoot() {
  newBall = nullptr;
  newBall2 = nullptr;
}
