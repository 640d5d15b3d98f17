#pragma once
// Companion of every ball: told by name when the ball's move into the launcher ends.
#include "engine/core/Behaviour.h"

class bouncer : public engine::Behaviour {
 public:
  // Registers the "newBall" message.
  void awake() override;

  // ---- shot flight
  // The ball arrived in the launcher: it may be fired, and the switch lock is released.
  void newBall();
};
