#pragma once
// Overlap tests that give Box2D's answers without its general distance routine.
#include <box2d/box2d.h>

namespace engine {

// Box2D's overlap test of two circles (b2TestOverlap, which runs its general distance routine on two
// points), done with the same float operations in the same order, so it gives the same answer.
inline bool CirclesOverlap(const b2CircleShape& a, const b2Transform& xa, const b2CircleShape& b,
                           const b2Transform& xb) {
  float d = b2Distance(b2Mul(xa, a.m_p), b2Mul(xb, b.m_p));
  d = d < b2_epsilon ? 0.0f : b2Max(0.0f, d - (a.m_radius + b.m_radius));
  return d < 10.0f * b2_epsilon;
}

// b2TestOverlap of two fixtures' first children, by the circle test above when both are circles.
inline bool ShapesOverlap(const b2Shape* a, const b2Transform& xa, const b2Shape* b, const b2Transform& xb) {
  if (a->GetType() == b2Shape::e_circle && b->GetType() == b2Shape::e_circle)
    return CirclesOverlap(*static_cast<const b2CircleShape*>(a), xa, *static_cast<const b2CircleShape*>(b), xb);
  return b2TestOverlap(a, 0, b, 0, xa, xb);
}

}  // namespace engine
