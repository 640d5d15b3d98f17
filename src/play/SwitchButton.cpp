/*
 * Drives the swap targets and the swap marker from one class, with the object's name deciding
 * which parts apply. Each frame update first tests for a press, then turns the marker, then runs
 * the blink. The blink is a small state machine over passedtime and the picture's current alpha. A
 * valid press ends in mainscript::SwitchBalls.
 */
#include "play/SwitchButton.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldReader.h"
#include "fx/ClickOverUI.h"
#include "level/LevelData.h"
#include "play/GameObjects.h"
#include "play/GamePlay.h"
#include "play/mainscript.h"

namespace {
constexpr float kFirstQuiet = 3.0f;   // seconds before the first blink
constexpr float kBlinkAfter = 3.5f;
constexpr float kShownFor = 4.5f;
constexpr float kFadeTime = 0.25f;
}  // namespace

void SwitchButton::readFields(engine::FieldReader& r) {
  r.read("spinSpeed", spinSpeed);
  r.read("tapRadius", tapRadius);
}

// An object without a sprite reads as see-through.
float SwitchButton::alpha() const {
  auto* sr = gameObject()->getComponent<engine::SpriteRenderer>();
  return sr ? sr->color.a : 0.0f;
}

void SwitchButton::setAlpha(float a) {
  if (auto* sr = gameObject()->getComponent<engine::SpriteRenderer>()) sr->color = {1, 1, 1, a};
}

void SwitchButton::awake() { setAlpha(0); }

bool SwitchButton::SwapAllowed(engine::Engine& e) {
  // In mode Rounded this half passes in every state, so only the banner check below can refuse the
  // swap.
  bool state = GamePlay::GameStatus() == GameState::Playing || LevelData::mode == ModeGame::Rounded;
  engine::GameObject* banner = FindAny(e, "Canvas/PreTutorial");
  // A missing banner counts as a hidden one.
  return state && (!banner || !banner->activeInHierarchy());
}

void SwitchButton::OnPress() {
  const std::string& name = gameObject()->name();
  // Other objects carrying this behaviour, such as "Switch", also get here when tapped, and are
  // ignored.
  if (name != "Change" && name != "Change2") return;
  if (!SwapAllowed(engine())) return;
  if (mainscript* m = mainscript::Instance) m->SwitchBalls(true);
}

void SwitchButton::update() {
  engine::Engine& e = engine();
  float dt = static_cast<float>(e.time().deltaTime);
  engine::GameObject* o = gameObject();

  engine::Input& in = e.input();
  if (in.pointerDown() && !in.pressConsumedByUI()) {
    engine::Vec2 screenPos = in.pointerPosition();
    bool overUI = ClickOverUI::Instance && ClickOverUI::Instance->IsPointerOverUIObject(screenPos);
    engine::Camera* cam = engine::Camera::main(e);
    if (!overUI && cam) {
      engine::Vec2 w = cam->screenToWorld(screenPos, in.screenSize());
      engine::Vec3 p = o->position();
      float dx = w.x - p.x, dy = w.y - p.y;
      // Squares are compared to spare a root: with radius 0.6 the limit is 0.36, so a tap 0.5
      // across and 0.3 up (0.34) counts.
      if (dx * dx + dy * dy <= tapRadius * tapRadius) OnPress();
    }
  }

  if (o->name() == "Switch") o->setLocalRotation(o->localRotation() + spinSpeed * dt);
  // The marker's picture sits on "Change" itself: once the level is won or lost it stays hidden
  // (no blink under the result dialogs), and blinks again if play goes on.
  GameState s = GamePlay::GameStatus();
  // Returning here also stops passedtime, so the blink wait resumes from where it stood.
  if (s == GameState::Win || s == GameState::GameOver) {
    fading_ = false;
    setAlpha(0);
    return;
  }
  if (fading_) {
    fadeT_ += dt / kFadeTime;
    // The clamp lands the fade exactly on its target even when a long frame carries fadeT_ past 1.
    setAlpha(fadeFrom_ + std::clamp(fadeT_, 0.0f, 1.0f) * (fadeTo_ - fadeFrom_));
    if (fadeT_ >= 1) fading_ = false;
  }
  passedtime += dt;
  if (firsttime && passedtime < kFirstQuiet) return;
  firsttime = false;
  float a = alpha();
  // From hidden, the fade in starts after 3.5 s; from visible, the fade out starts after 4.5 s.
  // Both waits exceed the 0.25 s fade, so at normal frame rates a fade ends before the next
  // begins.
  if (passedtime > kBlinkAfter && (a < 0.5f || passedtime > kShownFor)) {
    fading_ = true;
    fadeT_ = 0;
    fadeFrom_ = a;
    fadeTo_ = a < 0.5f ? 1.0f : 0.0f;
    passedtime = 0;
  }
}
