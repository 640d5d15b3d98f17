#pragma once
// Turns the launcher's cannon picture to the aim angle.
#include "engine/core/Behaviour.h"

class RotateFaShePao : public engine::Behaviour {
 public:
  // Local rotation = -fasheangle degrees (aiming right turns it clockwise).
  void update() override;
};
