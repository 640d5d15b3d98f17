#pragma once
// The praise picture of long combos (on the controller's ComboText).
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Random.h"

namespace engine {
class FieldReader;
}

class Perfect : public engine::Behaviour {
 public:
  std::vector<std::string> images = DefaultImages();  // praise pictures, weakest to strongest
  int idx = -1;                     // picture to show; -1 a random one

  // Reads the pictures.
  void readFields(engine::FieldReader& r);

  // ---- score and combos
  // Shows the picture at idx (the last one past the end, random below 0) and hides 2 s later.
  void onEnable() override;
  // The picture shown for idx among count pictures (the last past the end, random below 0; -1: none).
  static int PictureIndex(int idx, int count, engine::Random& random);
  // "praise_0" .. "praise_4".
  static std::vector<std::string> DefaultImages() {
    return {"praise_0", "praise_1", "praise_2", "praise_3", "praise_4"};
  }
};
