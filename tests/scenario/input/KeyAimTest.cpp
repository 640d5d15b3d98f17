// Aiming and firing with the keyboard and a game controller, through SDL's events and the window's
// input handler as in the game: the shot lands where a pointer shot at the same angle lands, held
// keys turn faster, the swap keys swap, a pad can be plugged in and out, and the pointer and the
// keys hand the aim to each other.
#include "InputFixture.h"

namespace {

using inputtest::InputAim;
using inputtest::Landing;
using inputtest::BackWatch;
using inputtest::launcherBall;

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
  padButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);

  // Last: on the game screen the back key opens the leave dialog, which stops the aim.
  auto* watch = engine_.createObject("BackWatch")->addComponent<BackWatch>();
  padButton(SDL_CONTROLLER_BUTTON_B, true);
  runner_.runFrames(1);
  EXPECT_TRUE(watch->seen) << "B is the back key";
  padButton(SDL_CONTROLLER_BUTTON_B, false);
}

}  // namespace
