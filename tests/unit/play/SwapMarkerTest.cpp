// The swap marker beside the launcher ("Change", its picture on the object itself) blinks while the
// level is played, and stays hidden once the level is won or lost: no blink under the result
// dialogs or the out-of-moves offer; it blinks again when play goes on.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "play/GamePlay.h"
#include "play/SwitchButton.h"

TEST(SwapMarker, HiddenOnceTheLevelEndsAndBlinksAgainWhenPlayGoesOn) {
  engine::Engine e;
  auto* play = e.createObject("GamePlay")->addComponent<GamePlay>();
  engine::GameObject* change = e.createObject("Change");
  auto* look = change->addComponent<engine::SpriteRenderer>();
  look->sprite = "swap_marker";
  change->addComponent<SwitchButton>();
  auto shownWithin = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      e.runFrame();
      if (look->color.a > 0) return true;
    }
    return false;
  };
  ASSERT_TRUE(shownWithin(600)) << "the marker blinks while playing";
  for (GameState end : {GameState::Win, GameState::GameOver}) {
    play->gameStatus = end;
    EXPECT_FALSE(shownWithin(900)) << GameStateName(end);
    play->gameStatus = GameState::Playing;
    EXPECT_TRUE(shownWithin(900)) << "after " << GameStateName(end);
  }
}
