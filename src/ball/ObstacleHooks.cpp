/*
 * Carries out what a shot does to special balls, mostly by looking up the mark component on a
 * ball's "Effect" child and starting that mark's own routine. A ball without that child or
 * component is passed over quietly. The remaining functions hand the work to the obstacle effects,
 * the ball itself or the mother's animation.
 */
#include "ball/ObstacleHooks.h"

#include "ball/obstacles/ObstacleEffects.h"
#include "ball/ball.h"
#include "board/AnimalBall.h"
#include "board/BallCreator.h"
#include "board/BallMarks.h"
#include "board/creatures/MaMaAnimation.h"
#include "board/ColorBallScript.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "fx/SoundBase.h"
#include "play/mainscript.h"

namespace {
// The mark of kind T on the ball's "Effect" child, or null.
template <class T>
T* markOf(ball& b) {
  engine::GameObject* mark = b.gameObject()->find("Effect");
  return mark ? mark->getComponent<T>() : nullptr;
}
}  // namespace

void showDeadBallEffect(ball& dead) { ShowDeadSmoke(dead); }

void BreakGlass(ball& b) {
  if (auto* glass = markOf<MarkGlass>(b)) {
    glass->setEnabled(false);
    glass->startRoutine(glass->DestroyGlassAnimation());
  }
}

void UnlockCore(ball& core) {
  if (auto* lock = markOf<MarkLockCore>(core)) lock->startRoutine(lock->destroyChainAnimation());
}

void UncoverCloud(ball& b, float seconds) {
  // The flag is cleared whether or not a mark is found, so a ball without a cloud picture stops
  // counting as clouded too.
  b.cloudBall = false;
  if (auto* cloud = markOf<MarkCloud>(b)) {
    cloud->setEnabled(false);
    cloud->destroyCloud(seconds);
  }
}

void ChangeIceballColors(ball& shot, const BallList& iceballs, const std::vector<BallColor>& icecolors) {
  TurnIceColored(shot, iceballs, icecolors);
}

void ToggleCloseBall(engine::GameObject* closeBall) {
  // A null ball, a missing child and a missing mark all end the same way: nothing starts.
  engine::GameObject* effect = closeBall ? closeBall->find("Effect") : nullptr;
  if (auto* close = effect ? effect->getComponent<MarkClose>() : nullptr)
    close->startRoutine(close->ChangeCloseFlagWithEffect());
}

void BossModeSpawn(ball& shot) { SpawnBossModeBalls(shot); }

void ShowBareAnimal(ball& b) {
  if (auto* sr = b.gameObject()->getComponent<engine::SpriteRenderer>()) sr->sprite = "ball_animal";
  // The animation of the animal in its ball would paint the ball back on the next frame: it plays
  // the bare animal's frames from now on.
  if (auto* animal = b.gameObject()->getComponent<AnimalBall>()) {
    // The type has to be 0 before InvokeTypeNow runs, since that call acts on the type at once.
    animal->type = 0;
    animal->setEnabled(true);
    animal->InvokeTypeNow();
  }
}

void StartBabyLanding(ball& b) { b.BabyJiangLuo(b.gameObject()->position()); }

void MamaLaugh(engine::Engine&) { MaMaAnimation::StartXiaoEffectOf(BallCreator::Instance ? BallCreator::Instance->mama : nullptr, 1); }
