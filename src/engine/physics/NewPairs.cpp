#include "engine/physics/NewPairs.h"

#include <vector>

#include "engine/physics/Box2dPrivate.h"

namespace engine {
namespace {

// The pairs of one moved proxy's query, kept as the broad phase keeps them: never with itself, and a
// pair of two moved proxies only from the query of the higher one.
template <class Pair>
struct PairQuery {
  const b2DynamicTree& tree;
  std::vector<Pair>& pairs;
  int32 query;
  bool QueryCallback(int32 proxy) {
    if (proxy == query) return true;
    if (tree.WasMoved(proxy) && proxy > query) return true;
    pairs.push_back({b2Min(proxy, query), b2Max(proxy, query)});
    return true;
  }
};

b2Body* bodyOfProxy(const b2DynamicTree& tree, int32 proxy) {
  return static_cast<b2FixtureProxy*>(tree.GetUserData(proxy))->fixture->GetBody();
}

}  // namespace

int NewPairs::find(b2World& world) {
  if (!box2d::newContacts(world)) return 0;
  int32& moveCount = box2d::moveCount(world);
  if (moveCount == 0) return 0;
  auto& manager = const_cast<b2ContactManager&>(world.GetContactManager());
  const int32* moved = box2d::moveBuffer(world);
  b2DynamicTree& tree = box2d::tree(world);

  // The boxes of every dynamic body's proxies, and their union.
  dynamicBoxes_.clear();
  pairs_.clear();
  b2AABB all;
  all.lowerBound.SetZero();
  all.upperBound.SetZero();
  for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
    if (b->GetType() != b2_dynamicBody) continue;
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
      for (int32 i = 0; i < box2d::proxyCountOf(*f); ++i) {
        const b2AABB& box = tree.GetFatAABB(box2d::proxiesOf(*f)[i].proxyId);
        if (dynamicBoxes_.empty()) all = box;
        else all.Combine(box);
        dynamicBoxes_.push_back(box);
      }
  }

  int skipped = 0;
  for (int32 i = 0; i < moveCount; ++i) {
    int32 query = moved[i];
    if (query == b2BroadPhase::e_nullProxy) continue;
    const b2AABB& box = tree.GetFatAABB(query);
    // A pair is kept only with a dynamic body: without one on either side the query finds nothing.
    bool wanted = bodyOfProxy(tree, query)->GetType() == b2_dynamicBody;
    if (!wanted && !dynamicBoxes_.empty() && b2TestOverlap(all, box)) {
      for (const b2AABB& d : dynamicBoxes_)
        if (b2TestOverlap(d, box)) {
          wanted = true;
          break;
        }
    }
    if (!wanted) {
      ++skipped;
      continue;
    }
    PairQuery<Pair> q{tree, pairs_, query};
    tree.Query(&q, box);
  }
  for (const Pair& p : pairs_) manager.AddPair(tree.GetUserData(p.a), tree.GetUserData(p.b));
  for (int32 i = 0; i < moveCount; ++i)
    if (moved[i] != b2BroadPhase::e_nullProxy) tree.ClearMoved(moved[i]);
  moveCount = 0;
  return skipped;
}

}  // namespace engine
