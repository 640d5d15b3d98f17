#pragma once
// Placing a body as b2Body::SetTransform does, without its broad-phase round trip when the tree would
// keep every one of the body's boxes: a board slide places each ball every step, and most of those
// placings move a ball within the margin its tree box already has.
#include <box2d/box2d.h>

namespace engine {

// Places the body (position, angle in radians) exactly as SetTransform would when its angle stays
// and the tree keeps all its proxies' boxes; false (and nothing changed) otherwise.
bool placeKeepingTree(b2World& world, b2Body& body, const b2Vec2& position, float angle);

}  // namespace engine
