// Popping: taking balls off the board, the staggered pops with the group and combo bonus, and the
// pop animation of one ball.
#include <algorithm>
#include <string_view>

#include "ball/BoardRules.h"
#include "ball/PopEffects.h"
#include "ball/ball.h"
#include "board/BallCreator.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsComponents.h"
#include "fx/SoundBase.h"
#include "level/LevelData.h"
#include "play/mainscript.h"

namespace {
ball* ballOf(engine::GameObject* o) { return o ? o->getComponent<ball>() : nullptr; }
bool namedBall(const engine::GameObject& o) { return std::string_view(o.name()).starts_with("ball"); }
}  // namespace

// The cell is emptied only if it still holds this ball, so a late or repeated call cannot remove a
// ball that has since taken the place. The ball's own row and column stay as they were, which
// checkDroppedBubbles() relies on.
void ball::ResetFlagOnBoard(engine::GameObject* bub) {
  ball* b = ballOf(bub);
  if (!b) return;
  int r = b->layout_row, c = b->layout_col;
  if (r >= 0 && r < BallCreator::MAX_ROW && c >= 0 && c < BallCreator::columns &&
      BallCreator::_board[r][c].get() == bub)
    BallCreator::_board[r][c] = nullptr;
  auto& all = BallCreator::allBubbles;
  all.erase(std::remove_if(all.begin(), all.end(), [bub](const BallRef& x) { return x.get() == bub; }), all.end());
}

// The whole list leaves the board at once, before the first pop is shown, so a drop check made
// right after this call already sees the gaps.
void ball::destroy(const BallList& b, float speed) {
  for (const BallRef& ref : b) ResetFlagOnBoard(ref.get());
  BallList list;
  for (const BallRef& ref : b)
    if (!mainscript::findInArray(list, ref.get())) list.push_back(ref);
  mainscript* m = mainscript::Instance;
  if (m) m->bounceCounter = 0;

  int d = 0, n = 0;
  float sumX = 0;
  float lowestY = gameObject()->position().y, lowestZ = 0;
  for (const BallRef& ref : list) {
    engine::GameObject* o = ref.get();
    ball* bb = ballOf(o);
    // A ball that is already popping adds neither to the group bonus nor to the stagger.
    if (!bb || bb->popStarted) continue;
    if (namedBall(*o)) o->setLayer(0);
    int kind = static_cast<int>(bb->ball_color);
    if (kind >= 7 && kind <= 13) {
      bb->startRoutine(bb->growUpDelay(0));
    } else if (bb->normalexplode) {
      // With speed 0.05 the first three ordinary balls pop at 0, 0.05 and 0.1 s. Other kinds start
      // at once and leave the count d alone.
      bb->startRoutine(bb->growUpDelay(speed * d));
      d += 1;
    } else {
      bb->startRoutine(bb->growUpDelay(0));
    }
    n += 1;
    engine::Vec3 p = o->position();
    sumX += p.x;
    if (p.y < lowestY) {
      lowestY = p.y;
      lowestZ = p.z;
    }
  }
  int total = GroupBonus(n) + (m ? ComboBonus(m->ComboCount()) : 0);
  if (total > 0 && n > 0 && m) {
    // The bonus appears at the mean x of the group, one ballradius below its lowest ball: balls at
    // x 1, 2 and 3 put it at 2.
    engine::Vec3 at{sumX / n, lowestY - BallCreator::ballradius, lowestZ};
    // Capped at ten pops, so a large group does not hold the bonus back: 14 balls at speed 0.05
    // show it after 0.5 s.
    float delay = speed * std::min(d, 10);
    startRoutine([](float delay, int total, engine::Vec3 at) -> engine::Routine {
      co_await engine::wait(delay);
      if (mainscript* m = mainscript::Instance) m->PopupBonusScore(total, at);
    }(delay, total, at));
  }
}

void ball::DestroySingle(engine::GameObject* obj, float) {
  ResetFlagOnBoard(obj);
  mainscript* m = mainscript::Instance;
  if (m) m->bounceCounter = 0;
  ball* b = ballOf(obj);
  if (!b) return;
  if (namedBall(*obj)) obj->setLayer(0);
  // Read before explode() is started, since that sets popStarted; a second call on the same ball
  // then scores nothing.
  bool first = !b->popStarted;
  b->startRoutine(b->explode());
  if (first && m) m->PopupScore(10, gameObject()->position());
}

engine::Routine ball::growUpDelay(float t) {
  if (t > 0) co_await engine::wait(t);
  // Something else may have popped the ball during the wait. explode() would refuse a second pop
  // by itself, but the 10 points below would still be given again.
  if (popStarted) co_return;
  startRoutine(explode());
  co_await engine::wait(0.3);
  if (!isTarget)
    if (mainscript* m = mainscript::Instance) m->PopupScore(10, gameObject()->position());
}

engine::Routine ball::explode() {
  if (popStarted) co_return;
  popStarted = true;
  engine::Engine& e = engine();
  engine::GameObject* o = gameObject();
  notconsider = true;
  for (auto* c : o->getComponents<engine::CircleCollider2D>()) c->setEnabled(false);
  BallRef self(o);
  // A popped top-row target leaves its star behind and goes like any popped ball; the targets of
  // the other modes fly on to the target icon.
  bool stays = isTarget && LevelData::mode != ModeGame::Vertical;
  if (!stays) {
    e.tweens().delayedCall(0.25f, [self] {
      if (ball* b = ballOf(self.get())) b->setDestroyed(true);
    });
  }
  if (engine::GameObject* mark = o->find("Effect")) e.destroy(mark);

  engine::Vec3 from = o->localScale();
  engine::Vec3 to = from * 1.2f;
  double grown = 0;
  while (grown < 0.1) {
    // Growth adds up frame time only while unpaused, so a pause freezes the pop halfway. After
    // 0.04 s t is 0.4 and the ball stands at 1.08 times its size.
    if (!isPaused) grown += e.time().deltaTime;
    float t = static_cast<float>(std::min(grown / 0.1, 1.0));
    o->setLocalScale(engine::Vec3::lerp(from, {to.x, to.y, from.z}, t));
    if (grown >= 0.1) break;
    co_await engine::nextFrame();
  }
  SpawnPopFlash(e, o->position(), BallCreator::scalerate);
  if (SoundBase* s = SoundBase::Instance) s->Play(s->newclear);
  if (LevelData::mode == ModeGame::Vertical && isTarget) SpawnTargetStar(e, o->position(), BallCreator::scalerate);
  if (!stays) e.destroy(o, 1.0f);
}
