#include "engine/physics/IdleStep.h"

#include "engine/physics/Box2dPrivate.h"

namespace engine {

// A step updates contacts (there are none), solves islands grown from awake bodies that are not
// static (there are none: every island flag and sleep timer stays as it is), synchronises the
// fixtures of the bodies in islands (none), searches for pairs of moved proxies (none), runs the
// time-of-impact pass over contacts (none) and clears forces (only this world's steps and Box2D's
// own calls give any, and a sleeping body keeps none).
bool stepIsIdle(b2World& world, bool moverAwake) {
  return !moverAwake && world.GetContactCount() == 0 && world.GetJointCount() == 0 && box2d::moveCount(world) == 0;
}

bool anyMoverAwake(b2World& world) {
  for (b2Body* b = world.GetBodyList(); b; b = b->GetNext())
    if (b->IsAwake() && b->GetType() != b2_staticBody) return true;
  return false;
}

}  // namespace engine
