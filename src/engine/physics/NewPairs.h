#pragma once
// Box2D's search for new contacts at the start of a step, without the searches that cannot find one.
// At the start of each step Box2D queries its tree once for every proxy moved since the last step
// and keeps only pairs with a dynamic body: when the board slides, every ball it moves costs a query
// that nothing dynamic is near. This does the same search first, querying only for proxies of
// dynamic bodies and for proxies whose box overlaps a dynamic one, and hands the same pairs to the
// contact manager in the same order; the step then finds its list of moved proxies empty.
#include <box2d/box2d.h>

#include <vector>

namespace engine {

class NewPairs {
 public:
  // Runs the new-contact search Box2D's next Step would begin with (when it would), leaving the
  // world as that search would. Returns how many moved proxies needed no query.
  int find(b2World& world);

 private:
  struct Pair {
    int32 a, b;
  };
  std::vector<b2AABB> dynamicBoxes_;  // the boxes of the dynamic bodies' proxies, reused
  std::vector<Pair> pairs_;           // the pairs found, in the broad phase's order, reused
};

}  // namespace engine
