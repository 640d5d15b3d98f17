/*
 * Gives access to private Box2D members without changing the library. Each macro use makes a tag
 * type and instantiates Grant, which defines memberOf for that tag; a call with the tag finds it
 * by argument type and gets a member pointer. The accessors apply that pointer to the object, so
 * writes through the references they return go straight into Box2D's state.
 */
#include "engine/physics/Box2dPrivate.h"

namespace engine::box2d {
namespace {

// An explicit instantiation may name private members (access is not checked there): each Grant
// hands out a pointer to one member, through a function found by its tag.
template <class Tag, typename Tag::Type Member>
struct Grant {
  friend typename Tag::Type memberOf(Tag) { return Member; }
};
#define PLINKORA_BOX2D_MEMBER(Tag, Class, MemberType, member) \
  struct Tag {                                                \
    using Type = MemberType Class::*;                         \
    friend Type memberOf(Tag);                                \
  };                                                          \
  template struct Grant<Tag, &Class::member>
// Class, type and name must match Box2D's declaration, or the instantiation does not compile.
PLINKORA_BOX2D_MEMBER(MoveBufferOf, b2BroadPhase, int32*, m_moveBuffer);
PLINKORA_BOX2D_MEMBER(MoveCountOf, b2BroadPhase, int32, m_moveCount);
PLINKORA_BOX2D_MEMBER(TreeOf, b2BroadPhase, b2DynamicTree, m_tree);
PLINKORA_BOX2D_MEMBER(NewContactsOf, b2World, bool, m_newContacts);
PLINKORA_BOX2D_MEMBER(TransformOf, b2Body, b2Transform, m_xf);
PLINKORA_BOX2D_MEMBER(SweepOf, b2Body, b2Sweep, m_sweep);
#undef PLINKORA_BOX2D_MEMBER

b2BroadPhase& broadPhaseOf(b2World& world) {
  return const_cast<b2ContactManager&>(world.GetContactManager()).m_broadPhase;
}

}  // namespace

int32& moveCount(b2World& world) { return broadPhaseOf(world).*memberOf(MoveCountOf{}); }

// Box2D reallocates this buffer as it grows, so fetch the pointer again after proxies have moved.
const int32* moveBuffer(b2World& world) { return broadPhaseOf(world).*memberOf(MoveBufferOf{}); }

b2DynamicTree& tree(b2World& world) { return broadPhaseOf(world).*memberOf(TreeOf{}); }

bool& newContacts(b2World& world) { return world.*memberOf(NewContactsOf{}); }

// Writing here changes the transform alone; the sweep and the broad-phase proxies stay as they
// were.
b2Transform& transformOf(b2Body& body) { return body.*memberOf(TransformOf{}); }

b2Sweep& sweepOf(b2Body& body) { return body.*memberOf(SweepOf{}); }

}  // namespace engine::box2d
