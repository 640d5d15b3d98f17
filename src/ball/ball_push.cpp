// The push ripple: the balls around an arriving shot wobble outwards and back, up to 50 of them.
#include <algorithm>
#include <optional>

#include "ball/ball.h"
#include "board/BallCreator.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsComponents.h"
#include "play/mainscript.h"

namespace {
// The layer of board balls, which the ripple looks for.
constexpr int kBallLayer = 9;
// Bounds the recursive spread between PlayHitAnim() and PlayHitAnimCorStart() on a crowded board.
constexpr size_t kMaxPushed = 50;

bool inTable(const BallList& table, engine::GameObject* o) {
  return std::any_of(table.begin(), table.end(), [o](const BallRef& r) { return r.get() == o; });
}

bool emptyOrOutside(int row, int col) {
  return BallCreator::GetBallObject(row, col) == nullptr;
}

// Moves a ball's local position from a to b at the push speed; false when the ball fell or went.
engine::Routine pushLeg(engine::Engine& e, BallRef self, engine::Vec3 a, engine::Vec3 b, float force, bool* ok) {
  double start = e.time().time;
  while (true) {
    // Looked up anew each frame, because the ball can be destroyed between two frames of the leg.
    engine::GameObject* o = self.get();
    ball* bb = o ? o->getComponent<ball>() : nullptr;
    if (!bb || bb->falling) {
      *ok = false;
      co_return;
    }
    // A stronger push is also a quicker one: force 2 finishes the leg in 0.1 s, force 1 in 0.2 s.
    float t = std::clamp(static_cast<float>((e.time().time - start) * force * 5), 0.0f, 1.0f);
    o->setLocalPosition(engine::Vec3::lerp(a, b, t));
    if (t >= 1) co_return;
    co_await engine::nextFrame();
  }
}

// The flag and the table entry are set before the first wait, so the spreading recursion sees this
// ball as taken and does not start it twice.
engine::Routine pushRoutine(ball& self, engine::Vec3 impact, float force, BallList& table) {
  self.animStarted = true;
  table.push_back(self.gameObject());
  if (self.gameObject()->compareTag("centerball")) co_return;
  engine::Engine& e = self.engine();
  BallRef me(self.gameObject());
  co_await engine::nextPhysicsStep();
  engine::GameObject* o = me.get();
  // The grandparent's rotation is needed below, so a ball without one is left where it is.
  if (!o || !o->parent() || !o->parent()->parent()) {
    if (o) self.animStarted = false;
    co_return;
  }
  float dist = engine::Vec3::distance(o->position(), impact);
  if (dist <= 0.00001f) {
    self.animStarted = false;
    co_return;
  }
  // Nearer balls are pushed harder. From a base of 0.15, a ball at distance 0.5 gets 2.15 and
  // moves out by 0.215; one at distance 2 gets 0.65 and moves 0.065. The check above keeps the
  // division away from zero.
  force += 1 / dist;
  engine::Vec2 d = (o->position() - impact).xy();
  // The push is applied to the local position, so its world direction is first turned back by the
  // board's rotation. On a board turned by 90 degrees, (1, 0) becomes (0, -1).
  d = engine::rotateDeg(d, -o->parent()->parent()->rotation());
  engine::Vec2 dir = d.length() <= 0.00001f ? engine::Vec2{} : d.normalized();
  engine::Vec3 S = o->localPosition();
  engine::Vec3 out = S + engine::Vec3{dir.x, dir.y, 0} * (force / 10);
  bool ok = true;
  co_await pushLeg(e, me, S, out, force, &ok);
  if (ok && me.get()) co_await pushLeg(e, me, me->localPosition(), S, force, &ok);
  if ((o = me.get())) {
    // Sets the exact rest position so that repeated ripples add up no drift. A ball that began to
    // fall is left to its own movement.
    if (ok) o->setLocalPosition(S);
    self.animStarted = false;
  }
}
}  // namespace

engine::Routine ball::PushEffect() {
  mainscript* m = mainscript::Instance;
  if (!m) co_return;
  m->animTable.clear();
  int r = layout_row, c = layout_col;
  // In the top row with nothing at either side or in the two cells below, the shot has no ball to
  // bounce off. The impact is then placed half a ballradius above it, so it dips and returns.
  bool alone = r == 0 && emptyOrOutside(r, c - 1) && emptyOrOutside(r, c + 1) && emptyOrOutside(1, c - 1) &&
               emptyOrOutside(1, c);
  engine::Vec3 p = gameObject()->position();
  {
    // The ripple spreads at once and moves nothing until its routines' first waits: its overlap
    // queries all see the board of its first one.
    std::optional<engine::PhysicsSystem::HeldSync> held;
    if (auto* physics = engine::PhysicsSystem::of(engine())) held.emplace(*physics);
    if (alone)
      PlayHitAnimCorStart({p.x, p.y + BallCreator::ballradius * 0.5f, p.z}, 0, m->animTable);
    else
      PlayHitAnim(p, m->animTable);
  }
  co_await engine::wait(0.1);
}

void ball::PlayHitAnim(engine::Vec3 newBallPos, BallList& animTable) {
  auto* physics = engine::PhysicsSystem::of(engine());
  if (!physics) return;
  std::vector<engine::Collider2D*> found = physics->overlapCircleAll(
      gameObject()->position().xy(), BallCreator::ballradius * 0.75f, 1u << kBallLayer);
  engine::GameObject* first = nullptr;
  for (engine::Collider2D* c : found) {
    engine::GameObject* o = c->gameObject();
    ball* other = o ? o->getComponent<ball>() : nullptr;
    if (!other || o == gameObject()) continue;
    if (!first) first = o;
    if (inTable(animTable, o) || animTable.size() >= kMaxPushed) continue;
    other->PlayHitAnimCorStart(newBallPos, 0.15f, animTable);
  }
  // A ball reached by the spread is in the table by now, so this serves the shot that began the
  // ripple: it recoils from the first neighbour found.
  if (first && !inTable(animTable, gameObject()) && animTable.size() < kMaxPushed)
    PlayHitAnimCorStart(first->position(), 0, animTable);
}

void ball::PlayHitAnimCorStart(engine::Vec3 newBallPos, float force, BallList& animTable) {
  // A ball still wobbling must not start again, as its displaced position would be taken for its
  // rest position.
  if (animStarted) return;
  startRoutine(pushRoutine(*this, newBallPos, force, animTable));
  PlayHitAnim(newBallPos, animTable);
}
