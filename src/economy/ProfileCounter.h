#pragma once
// A counter label of the profile on the menu and map: the lives ("lives") or the coins ("coins").
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class FieldReader;
}

class ProfileCounter : public engine::Behaviour {
 public:
  std::string what = "lives";  // "lives" or "coins"

  // Reads which value to show.
  void readFields(engine::FieldReader& r);
  // Shows the value when it changed.
  void update() override;
};
