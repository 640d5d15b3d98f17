// A falling ball ending in a pot.
#include "ball/ball.h"
#include "engine/core/Engine.h"
#include "play/mainscript.h"

void ball::SplashDestroy() {
  if (setTarget && mainscript::Instance) mainscript::Instance->newBall2 = nullptr;
  engine().destroy(gameObject());
}
