#pragma once
// The picture of the level's target kind beside the target counter.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class FieldReader;
}

class TargetIcon : public engine::Behaviour {
 public:
  std::vector<std::string> targets;  // one sprite per target kind (top, cherry, animal, food, boss)

  // Reads targets.
  void readFields(engine::FieldReader& r);
  // When shown: the target kind's picture.
  void onEnable() override;
  // Follows the level model, which the game screen loads after the icon is first shown.
  void update() override;
  // The target kind of the level being shown (0..4).
  int GetTarget() const;
  // Shows the picture of a target kind; an index without a picture changes nothing.
  void SetIcon(int index);
};
