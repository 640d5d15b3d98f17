/*
 * Turns scene data into settings of rigidbodies and 2D colliders. registerPhysicsComponents ties a
 * reader to each type name, and SceneReader runs that reader in its second pass, once the
 * component exists. Both collider readers go through readCollider first for the settings they
 * share.
 */
#include "engine/physics/PhysicsComponents.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/FieldReader.h"

namespace engine {

namespace {

void readRigidbody(Rigidbody2D& b, FieldReader& r) {
  b.bodyType = r.choose("bodyType", b.bodyType,
                        {{"Static", BodyType::Static}, {"Kinematic", BodyType::Kinematic}, {"Dynamic", BodyType::Dynamic}});
  r.read("gravityScale", b.gravityScale);
  r.read("fixedRotation", b.fixedRotation);
}

void readCollider(Collider2D& c, FieldReader& r) {
  r.read("offset", c.offset);
  r.read("isTrigger", c.isTrigger);
  // setEnabled runs only for an explicit false, so a missing key leaves the collider as it was
  // created.
  if (!r.get<bool>("enabled", true)) c.setEnabled(false);
}

void readCircleCollider(CircleCollider2D& c, FieldReader& r) {
  readCollider(c, r);
  r.read("radius", c.radius);
  // Checked on the component after the read; 0 passes.
  if (c.radius < 0) r.error("radius", "expected a radius of 0 or more");
}

void readBoxCollider(BoxCollider2D& c, FieldReader& r) {
  readCollider(c, r);
  r.read("size", c.size);
  if (c.size.x < 0 || c.size.y < 0) r.error("size", "expected a size of 0 or more");
}

}  // namespace

void registerPhysicsComponents(ComponentRegistry& components) {
  components.add<Rigidbody2D>("Rigidbody2D", readRigidbody);
  components.add<CircleCollider2D>("CircleCollider2D", readCircleCollider);
  components.add<BoxCollider2D>("BoxCollider2D", readBoxCollider);
}

}  // namespace engine
