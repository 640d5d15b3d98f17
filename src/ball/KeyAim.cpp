/*
 * Lets keys and a gamepad aim by acting as a finger: turning changes an angle, the angle becomes a
 * screen point, and pushed pointer events carry it to the input that DrawLine reads. holding_
 * tells whether this finger is down, and releaseNext_ delays a lift by one update.
 */
#include "ball/KeyAim.h"

#include <algorithm>

#include "ball/AimRules.h"
#include "ball/DrawLine.h"
#include "board/BallCreator.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/FieldReader.h"
#include "fx/ClickOverUI.h"
#include "play/GamePlay.h"
#include "play/SwitchButton.h"
#include "play/mainscript.h"

using engine::Key;
using engine::PadAxis;
using engine::PadButton;

void KeyAim::readFields(engine::FieldReader& r) {
  r.read("turnSpeed", turnSpeed);
  r.read("turnSpeedMax", turnSpeedMax);
  r.read("turnRampTime", turnRampTime);
  r.read("aimDistance", aimDistance);
}

// The extra half degree keeps the steepest turn inside the limit AimSteepEnough tests. A smallest
// angle of 10 would give 79.5 degrees to either side.
float KeyAim::MaxAngle() { return 90.0f - static_cast<float>(BallCreator::paopaozuixiaojiaodu) - 0.5f; }

bool KeyAim::boardReady() {
  GameState s = GamePlay::GameStatus();
  mainscript* m = mainscript::Instance;
  return (s == GameState::Playing || s == GameState::WaitForTarget2) && m && m->boxCatapult && !m->gameOver &&
         engine::Camera::main(engine());
}

// Needs boardReady to have passed, since it uses the catapult and camera unchecked. The point is
// filled in even when the result is false, which release relies on.
bool KeyAim::fingerPoint(engine::Vec2& screen) {
  engine::Engine& e = engine();
  engine::Vec2 L = mainscript::Instance->boxCatapult->position().xy();
  screen = engine::Camera::main(e)->worldToScreen(AimPoint(L, angle, aimDistance), e.input().screenSize());
  const ClickOverUI* ui = ClickOverUI::Instance;
  return !(ui && ui->IsPointerOverUIObject(screen));
}

void KeyAim::press() {
  engine::Vec2 at;
  if (!fingerPoint(at)) return;
  engine().input().pushDown(at, kFinger);
  holding_ = true;
}

void KeyAim::moveFinger() {
  engine::Vec2 at;
  if (fingerPoint(at)) engine().input().pushMove(at, kFinger);
}

// Lifts even over the interface, as a finger left down would block later presses.
void KeyAim::release() {
  engine::Vec2 at;
  fingerPoint(at);
  engine().input().pushUp(at, kFinger);
  holding_ = false;
}

void KeyAim::update() {
  engine::Engine& e = engine();
  engine::Input& in = e.input();
  const engine::DeviceInput& d = in.devices();
  // A real finger or the mouse took the pointer: it drives the aim until the keys turn again.
  if (in.pointerDown() && in.fingerId() != kFinger) holding_ = releaseNext_ = false;

  float turn = 0;
  if (d.keyHeld(Key::Right) || d.padHeld(PadButton::DpadRight)) turn += 1;
  if (d.keyHeld(Key::Left) || d.padHeld(PadButton::DpadLeft)) turn -= 1;
  turn = std::clamp(turn + d.padAxis(PadAxis::LeftX), -1.0f, 1.0f);
  bool fire = d.keyPressed(Key::Up) || d.keyPressed(Key::Space) || d.padPressed(PadButton::A);
  bool swap = d.keyPressed(Key::Tab) || d.keyPressed(Key::Down) || d.padPressed(PadButton::X);
  heldFor_ = turn == 0 ? 0 : heldFor_ + e.time().deltaTime;

  if (!boardReady()) {
    if (holding_) release();
    releaseNext_ = false;
    return;
  }
  if (releaseNext_) {
    releaseNext_ = false;
    if (holding_) release();
    return;
  }
  if (turn != 0) {
    // The turn starts where the aim is now, whoever set it.
    if (!holding_) angle = DrawLine::fasheangle;
    // Speed rises linearly: halfway through turnRampTime it is midway between turnSpeed and
    // turnSpeedMax.
    float ramp = turnRampTime > 0 ? std::min(1.0f, heldFor_ / turnRampTime) : 1.0f;
    float speed = turnSpeed + (turnSpeedMax - turnSpeed) * ramp;
    angle = std::clamp(angle + turn * speed * e.time().deltaTime, -MaxAngle(), MaxAngle());
    if (holding_) moveFinger();
    else press();
  }
  if (fire) {
    if (holding_) {
      release();
    } else {
      angle = std::clamp(DrawLine::fasheangle, -MaxAngle(), MaxAngle());
      press();
      // A shot without a prior turn presses now and lifts on the next update, so the press is held
      // in between. If the interface refused the press, nothing is left to lift.
      releaseNext_ = holding_;
    }
  }
  if (swap && SwitchButton::SwapAllowed(e)) mainscript::Instance->SwitchBalls(true);
}
