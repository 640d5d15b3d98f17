#pragma once
// A simple level button: open once the level before it is passed (its lock picture hidden, its
// number shown), with a "Star1".."Star3" child shown for each star won; a press opens the level.
#include "engine/core/Behaviour.h"

namespace engine {
class FieldReader;
class Text;
}

class Level : public engine::Behaviour {
 public:
  int number = 1;                          // the level
  engine::GameObject* lockimage = nullptr; // shown while locked
  engine::Text* label = nullptr;           // the number, shown once open

  // Reads the level, the lock picture and the label.
  void readFields(engine::FieldReader& r);
  // Shows the lock or the number, and the stars won.
  void start() override;
  // Hands the level to the profile, which opens its pre-level dialog.
  void StartLevel();
};
