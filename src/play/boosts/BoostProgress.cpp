/*
 * Turns a run of popping shots into a sliding, filling panel and finally a power ball. SetComboCnt
 * drives it: each reported count moves the panel, sets the fill and, at rewardcombo, starts
 * ShowBoost. That routine draws a kind and gives it to the launcher ball, or parks it in pending_
 * for update to hand to a later ball. The combo count is static, so it is shared by whichever
 * panel is registered as Instance.
 */
#include "play/boosts/BoostProgress.h"

#include "ball/ball.h"
#include "board/ColorBallScript.h"
#include "board/Grid.h"
#include "board/RotateBubble.h"
#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/core/Tween.h"
#include "engine/render/Camera.h"
#include "engine/scene/FieldReader.h"
#include "fx/CameraSize.h"
#include "fx/SoundBase.h"
#include "level/LevelData.h"
#include "play/Perfect.h"
#include "play/boosts/BoostEffectAnimation.h"
#include "play/boosts/BoostSpending.h"
#include "play/boosts/BoostType.h"
#include "play/mainscript.h"

namespace {

void play(engine::AudioClip SoundBase::*clip) {
  if (SoundBase* s = SoundBase::Instance) s->Play(s->*clip);
}

// A missing object or one without a ball component counts as carrying no power, so callers check
// for null separately.
bool carriesPower(engine::GameObject* o) {
  ball* b = o ? o->getComponent<ball>() : nullptr;
  return b && IsPowerKind(b->ball_color);
}

void giveKind(engine::GameObject* o, BallColor kind) {
  if (auto* look = o ? o->getComponent<ColorBallScript>() : nullptr) look->SetColor(static_cast<int>(kind));
}

}  // namespace

void BoostProgress::readFields(engine::FieldReader& r) {
  fillbar = r.object("fillbar");
  boostBall = r.object("boostBall");
  r.read("inouttime", inouttime);
  r.read("maskH", maskH);
}

void BoostProgress::start() {
  Instance = this;
  // The bar waits beyond the screen's left edge and slides in to near the play field's edge (the
  // phone-wide middle of a wide screen).
  float fieldX = wpos.x;
  if (engine::Camera* cam = engine::Camera::main(engine())) {
    engine::Vec2 screen = engine().input().screenSize();
    engine::Vec2 w = cam->screenToWorld({screen.x, 0}, screen);
    wpos = {w.x, w.y, 0};
    const engine::Rect play = CameraSize::PlayPixels(screen);
    fieldX = cam->screenToWorld({play.x + play.w, 0}, screen).x;
  }
  // The negative factors mirror the right edge to the left, which relies on a camera centred on x
  // = 0. With both edges at x = 3 the panel waits at -3.6 and slides in to -2.4.
  outpos = {wpos.x * -1.2f, wpos.y * -0.15f, 0};
  inpos = {fieldX * -0.8f, wpos.y * -0.15f, 0};
  gameObject()->setLocalPosition(outpos);
  setFill(0);
  if (boostBall) boostBall->setActive(false);
}

void BoostProgress::onDestroy() {
  // Another meter may have registered itself since; only the current one clears the pointer.
  if (Instance == this) Instance = nullptr;
}

// With a reward of 5, combos 3, 4 and 5 give 0.2, 0.38 and 0.6, and lower ones give 0. The top
// value must match the full fill in setFill.
float BoostProgress::FillOf(int combo, int reward) {
  if (combo >= reward) return 0.6f;
  if (combo == reward - 1) return 0.38f;
  if (combo == reward - 2) return 0.2f;
  return 0;
}

// The draw is compared with cumulative limits. Above level 90 the shares are 37.5% up, 25% color,
// 25% bomb and 12.5% line; at level 75 a draw of 0.85 gives bomb.
BallColor BoostProgress::RewardKind(int level, float r) {
  if (level <= 60) return r < 0.5f ? BallColor::up : BallColor::color;
  if (level <= 90) return r < 0.4f ? BallColor::up : r < 0.8f ? BallColor::color : BallColor::bomb;
  if (r < 0.375f) return BallColor::up;
  if (r < 0.625f) return BallColor::color;
  return r < 0.875f ? BallColor::bomb : BallColor::line;
}

void BoostProgress::SetComboCnt(int cnt) {
  if (PlayedLevel() <= 15) return;
  if (cnt == 0 && currentcombo > 0) play(&SoundBase::newboostdown);
  currentcombo = cnt;
  mainscript* m = mainscript::Instance;
  if (cnt > 2 && m && m->ComboText) {
    // Praise starts at combo 3, which maps to index 0.
    if (auto* praise = m->ComboText->getComponent<Perfect>()) praise->idx = cnt - 3;
    m->ComboText->setActive(false);
    m->ComboText->setActive(true);
    play(&SoundBase::newboostup);
  }
  // With a rewardcombo of 5: below 2 the panel leaves, 2 moves nothing, 3 brings it in, 4 pulses
  // it and 5 pays out.
  if (currentcombo < 2) {
    slideTo(outpos.x, engine::Ease::InBack, true);
  } else if (currentcombo == rewardcombo - 2) {
    slideTo(inpos.x, engine::Ease::OutBack, false);
  } else if (currentcombo == rewardcombo - 1) {
    engine().tweens().scale(gameObject(), {1.1f, 1.1f, 1}, 0.15f).setLoops(2, engine::LoopType::PingPong);
  } else if (currentcombo == rewardcombo) {
    startRoutine(ShowBoost());
  } else if (currentcombo > rewardcombo) {
    // Reset before setFill below, so that the bar empties as the panel leaves.
    currentcombo = 0;
    slideTo(outpos.x, engine::Ease::InBack, true);
  }
  setFill(FillOf(currentcombo, rewardcombo));
}

void BoostProgress::slideTo(float x, engine::Ease ease, bool outAfter) {
  engine::Tween& t = engine().tweens().moveAxis(gameObject(), 0, x, inouttime, true).setEase(ease);
  // The handle is resolved when the slide ends, because the panel may have been destroyed by then.
  if (outAfter) t.onComplete([h = engine::Handle<engine::GameObject>(gameObject())] {
      if (engine::GameObject* o = h.get())
        if (auto* p = o->getComponent<BoostProgress>()) p->OutComplete();
    });
}

void BoostProgress::setFill(float fill) {
  if (!fillbar) return;
  // The fill grows upwards from the bottom of the frame.
  const float full = 0.6f;
  fillbar->setLocalScale({1, fill / full, 1});
  // Scaling works around the centre, so the bar is also lowered by half of the missing height. A
  // fill of 0.2 scales it to a third and moves it down 0.612 for a maskH of 1.836.
  fillbar->setLocalPosition({0, -maskH * 0.5f * (1 - fill / full), 0});
  fillbar->setActive(fill > 0);
}

engine::Routine BoostProgress::ShowBoost() {
  co_await engine::wait(0.1f);
  rewardcolor = RewardKind(PlayedLevel(), engine().random().value());
  if (boostBall) {
    giveKind(boostBall, rewardcolor);
    boostBall->setActive(true);
    if (auto* spin = boostBall->getComponent<RotateBubble>()) {
      if (rewardcolor == BallColor::color) spin->StartRotate();
      else spin->StopRotate();
    }
  }
  play(&SoundBase::newboostreward);
  engine::GameObject* launcher = LauncherBallObject();
  // The launcher is looked up after the wait, as the ball may have changed meanwhile.
  if (launcher && !carriesPower(launcher)) {
    giveKind(launcher, rewardcolor);
    BoostEffectAnimation::Spawn(engine(), launcher->position(), {"flash_0", "flash_1", "flash_2", "flash_3"});
  } else {
    // A boost just spent on this ball (or no ball yet): the reward waits for the next one.
    pending_ = rewardcolor;
    pendingFor_ = launcher;
  }
  // The run starts over after a payout. The bar stays full until the next SetComboCnt.
  if (mainscript* m = mainscript::Instance) m->_ComboCount = 0;
}

void BoostProgress::update() {
  if (pending_ == BallColor::none) return;
  engine::GameObject* launcher = LauncherBallObject();
  // The ball that was loaded at payout is passed over even if it has lost its power since. When
  // there was none, pendingFor_ is null and the first ball to arrive qualifies.
  if (!launcher || launcher == pendingFor_) return;
  if (carriesPower(launcher)) return;
  giveKind(launcher, pending_);
  pending_ = BallColor::none;
  pendingFor_ = nullptr;
}

void BoostProgress::OutComplete() {
  engine().tweens().kill(gameObject());
  if (boostBall) boostBall->setActive(false);
}

// rewardcolor keeps its last value after the panel leaves, so the ball's active flag decides.
BallColor BoostProgress::ShownReward() const {
  return boostBall && boostBall->activeSelf() ? rewardcolor : BallColor::none;
}
