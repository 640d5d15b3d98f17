// The launcher ball: release and fire, the flight along the traced path, and joining the grid.
#include <algorithm>
#include <memory>

#include "ball/AimRules.h"
#include "ball/DrawLine.h"
#include "ball/ShotPath.h"
#include "ball/ball.h"
#include "board/BallCreator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/UiSystem.h"
#include "fx/SoundBase.h"
#include "level/LevelData.h"
#include "play/GameObjects.h"
#include "play/GamePlay.h"
#include "play/PlayServices.h"
#include "play/mainscript.h"

namespace {
void play(engine::AudioClip SoundBase::*clip) {
  if (SoundBase* s = SoundBase::Instance) s->Play(s->*clip);
}

// The particle trail of a ball in flight: a child made from the trail template the first time the ball
// is fired.
void setTrail(ball& b, bool on) {
  engine::GameObject* o = b.gameObject();
  engine::GameObject* trail = o->find("Trail");
  if (!trail && on)
    if (auto* loader = engine::SceneLoader::of(b.engine()); loader && !b.trailPrefab.empty())
      trail = loader->templates().instantiate(b.trailPrefab, o, o->position());
  if (auto* emitter = trail ? trail->getComponent<engine::ParticleEmitter>() : nullptr) emitter->emitting = on;
}

bool canFireInState(GameState s) { return s == GameState::Playing || s == GameState::WaitForTarget2; }

// One straight leg of the flight, one cell width per move_speed seconds; the last one ends in the
// shot resolution.
void flyLeg(BallRef self, std::shared_ptr<std::vector<engine::Vec3>> legs, size_t i) {
  engine::GameObject* o = self.get();
  ball* b = o ? o->getComponent<ball>() : nullptr;
  if (!b) return;
  if (i >= legs->size()) {
    b->startRoutine(b->checkTheShoot());
    return;
  }
  engine::Vec3 from = o->position();
  engine::Vec3 to = (*legs)[i];
  float seconds = engine::Vec3::distance({from.x, from.y, 0}, {to.x, to.y, 0}) * BallCreator::move_speed /
                  BallCreator::ballradius;
  o->engine().tweens().move(o, to, seconds).setEase(engine::Ease::Linear).onComplete([self, legs, i] {
    flyLeg(self, legs, i + 1);
  });
}
}  // namespace

float ball::ballHeight() { return 2 * BallCreator::ballSpriteHalfHeight() * BallCreator::scalerate; }

void ball::update() {
  engine::Engine& e = engine();
  if (leftball) {
    // Thrown up after a win: once it starts coming down it scores.
    if (auto* rb = gameObject()->getComponent<engine::Rigidbody2D>(); rb && rb->velocity().y < 0) {
      leftball = false;
      if (mainscript* m = mainscript::Instance) m->PopupScore(500, gameObject()->position());
    }
    return;
  }
  if (!e.input().pointerUp()) return;
  if (PlayServices::Instance().takeClosingTap()) return;
  // A tap that clicked a button (one the click may have hidden, like the store's prompt) is no shot.
  if (auto* events = e.system<engine::UiSystem>(); events && events->clickedThisFrame()) return;
  mainscript* m = mainscript::Instance;
  if (!m || launched || setTarget || m->newBall2 || !newBall || m->gameOver) return;
  if (!canFireInState(GamePlay::GameStatus())) return;

  engine::Vec2 P = PointerWorld(e);
  engine::Vec2 L = m->boxCatapult ? m->boxCatapult->position().xy() : gameObject()->position().xy();
  bool overUI = PointerOverUI(e);
  if (!AimSteepEnough(L, P, ballHeight()) || overUI || BallCreator::changing || BallCreator::checking ||
      GamePlay::GameStatus() == GameState::BlockedGame)
    return;
  fire({P.x, P.y, 0});
}

void ball::fire(engine::Vec3 P) {
  engine::Engine& e = engine();
  mainscript* m = mainscript::Instance;
  BallCreator* creator = BallCreator::Instance;
  launched = true;
  BallCreator::checking = true;

  setTrail(*this, true);
  if (DrawLine* line = DrawLine::Find(e)) line->StartFireEffect();

  auto& bag = mainscript::colorsMaybe;
  if (auto it = std::find(bag.begin(), bag.end(), ball_color); it != bag.end()) bag.erase(it);

  LevelData::SetLimitAmount(LevelData::LimitAmount() - 1);
  PlayServices::Instance().ballLaunched();
  play(&SoundBase::newshoot);
  if (LevelData::LimitAmount() == 10) {
    SetActiveAt(e, "Canvas/TenMovesLeft", true);
    play(&SoundBase::newpopupin);
    play(&SoundBase::newtenleft);
  }

  for (auto* c : gameObject()->getComponents<engine::CircleCollider2D>()) c->setEnabled(true);
  target = P;
  setTarget = true;
  startTime = static_cast<float>(e.time().time);
  dropTarget = gameObject()->position();
  if (m) {
    m->newBall = gameObject();
    m->newBall2 = gameObject();
  }

  ShotPathResult path;
  if (creator) {
    path = TraceShotPath(BoardShotGrid(*creator, leftBorder, rightBorder), dropTarget.xy(), target.xy(),
                         kNoReboundLimit);
  }
  rebounds = static_cast<int>(path.rebounds.size());
  if (!path.landed() || !creator) {
    // Nothing free on the path (the very first step is blocked): the shot is spent and counts as a
    // miss, so the board is never left waiting for a flight that cannot happen.
    engine::Log::warning("[Shot] the path from the launcher has no free cell; the shot is spent");
    if (m) {
      m->ShootOne();
      m->prepareNextBubbles(true);
      m->setComboCount(-1);
      PlayServices::Instance().setBoostCombo(-1);
      m->forNextShoot();
    }
    BallCreator::checking = false;
    e.destroy(gameObject());
    return;
  }
  layout_row = path.row;
  layout_col = path.col;
  engine::Vec3 E = creator->posByYX(path.row, path.col);

  auto legs = std::make_shared<std::vector<engine::Vec3>>();
  for (engine::Vec2 r : path.rebounds) legs->push_back({r.x, r.y, 0});
  legs->push_back(E);
  flyLeg(BallRef(gameObject()), std::move(legs), 0);
}

void ball::attach() {
  mainscript* m = mainscript::Instance;
  hasAddOrMinusBall = false;
  BallCreator::steps += 1;
  setTrail(*this, false);
  if (m) {
    m->ShootOne();
    m->prepareNextBubbles(true);
  }
  if (LevelData::mode == ModeGame::Vertical) {
    if (layout_row == 0) {
      if (m) m->TargetCounter -= 1;
      isTarget = true;
    } else {
      isTarget = false;
    }
  }
  if (layout_row >= 0 && layout_row < BallCreator::MAX_ROW && layout_col >= 0 && layout_col < BallCreator::columns)
    BallCreator::_board[layout_row][layout_col] = gameObject();
  engine::GameObject* o = gameObject();
  o->setLayer(9);
  if (Meshes) {
    o->setParent(Meshes, true);
    engine::Vec3 ps = Meshes->lossyScale();
    if (ps.x != 0 && ps.y != 0) o->setLocalScale({BallCreator::scalerate / ps.x, BallCreator::scalerate / ps.y, 1});
  }
  if (BallCreator* creator = BallCreator::Instance) o->setPosition(creator->posByYX(layout_row, layout_col));
  if (auto* rb = o->getComponent<engine::Rigidbody2D>()) o->removeComponent(rb);
  setTarget = false;
  setEnabled(false);
}
