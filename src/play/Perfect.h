#pragma once
// The praise picture of long combos (on the controller's ComboText).
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class FieldReader;
}

class Perfect : public engine::Behaviour {
 public:
  std::vector<std::string> images;  // praise pictures, weakest to strongest
  int idx = -1;                     // picture to show; -1 a random one

  // Reads the pictures.
  void readFields(engine::FieldReader& r);

  // ---- score and combos
  // Shows the picture at idx (the last one past the end, random below 0) and hides 2 s later.
  void onEnable() override;
};
