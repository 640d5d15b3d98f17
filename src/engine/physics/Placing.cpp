#include "engine/physics/Placing.h"

#include <array>

#include "engine/physics/Box2dPrivate.h"

namespace engine {
namespace {

// b2DynamicTree::MoveProxy's test of whether a proxy's tree box stays for a new tight box (a placing
// moves nothing during the step, so the box is not stretched along a displacement): it stays while it
// holds the new box and is not more than four margins wider than the new box with its margin.
bool treeKeeps(const b2AABB& tree, const b2AABB& box) {
  const b2Vec2 r(b2_aabbExtension, b2_aabbExtension);
  b2AABB fat;
  fat.lowerBound = box.lowerBound - r;
  fat.upperBound = box.upperBound + r;
  if (!tree.Contains(box)) return false;
  b2AABB huge;
  huge.lowerBound = fat.lowerBound - 4.0f * r;
  huge.upperBound = fat.upperBound + 4.0f * r;
  return huge.Contains(tree);
}

constexpr int kMostBoxes = 8;

// The shape's box at a transform, as its ComputeAABB gives it (a circle's by the same operations).
void boxOf(const b2Shape& shape, const b2Transform& xf, int32 child, b2AABB& box) {
  if (shape.GetType() != b2Shape::e_circle) {
    shape.ComputeAABB(&box, xf, child);
    return;
  }
  const auto& circle = static_cast<const b2CircleShape&>(shape);
  b2Vec2 p = xf.p + b2Mul(xf.q, circle.m_p);
  box.lowerBound.Set(p.x - circle.m_radius, p.y - circle.m_radius);
  box.upperBound.Set(p.x + circle.m_radius, p.y + circle.m_radius);
}

}  // namespace

bool placeKeepingTree(b2World& world, b2Body& body, const b2Vec2& position, float angle) {
  // The same angle gives the same rotation: SetTransform would set the one the body has.
  if (angle != body.GetAngle()) return false;
  b2Transform xf(position, body.GetTransform().q);
  b2DynamicTree& tree = box2d::tree(world);
  std::array<b2AABB, kMostBoxes> boxes;
  int n = 0;
  for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
    b2FixtureProxy* proxies = box2d::proxiesOf(*f);
    for (int32 i = 0; i < box2d::proxyCountOf(*f); ++i) {
      if (n == kMostBoxes) return false;
      boxOf(*f->GetShape(), xf, proxies[i].childIndex, boxes[n]);
      if (!treeKeeps(tree.GetFatAABB(proxies[i].proxyId), boxes[n])) return false;
      ++n;
    }
  }
  // What SetTransform then does: the transform, the sweep, each proxy's tight box, and a search for
  // new contacts at the next step.
  box2d::transformOf(body) = xf;
  b2Sweep& sweep = box2d::sweepOf(body);
  sweep.c = b2Mul(xf, sweep.localCenter);
  sweep.a = angle;
  sweep.c0 = sweep.c;
  sweep.a0 = angle;
  n = 0;
  for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
    b2FixtureProxy* proxies = box2d::proxiesOf(*f);
    for (int32 i = 0; i < box2d::proxyCountOf(*f); ++i) proxies[i].aabb = boxes[n++];
  }
  box2d::newContacts(world) = true;
  return true;
}

}  // namespace engine
