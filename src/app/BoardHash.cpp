/*
 * Feeds the occupied cells, the launcher's kinds and the score, in that fixed order, into one
 * FNV-1a hash; the text form pads it to a constant width.
 */
#include "app/BoardHash.h"

#include <cstdio>

#include "ball/ball.h"
#include "board/BallCreator.h"
#include "engine/core/Fnv1a.h"
#include "play/mainscript.h"

uint64_t BoardHash() {
  engine::Fnv1a h;
  // The cells belong to the game screen: read them only while it runs.
  for (int r = 0; BallCreator::Instance && r < BallCreator::MAX_ROW; ++r)
    for (int c = 0; c < BallCreator::columns; ++c) {
      engine::GameObject* o = BallCreator::GetBallObject(r, c);
      ball* b = o ? o->getComponent<ball>() : nullptr;
      // Empty cells add nothing, so each ball has to bring its row and column along.
      if (!b) continue;
      h.i(r);
      h.i(c);
      h.i(static_cast<int>(b->ball_color));
    }
  // The markers -1 and -2 end the two lists of varying length, so a value cannot slip from one
  // into the next unnoticed.
  h.i(-1);
  if (mainscript* m = mainscript::Instance)
    for (int kind : m->LauncherKinds()) h.i(kind);
  h.i(-2);
  h.i(mainscript::score);
  return h.h;
}

std::string BoardHashText() {
  // Sixteen digits and the closing null.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(BoardHash()));
  return text;
}
