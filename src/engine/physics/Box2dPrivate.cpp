#include "engine/physics/Box2dPrivate.h"

namespace engine::box2d {
namespace {

// An explicit instantiation may name private members (access is not checked there): each of these
// hands out a pointer to one member.
template <class Tag, typename Tag::Type Member>
struct Grant {
  friend typename Tag::Type memberOf(Tag) { return Member; }
};
struct MoveBufferOf {
  using Type = int32* b2BroadPhase::*;
  friend Type memberOf(MoveBufferOf);
};
struct MoveCountOf {
  using Type = int32 b2BroadPhase::*;
  friend Type memberOf(MoveCountOf);
};
struct TreeOf {
  using Type = b2DynamicTree b2BroadPhase::*;
  friend Type memberOf(TreeOf);
};
struct NewContactsOf {
  using Type = bool b2World::*;
  friend Type memberOf(NewContactsOf);
};
template struct Grant<MoveBufferOf, &b2BroadPhase::m_moveBuffer>;
template struct Grant<MoveCountOf, &b2BroadPhase::m_moveCount>;
template struct Grant<TreeOf, &b2BroadPhase::m_tree>;
template struct Grant<NewContactsOf, &b2World::m_newContacts>;

b2BroadPhase& broadPhaseOf(b2World& world) {
  return const_cast<b2ContactManager&>(world.GetContactManager()).m_broadPhase;
}

}  // namespace

int32& moveCount(b2World& world) { return broadPhaseOf(world).*memberOf(MoveCountOf{}); }

const int32* moveBuffer(b2World& world) { return broadPhaseOf(world).*memberOf(MoveBufferOf{}); }

b2DynamicTree& tree(b2World& world) { return broadPhaseOf(world).*memberOf(TreeOf{}); }

bool& newContacts(b2World& world) { return world.*memberOf(NewContactsOf{}); }

}  // namespace engine::box2d
