#pragma once
// A text showing the coin balance, kept current every frame.
#include "engine/core/Behaviour.h"

class YouHave : public engine::Behaviour {
 public:
  // Writes "You have N coins" when the balance changed.
  void update() override;

 private:
  int shown_ = -1;
};
