#pragma once
// The input scenario tests' fixture: the game screen on a small board, SDL started without a display,
// and the window's input handler fed with SDL's own keyboard and (virtual) game-controller events,
// pumped between frames as the run loop does.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>

#include "app/HeadlessShots.h"
#include "ball/DrawLine.h"
#include "ball/KeyAim.h"
#include "ball/ball.h"
#include "board/BallCreator.h"
#include "board/Grid.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/sdl/SdlContext.h"
#include "engine/sdl/SdlInput.h"
#include "engine/sdl/SdlWindow.h"
#include "level/BallColor.h"
#include "level/LevelData.h"
#include "play/mainscript.h"

#include "GameScreenTestSupport.h"

namespace inputtest {

inline constexpr int R = 3, G = 2, Bl = 1, Y = 5;

// Landing cells differ by angle: a full top row with a gap, and balls down the left and right sides.
inline std::string fixture(int moves = 40) {
  std::vector<std::vector<int>> rows = {{Bl, Bl, G, G, R, R, Y, Y, Bl, Bl, 0}, {R, 0, 0, 0, 0, 0, 0, 0, 0, G},
                                        {Y, 0, 0, 0, 0, 0, 0, 0, 0, 0, Bl}};
  rows[0][10] = static_cast<int>(BallColor::animal);
  return testsupport::levelText(2, moves, rows);
}

// Notes a back key seen during a frame.
struct BackWatch : engine::Behaviour {
  bool seen = false;
  void update() override { seen = seen || engine().input().backPressed(); }
};

struct Landing {
  int row = -1, col = -1;
  bool operator==(const Landing&) const = default;
};

inline engine::GameObject* launcherBall() {
  Grid* slot = mainscript::Instance ? mainscript::SlotOf(mainscript::Instance->boxCatapult) : nullptr;
  return slot ? slot->Busy() : nullptr;
}

class InputAim : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(sdl_.ok()) << sdl_.error();
    open();
  }
  void TearDown() override {
    if (pad_ >= 0) SDL_JoystickDetachVirtual(pad_);
    BallCreator::levelTextOverride.reset();
  }
  void open(int moves = 40) {
    testsupport::openGame(engine_, 1, fixture(moves));
    ASSERT_TRUE(WaitForBoard(runner_));
    ASSERT_TRUE(BoardIdle());
  }
  KeyAim* keyAim() { return engine_.find("Line")->getComponent<KeyAim>(); }

  // Every SDL event waiting goes to the window's input handler, as the run loop does between frames.
  void pump() {
    SDL_JoystickUpdate();
    SDL_PumpEvents();
    SDL_Event e;
    while (SDL_PollEvent(&e)) input_.handle(e);
  }
  void key(SDL_Keycode k, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = k;
    SDL_PushEvent(&e);
    pump();
  }
  void tapKey(SDL_Keycode k) {
    key(k, true);
    runner_.runFrames(1);
    key(k, false);
    runner_.runFrames(1);
  }
  // Holds a key for some frames.
  void holdKey(SDL_Keycode k, int frames) {
    key(k, true);
    runner_.runFrames(frames);
    key(k, false);
  }

  // A virtual game controller, plugged in.
  void plugPad() {
    pad_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(pad_, 0) << SDL_GetError();
    pump();
    joystick_ = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(pad_));
    ASSERT_NE(joystick_, nullptr);
  }
  void unplugPad() {
    SDL_JoystickDetachVirtual(pad_);
    pad_ = -1;
    joystick_ = nullptr;
    pump();
  }
  void padButton(SDL_GameControllerButton b, bool down) {
    SDL_JoystickSetVirtualButton(joystick_, b, down ? 1 : 0);
    pump();
  }
  void tapPad(SDL_GameControllerButton b) {
    padButton(b, true);
    runner_.runFrames(1);
    padButton(b, false);
    runner_.runFrames(1);
  }
  void stick(float x) {
    SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(x * 32767));
    pump();
  }

  // Runs `fire`, then waits for the shot to come to rest; the cell it took.
  Landing land(const std::function<void()>& fire) {
    BallRef shot(launcherBall());
    float moves = LevelData::LimitAmount();
    fire();
    runner_.runFrames(2);
    EXPECT_EQ(LevelData::LimitAmount(), moves - 1) << "the shot was not fired";
    Landing at;
    if (ball* b = shot ? shot->getComponent<ball>() : nullptr) at = {b->layout_row, b->layout_col};
    WaitForBoard(runner_);
    return at;
  }
  // Where a pointer shot at this angle lands on a fresh board.
  Landing pointerLanding(float angle) {
    open();
    ShotOutcome s = FireShot(runner_, angle);
    return {s.row, s.col};
  }

  engine::SdlContext sdl_{false};
  engine::Engine engine_;
  engine::HeadlessRunner runner_{engine_};
  engine::SdlWindow window_;  // never opened: keys and pads do not need it
  engine::SdlInput input_{engine_, window_, nullptr};
  int pad_ = -1;
  SDL_Joystick* joystick_ = nullptr;
};

}  // namespace inputtest
