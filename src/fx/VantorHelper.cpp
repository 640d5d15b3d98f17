/*
 * A delayed callback run as a routine, and a random point picked in a box collider.
 */
#include "fx/VantorHelper.h"

#include "engine/physics/PhysicsComponents.h"

engine::Routine VantorHelper::waitThenCallback(float time, std::function<void()> callback) {
  co_await engine::wait(time);
  if (callback) callback();
}

engine::Vec3 VantorHelper::GetRandomPointInBoxCollider(const engine::BoxCollider2D& box, engine::Random& random) {
  const engine::GameObject* o = box.gameObject();
  engine::Vec3 scale = o->localScale();
  engine::Vec3 at = o->localPosition();
  // The offset is scaled along with the size: offset 1, size 2 and scale 3 give x between 0 and 6.
  float x = (box.offset.x + random.range(-0.5f, 0.5f) * box.size.x) * scale.x;
  float y = (box.offset.y + random.range(-0.5f, 0.5f) * box.size.y) * scale.y;
  return {at.x + x, at.y + y, at.z};
}
