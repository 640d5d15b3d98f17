#pragma once
// The launch report, when its scene object starts: the stored coins ("[CurrentGems]") and the
// furthest level ("[CurrentLevel]"), each only when the store holds it.
#include "engine/core/Behaviour.h"

class LaunchReport : public engine::Behaviour {
 public:
  // Sends the two events.
  void start() override;
};
