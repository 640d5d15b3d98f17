#pragma once
// A route between two launcher slots: the nodes a ball passes, in world units, ending at the slot.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class FieldReader;
}

class SlotPath : public engine::Behaviour {
 public:
  std::vector<engine::Vec3> nodes;  // world positions, in travel order

  // Reads the nodes.
  void readFields(engine::FieldReader& r);
  // The nodes of a path object, or a gentle arc from `from` to `to` when it has none; always ends at `to`.
  static std::vector<engine::Vec3> NodesOf(const engine::GameObject* path, engine::Vec3 from, engine::Vec3 to);
};
