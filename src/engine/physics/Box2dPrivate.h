#pragma once
// Box2D's private parts that the physics world reads and sets between its steps: the broad phase's
// list of moved proxies and its tree, the world's "look for new contacts" flag, a body's transform
// and sweep and a fixture's proxies (Box2D 2.4).
#include <box2d/box2d.h>

namespace engine::box2d {

// The number of proxies in the broad phase's moved list.
int32& moveCount(b2World& world);
// The broad phase's moved list (moveCount entries; e_nullProxy for a proxy destroyed since).
const int32* moveBuffer(b2World& world);
// The broad phase's tree.
b2DynamicTree& tree(b2World& world);
// Whether the world's next step begins with a search for new contacts.
bool& newContacts(b2World& world);
// A body's transform and its sweep (the motion a step integrates).
b2Transform& transformOf(b2Body& body);
b2Sweep& sweepOf(b2Body& body);
// A fixture's proxies are protected: a class of its own reaches them.
struct FixtureProxies : b2Fixture {
  static b2FixtureProxy* of(b2Fixture& fixture) { return fixture.*(&FixtureProxies::m_proxies); }
  static int32 count(const b2Fixture& fixture) { return fixture.*(&FixtureProxies::m_proxyCount); }
};
// A fixture's proxies in the broad phase (one per child of its shape; none while disabled).
inline b2FixtureProxy* proxiesOf(b2Fixture& fixture) { return FixtureProxies::of(fixture); }
inline int32 proxyCountOf(const b2Fixture& fixture) { return FixtureProxies::count(fixture); }

}  // namespace engine::box2d
