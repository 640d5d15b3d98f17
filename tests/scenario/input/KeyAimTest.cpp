// Aiming and firing with the keyboard and a game controller, through SDL's events and the window's
// input handler as in the game: the shot lands where a pointer shot at the same angle lands, held
// keys turn faster, the swap keys swap, a pad can be plugged in and out, and the pointer and the
// keys hand the aim to each other.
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

namespace {

constexpr int R = 3, G = 2, Bl = 1, Y = 5;

// Landing cells differ by angle: a full top row with a gap, and balls down the left and right sides.
std::string fixture() {
  std::vector<std::vector<int>> rows = {{Bl, Bl, G, G, R, R, Y, Y, Bl, Bl, 0}, {R, 0, 0, 0, 0, 0, 0, 0, 0, G},
                                        {Y, 0, 0, 0, 0, 0, 0, 0, 0, 0, Bl}};
  rows[0][10] = static_cast<int>(BallColor::animal);
  return testsupport::levelText(2, 40, rows);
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

engine::GameObject* launcherBall() {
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
  void open() {
    testsupport::openGame(engine_, 1, fixture());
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

TEST_F(InputAim, HeldArrowKeysTurnFasterAndShowTheAimLine) {
  float start = DrawLine::fasheangle;
  key(SDLK_RIGHT, true);
  runner_.runFrames(12);
  float early = DrawLine::fasheangle - start;
  runner_.runFrames(12);
  float late = DrawLine::fasheangle - start - early;
  key(SDLK_RIGHT, false);
  runner_.runFrames(1);
  EXPECT_GT(early, 0);
  EXPECT_GT(late, early * 1.3f) << "holding the key longer turns faster";
  EXPECT_TRUE(keyAim()->holding());
  DrawLine* line = DrawLine::Find(engine_);
  EXPECT_GE(line->aimRow, 0) << "the aim line shows the landing cell while the keys aim";
  EXPECT_TRUE(line->pointers[1]->activeSelf());

  // Turning the other way never goes past the aim limit.
  holdKey(SDLK_LEFT, 240);
  runner_.runFrames(1);
  EXPECT_NEAR(DrawLine::fasheangle, -KeyAim::MaxAngle(), 0.05f);
}

TEST_F(InputAim, KeyShotsLandWhereThePointerLandsAtTheSameAngle) {
  struct Case {
    SDL_Keycode turn;
    int frames;
    SDL_Keycode fire;
  };
  for (Case c : {Case{SDLK_RIGHT, 40, SDLK_SPACE}, Case{SDLK_LEFT, 25, SDLK_UP}, Case{SDLK_RIGHT, 70, SDLK_UP}}) {
    open();
    holdKey(c.turn, c.frames);
    runner_.runFrames(1);
    float angle = DrawLine::fasheangle;
    Landing byKeys = land([&] { tapKey(c.fire); });
    EXPECT_GE(byKeys.row, 0);
    EXPECT_EQ(byKeys, pointerLanding(angle)) << "angle " << angle;
  }
}

TEST_F(InputAim, FireWithoutTurningShootsAtTheCurrentAim) {
  float angle = DrawLine::fasheangle;
  Landing byKeys = land([&] { tapKey(SDLK_SPACE); });
  EXPECT_EQ(byKeys, pointerLanding(angle));
  // The quick press and release leave no aim line behind.
  DrawLine* line = DrawLine::Find(engine_);
  EXPECT_FALSE(line->pointers[1]->activeSelf());
}

TEST_F(InputAim, TabAndDownSwapTheLauncherBalls) {
  for (SDL_Keycode k : {SDLK_TAB, SDLK_DOWN}) {
    engine::GameObject* before = launcherBall();
    tapKey(k);
    WaitForBoard(runner_);
    EXPECT_NE(launcherBall(), before) << SDL_GetKeyName(k);
  }
}

TEST_F(InputAim, PointerAimIsWhereTheNextKeyTurnStarts) {
  FireShot(runner_, -20);
  key(SDLK_RIGHT, true);
  runner_.runFrames(2);
  key(SDLK_RIGHT, false);
  EXPECT_GT(keyAim()->angle, -20.0f);
  EXPECT_LT(keyAim()->angle, -18.0f);
  // A press of the mouse takes the aim back from the keys.
  runner_.press({540, 900});
  runner_.runFrames(1);
  EXPECT_FALSE(keyAim()->holding());
}

TEST_F(InputAim, PadStickAimsAndAFiresWhereThePointerLands) {
  plugPad();
  EXPECT_EQ(input_.devices().pads(), 1);
  EXPECT_EQ(engine_.input().devices().padsConnected(), 1);
  stick(0.7f);
  runner_.runFrames(30);
  stick(0);
  runner_.runFrames(1);
  float angle = DrawLine::fasheangle;
  EXPECT_GT(angle, 10);
  Landing byPad = land([&] { tapPad(SDL_CONTROLLER_BUTTON_A); });
  EXPECT_EQ(byPad, pointerLanding(angle));
}

TEST_F(InputAim, PadDpadAimsXSwapsBIsBackAndPadsComeAndGo) {
  plugPad();
  float start = DrawLine::fasheangle;
  padButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
  runner_.runFrames(20);
  padButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
  runner_.runFrames(1);
  EXPECT_LT(DrawLine::fasheangle, start - 5);

  engine::GameObject* before = launcherBall();
  tapPad(SDL_CONTROLLER_BUTTON_X);
  WaitForBoard(runner_);
  EXPECT_NE(launcherBall(), before);

  auto* watch = engine_.createObject("BackWatch")->addComponent<BackWatch>();
  padButton(SDL_CONTROLLER_BUTTON_B, true);
  runner_.runFrames(1);
  EXPECT_TRUE(watch->seen) << "B is the back key";
  padButton(SDL_CONTROLLER_BUTTON_B, false);

  // Pulled out with the d-pad held: nothing stays held; plugged in again, it aims again.
  padButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
  runner_.runFrames(2);
  unplugPad();
  runner_.runFrames(2);
  EXPECT_EQ(input_.devices().pads(), 0);
  EXPECT_FALSE(engine_.input().devices().anyHeld());
  float resting = DrawLine::fasheangle;
  runner_.runFrames(10);
  EXPECT_EQ(DrawLine::fasheangle, resting);
  plugPad();
  EXPECT_EQ(input_.devices().pads(), 1);
  padButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
  runner_.runFrames(10);
  EXPECT_GT(DrawLine::fasheangle, resting);
}

}  // namespace
