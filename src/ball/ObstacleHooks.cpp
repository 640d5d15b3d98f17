#include "ball/ObstacleHooks.h"

#include "ball/PopEffects.h"
#include "ball/ball.h"
#include "board/BallCreator.h"
#include "board/ColorBallScript.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "fx/SoundBase.h"
#include "play/mainscript.h"

namespace {
engine::SpriteRenderer* markOf(ball& b) {
  engine::GameObject* mark = b.gameObject()->find("Effect");
  return mark ? mark->getComponent<engine::SpriteRenderer>() : nullptr;
}
}  // namespace

void showDeadBallEffect(ball& dead) {
  engine::Engine& e = dead.engine();
  engine::GameObject* smoke = e.createObject("DeadSmoke(Clone)");
  engine::Vec3 p = dead.gameObject()->position();
  smoke->setPosition({p.x, p.y, -8});
  auto* sr = smoke->addComponent<engine::SpriteRenderer>();
  sr->sprite = "dead_smoke_0";
  sr->sortingLayer = "Ball";
  sr->orderInLayer = 60;
  if (mainscript* m = mainscript::Instance) m->DestoryDeadSmoke();
}

void BreakGlass(ball& b) {
  if (auto* sr = markOf(b)) sr->visible = false;
}

void UnlockCore(ball&) {}

void UncoverCloud(ball& b, float seconds) {
  b.cloudBall = false;
  if (engine::GameObject* mark = b.gameObject()->find("Effect")) b.engine().tweens().fade(mark, 0, seconds);
}

void ChangeIceballColors(ball& shot, const BallList& iceballs, const std::vector<BallColor>& icecolors) {
  engine::Engine& e = shot.engine();
  for (const BallRef& ref : iceballs)
    if (engine::GameObject* o = ref.get()) SpawnIceFlash(e, o->position(), BallCreator::scalerate);
  BallList balls = iceballs;
  std::vector<BallColor> kinds = icecolors;
  shot.startRoutine([](BallList balls, std::vector<BallColor> kinds) -> engine::Routine {
    co_await engine::wait(0.025);
    if (SoundBase* s = SoundBase::Instance) s->Play(s->newice);
    for (size_t i = 0; i < balls.size() && i < kinds.size(); ++i) {
      engine::GameObject* o = balls[i].get();
      auto* look = o ? o->getComponent<ColorBallScript>() : nullptr;
      if (!look) continue;
      int k = static_cast<int>(kinds[i]);
      if (k >= 1 && k <= 5)
        look->SetColor(k);
      else if (k >= 8 && k <= 12)
        look->SetColor(k - 7);
      else
        look->ChangeRandomColor();
    }
  }(std::move(balls), std::move(kinds)));
}

void ToggleCloseBall(engine::GameObject*) {}

void BossModeSpawn(ball&) {}

void ShowBareAnimal(ball& b) {
  if (auto* sr = b.gameObject()->getComponent<engine::SpriteRenderer>()) sr->sprite = "ball_animal";
}

void StartBabyLanding(ball&) {}

void MamaLaugh(engine::Engine&) {}
