/*
 * Raises speedupflag from 0 to 1 on a press in BlockedGame; other values stay.
 */
#include "app/PlayerFrame.h"

#include "board/BallCreator.h"
#include "play/GamePlay.h"

void ApplyPlayerFrameRules(engine::Engine& engine) {
  if (engine.input().pointerDown() && GamePlay::GameStatus() == GameState::BlockedGame && BallCreator::speedupflag == 0)
    BallCreator::speedupflag = 1;
}
