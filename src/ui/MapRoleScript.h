#pragma once
// The map character: a click on it selects the furthest open level.
#include "engine/core/Behaviour.h"

class MapRoleScript : public engine::Behaviour {
 public:
  // The character was clicked.
  void OnClick();
};
