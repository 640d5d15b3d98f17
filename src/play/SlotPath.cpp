#include "play/SlotPath.h"

#include "engine/scene/FieldReader.h"

namespace {
// How far the fallback arc bows out, as a fraction of the distance between the slots.
constexpr float kArcBow = 0.25f;
constexpr float kSameNode = 1e-3f;
}  // namespace

void SlotPath::readFields(engine::FieldReader& r) { r.read("nodes", nodes); }

std::vector<engine::Vec3> SlotPath::NodesOf(const engine::GameObject* path, engine::Vec3 from, engine::Vec3 to) {
  std::vector<engine::Vec3> out;
  if (const SlotPath* p = path ? path->getComponent<SlotPath>() : nullptr) out = p->nodes;
  if (out.empty()) {
    engine::Vec3 mid = (from + to) * 0.5f;
    engine::Vec3 d = to - from;
    // bow upwards, away from the bottom edge of the screen
    float bow = kArcBow;
    engine::Vec3 normal{-d.y * bow, d.x * bow, 0};
    if (normal.y < 0) normal = normal * -1.0f;
    out.push_back(mid + normal);
  }
  if (engine::Vec3::distance(out.back(), to) > kSameNode) out.push_back(to);
  return out;
}
