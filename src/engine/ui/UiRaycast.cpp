#include "engine/ui/UiRaycast.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
bool catches(const Graphic* g) { return g && g->visible && g->raycastTarget; }
// Room for the elements of one canvas laid out during a pointer test, so the walk rarely grows it.
constexpr size_t kNodesReserved = 256;
}  // namespace

std::vector<Canvas*> UiRaycast::canvases(Engine& engine) {
  // The canvases keep a list of themselves; put in the order of a walk over every object, which
  // breaks ties between canvases of the same order.
  std::vector<std::pair<std::vector<size_t>, Canvas*>> found;
  const auto& listed = engine.listed(typeIdOf<Canvas>());
  found.reserve(listed.size());
  for (Component* component : listed) {
    auto* c = static_cast<Canvas*>(component);
    GameObject* o = c->gameObject();
    if (!o || !o->activeInHierarchy() || o->getComponent<Canvas>() != c || !c->visible) continue;
    bool nested = false;
    for (GameObject* p = o->parent(); p && !nested; p = p->parent()) nested = p->getComponent<Canvas>() != nullptr;
    if (nested) continue;  // nested canvases belong to their root canvas
    std::vector<size_t> path = engine.treePath(*o);
    if (!path.empty()) found.push_back({std::move(path), c});
  }
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Canvas*> out;
  out.reserve(found.size());
  for (auto& f : found) out.push_back(f.second);
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    bool ao = a->renderMode == Canvas::RenderMode::Overlay, bo = b->renderMode == Canvas::RenderMode::Overlay;
    if (ao != bo) return !ao;
    return a->sortingOrder < b->sortingOrder;
  });
  return out;
}

namespace {
// The elements of one canvas that catch the pointer, topmost first; `nodes` is the layout's storage,
// reused from canvas to canvas.
template <typename Add>
void targetsOf(const Canvas& canvas, Vec2 screen, std::vector<UiNode>& nodes, Add add) {
  CanvasLayout::layoutInto(canvas, screen, nodes);
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
    const UiNode& n = *it;
    if (!n.blocksRaycasts) continue;
    if (!catches(n.image) && !catches(n.text)) continue;
    add(n);
  }
}

bool under(const UiNode& n, Vec2 point) { return n.rect.contains(point) && !(n.clipped && !n.clip.contains(point)); }
}  // namespace

UiTargets::UiTargets(Engine& engine, Vec2 screen) {
  auto list = UiRaycast::canvases(engine);
  std::vector<UiNode> nodes;
  nodes.reserve(kNodesReserved);
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    targetsOf(**it, screen, nodes, [&](const UiNode& n) { targets_.push_back({n.object, n.rect, n.clipped, n.clip}); });
}

bool UiTargets::hits(Vec2 point) const {
  for (const Target& t : targets_)
    if (t.contains(point)) return true;
  return false;
}

std::vector<GameObject*> UiRaycast::raycast(const Canvas& canvas, Vec2 point, Vec2 screen) {
  std::vector<GameObject*> hits;
  std::vector<UiNode> nodes;
  nodes.reserve(kNodesReserved);
  targetsOf(canvas, screen, nodes, [&](const UiNode& n) {
    if (under(n, point)) hits.push_back(n.object);
  });
  return hits;
}

bool UiRaycast::hitsAny(Engine& engine, Vec2 point, Vec2 screen) {
  // Every canvas is laid out, as raycastAll does, whatever the first ones hold.
  bool hit = false;
  auto list = canvases(engine);
  std::vector<UiNode> nodes;
  nodes.reserve(kNodesReserved);
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    targetsOf(**it, screen, nodes, [&](const UiNode& n) { hit = hit || under(n, point); });
  return hit;
}

std::vector<GameObject*> UiRaycast::raycastAll(Engine& engine, Vec2 point, Vec2 screen) {
  std::vector<GameObject*> hits;
  auto list = canvases(engine);
  std::vector<UiNode> nodes;
  nodes.reserve(kNodesReserved);
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    targetsOf(**it, screen, nodes, [&](const UiNode& n) {
      if (under(n, point)) hits.push_back(n.object);
    });
  return hits;
}

}  // namespace engine
