// A level played to its end with nothing but the keyboard, and with nothing but a game controller:
// every move aimed and fired by the device, until the level is won or lost.
#include "InputFixture.h"

namespace {

using inputtest::InputAim;

constexpr int kMoves = 12;

// Plays until the level is over; `shoot` turns for the given number of frames (negative: left) and
// fires. Returns the shots that took a move.
int playToTheEnd(engine::HeadlessRunner& runner, const std::function<void(int)>& shoot) {
  int shots = 0;
  for (int i = 0; i < 3 * kMoves && !LevelOver(); ++i) {
    float moves = LevelData::LimitAmount();
    shoot((i % 2 ? -1 : 1) * (10 + 7 * i));
    runner.runFrames(2);
    if (LevelData::LimitAmount() < moves) ++shots;
    WaitForBoard(runner);
  }
  return shots;
}

TEST_F(InputAim, TheKeyboardAlonePlaysALevelToItsEnd) {
  open(kMoves);
  int shots = playToTheEnd(runner_, [&](int frames) {
    holdKey(frames > 0 ? SDLK_RIGHT : SDLK_LEFT, std::abs(frames));
    tapKey(SDLK_SPACE);
  });
  EXPECT_TRUE(LevelOver());
  EXPECT_GE(shots, 3);
}

TEST_F(InputAim, AGameControllerAlonePlaysALevelToItsEnd) {
  open(kMoves);
  plugPad();
  int shots = playToTheEnd(runner_, [&](int frames) {
    stick(frames > 0 ? 0.8f : -0.8f);
    runner_.runFrames(std::abs(frames));
    stick(0);
    tapPad(SDL_CONTROLLER_BUTTON_A);
  });
  EXPECT_TRUE(LevelOver());
  EXPECT_GE(shots, 3);
}

}  // namespace
