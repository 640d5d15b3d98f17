// Balls leaving the board other than by popping: falling under gravity, the throw after a win, and
// the flight of a freed target to the target icon.
#include <cmath>

#include "ball/DrawLine.h"
#include "ball/ObstacleHooks.h"
#include "ball/ball.h"
#include "board/BallCreator.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "fx/SoundBase.h"
#include "level/LevelData.h"
#include "play/GameObjects.h"
#include "play/mainscript.h"
#include "play/targets/FlightCurve.h"
#include "play/targets/TargetRules.h"
#include "ball/PopEffects.h"

namespace {
// A falling ball this far below the bottom of the view has left the screen.
constexpr float kBelowScreen = 2;

// Modes whose targets leave the board by flying to the icon. Vertical is absent because its
// targets leave a star behind and then fall like other balls.
bool flyingTargetMode() {
  ModeGame m = LevelData::mode;
  return m == ModeGame::Animals || m == ModeGame::Food || m == ModeGame::Boss;
}

// Read again by leaveScreen() on each frame, so the limit follows a moving camera. With no main
// camera the bottom counts as -10, which puts the removal height at -12.
float viewBottom(engine::Engine& e) {
  if (auto* cam = engine::Camera::main(e)) {
    engine::Rect v = cam->viewRect(e.input().screenSize());
    return v.y;
  }
  return -10;
}

// Holds the ball through a BallRef and looks it up on each frame, so the loop simply ends if
// something else destroys the ball first.
engine::Routine leaveScreen(ball& self) {
  engine::Engine& e = self.engine();
  BallRef me(self.gameObject());
  while (engine::GameObject* o = me.get()) {
    if (o->position().y < viewBottom(e) - kBelowScreen) {
      e.destroy(o);
      co_return;
    }
    co_await engine::nextFrame();
  }
}
}  // namespace

// The argument picks the kind of exit more than it sets a delay. Above 999 the ball is thrown
// upwards, as after a win; below 100 a target in a flying mode goes to the icon after that many
// seconds; otherwise the ball drops at once. So 0.1 sends a food target to the icon after 0.1 s,
// while 1000 throws that same target.
void ball::StartFall(float delaytime) {
  engine::Engine& e = engine();
  engine::GameObject* o = gameObject();
  setEnabled(false);
  if (isTarget) {
    if (LevelData::mode == ModeGame::Vertical) {
      SpawnTargetStar(e, o->position(), BallCreator::scalerate);
    } else if (flyingTargetMode() && delaytime < 100) {
      // Returns before any physics is set up, because the flight places the ball by curves and
      // destroys it itself.
      FlyToTarget(delaytime);
      return;
    }
  }
  setTarget = false;
  o->setParent(nullptr, true);
  o->setLayer(13);
  o->setTag("Ball");
  auto* rb = o->getComponent<engine::Rigidbody2D>();
  // attach() removes the body when a shot joins the grid, so such a ball needs a new one here.
  if (!rb) rb = o->addComponent<engine::Rigidbody2D>();
  rb->setBodyType(engine::BodyType::Dynamic);
  rb->setGravityScale(1);
  rb->fixedRotation = false;
  engine::Vec2 v = rb->velocity();
  if (delaytime > 999) {
    float u1 = e.random().range(0.0f, 1.0f), u2 = e.random().range(0.0f, 1.0f), u3 = e.random().range(0.0f, 1.0f);
    // Sideways speed is 2 to 6 either way and the upward push is 10 to 30. With u1 = 0.25, u2 =
    // 0.8 and u3 = 0.5, a resting ball leaves at (3, 20).
    float vx = (u1 + 0.5f) * 4 * (u2 > 0.5f ? 1 : -1);
    v = {v.x + vx, v.y + (u3 + 0.5f) * 20};
    rb->setVelocity(v);
    DrawLine::fasheangle = static_cast<float>(std::atan(v.x / v.y) * 180.0 / M_PI);
    // Enabled again because update() must watch the thrown ball and award its 500 points once it
    // starts to come down.
    setEnabled(true);
    leftball = true;
  } else {
    rb->setVelocity({v.x + static_cast<float>(e.random().range(-2, 2)), v.y});
  }
  auto colliders = o->getComponents<engine::CircleCollider2D>();
  if (!colliders.empty()) {
    colliders[0]->setEnabled(true);
    colliders[0]->setTrigger(false);
    // The division cancels the ball's own scale, leaving a radius of 0.45 ballradius in the world.
    colliders[0]->setRadius(BallCreator::ballradius * 0.45f / BallCreator::scalerate);
  }
  // pushLeg() stops on this flag; otherwise a running ripple would keep overwriting the position
  // of the falling ball.
  falling = true;
  startRoutine(leaveScreen(*this));
}

void ball::PushBallAFterWin() {
  auto colliders = gameObject()->getComponents<engine::CircleCollider2D>();
  float radii[2] = {BallCreator::colliderradius * BallCreator::ballradius / BallCreator::scalerate,
                    BallCreator::colliderradius2 * BallCreator::ballradius / BallCreator::scalerate};
  for (size_t i = 0; i < colliders.size() && i < 2; ++i) {
    colliders[i]->offset = {0, 0.02f};
    colliders[i]->setRadius(radii[i]);
  }
  // Keeps update() from treating a tap as a shot from this ball while it waits. StartFall() clears
  // it again.
  setTarget = true;
  startTime = static_cast<float>(engine().time().time);
  target = {};
  // The ball is passed as a parameter because a coroutine keeps its parameters, while captures
  // would die with the temporary lambda.
  startRoutine([](ball* self) -> engine::Routine {
    co_await engine::wait(BallCreator::changespeed);
    self->StartFall(1000);
  }(this));
}

void ball::FlyToTarget(float delaytime) { startRoutine(FlyToTargetCor(delaytime)); }

engine::Routine ball::FlyToTargetCor(float delaytime) {
  engine::Engine& e = engine();
  // Off the grid before the wait, so that match and drop walks no longer find the ball during the
  // delay.
  ResetFlagOnBoard(gameObject());
  notconsider = true;
  if (delaytime > 0) co_await engine::wait(delaytime);
  engine::GameObject* o = gameObject();
  isTarget = false;
  int kind = static_cast<int>(ball_color);
  auto* sr = o->getComponent<engine::SpriteRenderer>();
  if (kind >= 8 && kind <= 12)
    ShowBareAnimal(*this);
  else if (kind == static_cast<int>(BallColor::food) && sr)
    sr->sprite = foodnotinbubble;
  else if (kind == static_cast<int>(BallColor::boss) && sr)
    sr->sprite = bossnotinbubble;
  if (sr) {
    sr->sortingLayer = "UI layer";
    sr->orderInLayer = 100;
    sr->visible = true;
  }
  engine::GameObject* icon = FindAny(e, "Target_Icon");
  if (!icon) icon = FindAny(e, "Canvas/Target_Icon");
  engine::Vec3 from = o->position();
  engine::Vec3 to = icon ? TargetIconWorldPosition(e, icon) : engine::Vec3{from.x, from.y + 6, 0};
  mainscript* m = mainscript::Instance;
  // Counted before the flight starts, so the tally does not wait for the animation.
  if (m) CountFlownTarget(*m);
  SoundBase* sb = SoundBase::Instance;
  if (kind >= 7 && kind <= 13) {
    if (sb) sb->Play(kind == 13 ? sb->newfood : sb->newanimal);
    if (m) m->PopupScore(500, from);
    if (kind <= 12) StartBabyLanding(*this);
  } else if (kind == static_cast<int>(BallColor::boss)) {
    if (sb) sb->Play(sb->newboss);
    if (m) m->PopupScore(5000, from);
  }
  MamaLaugh(e);

  engine::Vec3 s0 = o->localScale();
  // The ball dips by 1 until 0.2 s, then reaches the icon at 0.5 s. A scale of 0.4 swells to 1.2
  // at 0.25 s and shrinks to 0.2 on arrival.
  const FlightCurve xs{{0, from.x}, {0.5f, to.x}};
  const FlightCurve ys{{0, from.y}, {0.2f, from.y - 1}, {0.5f, to.y}};
  const FlightCurve ss{{0, s0.x}, {0.25f, 3 * s0.x}, {0.5f, 0.5f * s0.x}};
  double start = e.time().time;
  while (true) {
    float t = static_cast<float>(e.time().time - start);
    if (t >= 0.6f) break;
    o->setPosition({xs.evaluate(t), ys.evaluate(t), 0});
    float s = ss.evaluate(t);
    o->setLocalScale({s, s, 1});
    co_await engine::nextFrame();
  }
  e.destroy(o);
}
